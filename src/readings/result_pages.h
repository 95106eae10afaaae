#pragma once
// Which prepared page a reading shows: the page of an index in the reading's folder, or the
// page of the person's star sign.
#include "entries.h"

#include <QString>
#include <optional>

namespace gaon::readings {

// The name of a page: the code word, the index with at least three digits, ".htm"
// ("to" and 7 give "to007.htm", 112 gives "to112.htm").
QString PageName(const QString& code, qint64 index);

// ResultPagePath: the page of the index in the reading's folder.
QString BuildResultPaths(const QString& folder, qint64 index, const QString& code);

// The sign of a solar month and day ("양" .. "물고기"), or the empty text outside months 1 to
// 12 and days 1 to 31. The day is not held against the month's length.
QString StarSignOf(qint64 month, qint64 day);

// The sign of the birth date in the entries (each text's numeric value; a lunar date is
// converted to solar first), or the reason there is none.
struct StarSignChoice {
    QString sign;
    std::optional<Message> refusal;
};
StarSignChoice StarSignReading(const BirthEntries& birth);

// The folder of the star-sign pages and the page of a sign; a text that names no sign gives
// the folder itself.
struct PagePath {
    QString folder;
    QString path;
};
PagePath StarSignPage(const QString& sign);
QString StarSignFolder();

Message NoStarSignRefusal();

}  // namespace gaon::readings
