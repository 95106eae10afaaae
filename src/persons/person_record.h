#pragma once
// A person of the person database, the values its fields take, and where the database and
// the user file live.
#include <QString>
#include <QStringList>

namespace gaon::persons {

// One row of table_사용자정보; every field is text, a field without value reads as "".
struct PersonRecord {
    QString Id;        // CurrentUserMark on the current person's row
    QString 이름;      // the key by which every window finds the person; holds no blank
    QString 성별;      // SexValues()
    QString 생년월일;  // YYYYMMDD
    QString 양음력;    // CalendarValues()
    QString 평윤달;    // MonthKindValues()
    QString 출생시;    // BirthHourList()
    QString 혈액형;    // BloodTypeValues()

    bool IsCurrent() const;
    bool operator==(const PersonRecord&) const = default;
};

inline const QString CurrentUserMark = QStringLiteral("현재사용자");

// The fourteen birth-hour texts: thirteen two-hour branches and the unknown hour.
const QStringList& BirthHourList();
inline constexpr int kDefaultBirthHourIndex = 5;  // "09시:31분-11시:30분 사시"

const QStringList& SexValues();        // "남자", "여자"
const QStringList& CalendarValues();   // "양력", "음력"
const QStringList& MonthKindValues();  // "평달", "윤달"
const QStringList& BloodTypeValues();  // "A 형", "AB 형", "B 형", "O 형"

// "<program folder>/데이타/운세화일/운세사용자.mdb" and ".../user.txt".
QString PersonDatabasePath();
QString UserFilePath();

}  // namespace gaon::persons
