#pragma once
// What the user enters in the registry, and the rules by which it becomes a stored person.
// The registry's lists are editable, so any text can arrive here; only values that the
// database's value sets allow are stored or written to the user file.
#include "person_record.h"
#include "platform/message.h"

#include <QString>
#include <optional>

namespace gaon::persons {

// The texts of the registry's controls.
struct PersonEntry {
    QString name;       // the name box, as shown
    QString year;       // "1970년", or typed text
    QString month;      // "07월"
    QString day;        // "27일"
    QString calendar;   // the calendar flag: "양력" or "음력"
    QString sex;
    QString monthKind;
    QString hour;
    QString bloodType;
};

// The name as stored and looked up: every blank taken out.
QString StoredName(const QString& nameBox);

// The first reason to refuse the entry, or nothing when it can be stored: an empty name, a
// year that is not four digits, a month outside 1 to 12, a day that the month does not have,
// a list text outside its value set, a name that the user file cannot hold.
std::optional<Message> CheckEntry(const PersonEntry& entry);

// The entry with its date texts as stored (four, two and two digits) and its lists trimmed;
// the name box stays as it is. For an entry that CheckEntry accepts.
PersonEntry NormalizedEntry(const PersonEntry& entry);

// The row a save stores. For an entry that CheckEntry accepts.
PersonRecord RecordFromEntry(const PersonEntry& entry);

// Refuses a name that another row already has.
Message DuplicateRefusal(const PersonRecord& entered);

}  // namespace gaon::persons
