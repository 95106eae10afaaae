#pragma once
// The result of the readings "궁합" and "속궁합": three partial pages, one chosen by each
// person's score and one by the pair's index, joined byte for byte into one page the viewer
// shows. The pages are read and checked before anything is written, and every file is
// written whole, so the viewer never gets a partial page.
#include "platform/file_read.h"
#include "readings/entries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace gaon::readings {

// The three page prefixes of a joined reading: a the first person, b the partner, c the pair.
struct JoinedPageSet {
    QString title;
    QString a;
    QString b;
    QString c;
};
const QList<JoinedPageSet>& JoinedPageSets();
// The set of a reading title, or nothing when the reading shows a single page.
const JoinedPageSet* JoinedPageSetFor(const QString& title);

// Which pages go where: the sources in the order they are joined (a, b, c) and the three
// temporary pages of the folder.
struct JoinedPlan {
    QStringList sources;  // the a, b and c pages
    QString temp1;        // a, b and c together: the page shown
    QString temp2;        // a copy of b
    QString temp3;        // a copy of c
    bool operator==(const JoinedPlan&) const = default;
};
// The pages of the first person's score, the partner's score and the pair's index, each
// modulo the page count (which must be positive).
JoinedPlan PlanJoinedPages(const JoinedPageSet& set, const QString& folder, qint64 firstScore, qint64 partnerScore,
                           qint64 pageCount);

// A partial page may hold a third of the largest page the viewer shows, so the joined page
// always fits it.
inline constexpr qint64 kMaxJoinedPartBytes = kMaxPageBytes / 3;

// Writes temp2, temp3 and then temp1. Nothing is written when a source page is missing, is
// no page file of the program folder (PageFileOfProgramFolder: a link to the user file, say),
// is refused by the platform's reading rule (not a regular file, larger than
// kMaxJoinedPartBytes, a file with a second name: a hard link) or unreadable. Each
// temporary page replaces the earlier one only once it is written whole: one that cannot be
// (a full disk) leaves the earlier page as it was, and temp1, written last, is not touched
// when another page fails. On failure the "Error" message names the file.
std::optional<Message> WriteJoinedPages(const JoinedPlan& plan);

Message MissingPartialPageError(const QString& path);
Message UnreadablePartialPageError(const ReadError& error);
Message UnwritablePageError(const QString& path);

}  // namespace gaon::readings
