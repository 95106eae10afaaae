/*
 * Holds the exact texts that a person's fields may take, and the places of the database and the
 * user file. CheckEntry compares entries with these same lists, so changing a spelling, even the
 * blank in "A 형", makes the old text refused. Each list is built at its first call and lives until
 * the program ends, so the references stay valid.
 */
#include "person_record.h"

#include "platform/paths.h"

namespace gaon::persons {

bool PersonRecord::IsCurrent() const { return Id == CurrentUserMark; }

// The order matters: kDefaultBirthHourIndex is 5, and counting from 0 that is the 사시 entry. A text
// inserted before it would shift the default.
const QStringList& BirthHourList() {
    static const QStringList list{
        QStringLiteral("00시:00분-01시:30분 자시"), QStringLiteral("01시:31분-03시:30분 축시"),
        QStringLiteral("03시:31분-05시:30분 인시"), QStringLiteral("05시:31분-07시:30분 묘시"),
        QStringLiteral("07시:31분-09시:30분 진시"), QStringLiteral("09시:31분-11시:30분 사시"),
        QStringLiteral("11시:31분-13시:30분 오시"), QStringLiteral("13시:31분-15시:30분 미시"),
        QStringLiteral("15시:31분-17시:30분 신시"), QStringLiteral("17시:31분-19시:30분 유시"),
        QStringLiteral("19시:31분-21시:30분 술시"), QStringLiteral("21시:31분-23시:30분 해시"),
        QStringLiteral("23시:31분-24시:00분 야자시"), QStringLiteral("생시모름 (unknown)"),
    };
    return list;
}

const QStringList& SexValues() {
    static const QStringList list{QStringLiteral("남자"), QStringLiteral("여자")};
    return list;
}

const QStringList& CalendarValues() {
    static const QStringList list{QStringLiteral("양력"), QStringLiteral("음력")};
    return list;
}

const QStringList& MonthKindValues() {
    static const QStringList list{QStringLiteral("평달"), QStringLiteral("윤달")};
    return list;
}

const QStringList& BloodTypeValues() {
    static const QStringList list{QStringLiteral("A 형"), QStringLiteral("AB 형"), QStringLiteral("B 형"),
                                  QStringLiteral("O 형")};
    return list;
}

QString PersonDatabasePath() { return gaon::ProgramPath(u"데이타/운세화일/운세사용자.mdb"); }

QString UserFilePath() { return gaon::ProgramPath(u"데이타/운세화일/user.txt"); }

}  // namespace gaon::persons
