#pragma once
// What a one-person input window holds when the user asks for a result: the texts of its
// entries, its option fields and its own copy of the reading it was opened for. The rules
// read these texts as they stand (the lists are editable, so any text can arrive); nothing
// here knows a widget.
#include "frame/reading_state.h"
#include "platform/message.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace gaon::readings {

inline const QString kSolar = QStringLiteral("양력");
inline const QString kLunar = QStringLiteral("음력");
inline const QString kNormalMonth = QStringLiteral("평달");
inline const QString kLeapMonth = QStringLiteral("윤달");
inline const QString kMale = QStringLiteral("남자");
inline const QString kFemale = QStringLiteral("여자");
inline const QString kThisWeek = QStringLiteral("이번주");
inline const QString kNextWeek = QStringLiteral("다음주");

// An option pair's handler: the field takes the text of the option checked (index 0 or 1);
// any other index leaves it as it was.
inline void StoreOption(QString& field, int index, const QString& first, const QString& second) {
    if (index == 0) field = first;
    if (index == 1) field = second;
}

// The birth data of one person as the entries show them.
struct BirthEntries {
    QString year;                     // Cmb출생년
    QString month;                    // Cmb출생월
    QString day;                      // Cmb출생일
    QString hour;                     // Cmb출생시
    QString sex;                      // Cmb성별
    QString calendarFlag = kLunar;    // CalendarFlag: the calendar of the birth date
    QString leapFlag = kNormalMonth;  // LeapFlag: shown and kept, weighed by nothing
    bool operator==(const BirthEntries&) const = default;
};

// Cmb선택년, Cmb선택월, Cmb선택일.
struct TargetDateEntries {
    QString year;
    QString month;
    QString day;
    bool operator==(const TargetDateEntries&) const = default;
};

struct InputEntries {
    QString name;  // txt이름 / Txt이름: shown only
    BirthEntries person;
    TargetDateEntries target;
    QString weekChoice = kThisWeek;  // WeekChoice of the weekly window
    bool operator==(const InputEntries&) const = default;
};

// The window keeps the user file's first twelve lines.
inline constexpr int kUserLineSlots = 12;

struct UserFileContents {
    bool missing = false;               // the missing-file notice is due
    std::optional<Message> unreadable;  // the file is there but cannot be read: this warning is due
    QStringList lines;                  // UserLines: always twelve slots, empty where the file ends
    QString registeredName;             // RegisteredName: the first line, empty without one

    // Whether there are lines to go by.
    bool usable() const { return !missing && !unreadable; }
};

// A window's own copy of the reading it was opened for.
using ReadingCopy = frame::ReadingCopy;

}  // namespace gaon::readings
