#pragma once
// The dating and compatibility windows without their widgets: what they hold, what they
// show when they open, the header picture of a reading, the registered person, and the page
// a click on Lbl결과보기 leads to.
#include "readings/entries.h"
#include "readings/joined_pages.h"

#include "persons/person_record.h"

#include <QDate>
#include <QList>
#include <optional>

namespace gaon::readings {

// The dating window weighs a reading date and no sex; the compatibility window weighs both
// persons' sex and no date.
enum class CoupleForm { Dating, Compatibility };

struct CoupleEntries {
    QString name;              // Txt이름: shown only
    BirthEntries person;       // the first person (sex: Cmb성별)
    QString partnerName;       // Txt상대이름: shown only
    BirthEntries partner;      // the partner (sex: Cmb성별2)
    TargetDateEntries target;  // the dating window's reading date
    bool operator==(const CoupleEntries&) const = default;
};

inline constexpr int kDefaultPartnerYearIndex = 60;   // "1960"
inline constexpr int kDefaultPartnerMonthIndex = 10;  // "11"
inline constexpr int kDefaultPartnerDayIndex = 17;    // "18"

// What the windows show when they open: the first person on 27 July 1970, the partner on
// 18 November 1960, both lunar, normal month, at 사시; "남자" and "여자"; today as the
// reading date.
CoupleEntries DefaultCoupleEntries(const QDate& today);

// The sex the other list shows: "남자" for "여자" and back; any other text has no opposite.
std::optional<QString> OppositeSex(const QString& sexText);

// The header picture of "\타로카드\images\" for a reading's title; empty: the window's own.
// Dating: by the title's first two characters, then the two titles with their own picture
// (a later rule wins). Compatibility: the title itself + ".gif".
QString DatingHeaderPicture(const QString& title);
QString CompatibilityHeaderPicture(const QString& title);

// The registered person from the person database rows: each row named exactly like the
// registered person fills the first person in turn, so the last such row wins. Whether one
// was found: the compatibility window then sets the partner's sex opposite and locks it.
bool LoadFirstPerson(CoupleEntries& entries, const QList<persons::PersonRecord>& rows, const QString& registeredName);

struct CoupleOutcome {
    // The window stays open and shows this instead of a page.
    std::optional<Message> refusal;
    qint64 index = 0;  // ResultIndex
    QString pagePath;  // ResultPagePath
    // The pages to join before the viewer may show pagePath.
    std::optional<JoinedPlan> joined;
};

CoupleOutcome CoupleResultRoad(CoupleForm form, const ReadingCopy& reading, const CoupleEntries& entries,
                               const QDate& today);

}  // namespace gaon::readings
