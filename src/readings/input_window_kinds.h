#pragma once
// How the five one-person input windows differ, as data: where the person comes from, which
// entries each window offers, which terms its birth score adds, its date term, its header
// pictures, the star-sign step and the sex codes of the monthly and weekly readings.
#include "entries.h"
#include "scores.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace gaon::readings {

enum class PersonSource { Database, UserFile };
enum class DateTerm { None, TargetDate, Week };

// A header picture of "\타로카드\images\" chosen by the reading's title: the whole title, or
// the four characters from the sixth on (TitlePart).
struct HeaderRule {
    bool exact = true;
    QString text;
    QString file;
    bool hidesWeekChoice = false;  // the star-sign reading has no week to choose
};

// A reading whose pages exist only per sex: the sex list's text picks the code word.
struct CodeOverride {
    QString title;
    QString maleCode;
    QString femaleCode;
};

struct InputWindowKind {
    QString name = {};
    PersonSource person = PersonSource::Database;
    bool sexList = false;        // Cmb성별
    bool sexListHidden = false;  // ... kept, set and hidden
    bool hourList = false;       // Cmb출생시
    bool targetDate = false;     // Cmb선택년, Cmb선택월, Cmb선택일
    bool dateMasks = false;      // Pic_년, Pic_월, Pic_일 over the target date
    bool weekChoice = false;     // Opt주간날자 in Frame1
    BirthTerms terms = {};
    DateTerm dateTerm = DateTerm::None;
    bool starSignStep = false;
    std::optional<CodeOverride> codeOverride = std::nullopt;
    QList<HeaderRule> headerRules = {};
    bool headerAfterPerson = false;     // banner and header are loaded after the person
    bool spacedOptionCaptions = false;  // "양 력" rather than "양력"
};

inline const QString kStarSignTitle = QStringLiteral("퓨전운세_별자리운세");

const QList<InputWindowKind>& InputWindowKinds();
const InputWindowKind* FindInputWindowKind(QStringView windowName);

// The four characters from the sixth character on of the title without surrounding blanks
// ("전통운세_오늘의운세" gives "오늘의운").
QString TitlePart(const QString& title);

struct HeaderChoice {
    QString file;  // empty: the window's own picture
    bool hidesWeekChoice = false;
};
// Every rule is tested in turn; a later match replaces an earlier one.
HeaderChoice HeaderPictureFor(const InputWindowKind& kind, const QString& title);

struct CodeChoice {
    QString code;
    bool overridden = false;
    std::optional<Message> refusal;
};
// The code word the reading's pages use with the sex the list shows.
CodeChoice ReadingCodeFor(const InputWindowKind& kind, const ReadingCopy& reading, const QString& sexText);

}  // namespace gaon::readings
