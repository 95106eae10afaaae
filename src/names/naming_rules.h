#pragma once
// Name making's rules around the wizard: the Hanja candidates of a given syllable, the texts
// of the candidate rows and the result box, and the pages the previews and the certificate
// open.
#include "name_message.h"
#include "name_tables.h"
#include "stroke_sums.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace gaon::names {

// ElementInitials: the initial consonants an element allows, in the order they are listed
// (목 "ㄱㅋ", 화 "ㄴㄷㄹㅌ", 토 "ㅇㅎ", 금 "ㅅㅈㅊ", 수 "ㅁㅂㅍ"); "" for anything else. The
// tense initials belong to no element, so a syllable beginning with one is never offered.
QString ElementInitials(QStringView element);

// One candidate: the syllable and the Hanja of a line of 이름한문획수.txt.
struct HanjaCandidate {
    QString syllable;
    QString hanja;
    bool operator==(const HanjaCandidate&) const = default;
};

// A pass lists at most this many candidates; a step runs one pass per initial consonant.
inline constexpr int kHanjaPassSlots = 300;

// The candidate a table line offers when its stroke count is `wantedStrokes`: the first
// character (a Hangul syllable), the third (the Hanja), and the stroke count, the first item
// after the line's first ")". The meaning and the avoid code play no part. A line without a
// syllable, a Hanja, a ")" or a stroke count after it offers nothing.
std::optional<HanjaCandidate> CandidateOfLine(QStringView line, int wantedStrokes);

struct HanjaPass {
    bool fileMissing = false;
    QString readError;                 // the file is there but could not be read
    QList<HanjaCandidate> candidates;  // in file order, at most kHanjaPassSlots
};

// One pass over 이름한문획수.txt as `table` holds it: the lines of the wanted stroke count
// (the text read as a number, so "08" finds 8) whose syllable begins with the consonant. The
// pass does not yield to other events.
HanjaPass ListHanjaPass(const NameTableFile& table, QStringView wantedStrokesText, QStringView consonant);
// The same over the file as it is now.
HanjaPass ListHanjaPass(QStringView wantedStrokesText, QStringView consonant);

// The texts of the wizard's candidate rows: the surname as "金  김", a candidate cell as
// "民  민", and a result label as "民 민" (a cell's first and last character).
QString SurnameRowText(const QString& surnameHanja, const QString& surnameHangul);
QString CandidateCell(const HanjaCandidate& candidate);
QString ResultLabelText(QStringView cell);

// The letters of a sound pattern's page: every element but the last one (목화토 → "CA").
QString SoundPatternLetters(QStringView pattern);
// program folder + "\Name_Case5\" + the letters + ".htm".
QString NamingPhoneticPagePath(QStringView pattern);

// The four fortune pages of a row's numbers, read as whole numbers: 초년 from 원격, 중년 from
// 리격, 장년 from 형격, 말년 from 정격. A number of 100 or more has no page and its notice.
PeriodPages FortunePages(const QString& won, const QString& hyeong, const QString& ri, const QString& jeong);

// ---- the naming report ------------------------------------------------------------------

enum class ReportPage { Early, Middle, Prime, Late, Phonetic };
inline constexpr int kReportPages = 5;

// What the report shows for its mode flags, applied in the order fortunes, phonetic,
// certificate (each flag that is set overrides what the one before set).
struct ReportView {
    ReportPage page = ReportPage::Early;
    bool anyMode = false;  // no flag set: the viewer shows no page
    QString title;         // "" keeps the design title
    QString subtitle;      // centred in every mode
    bool buttonVisible[kReportPages] = {true, true, true, true, true};
};
ReportView ReportViewOf(bool previewFortunes, bool previewPhonetic, bool certificate);

// A page button: the subtitle it writes and the page it shows.
QString ReportButtonSubtitle(ReportPage page);
// The path of a page in the name state.
QString ReportPagePath(ReportPage page);

}  // namespace gaon::names
