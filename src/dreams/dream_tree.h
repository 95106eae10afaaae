#pragma once
// The dream list and the rules of the dream dictionary, free of widgets: the tree the list
// file describes, the page a chosen dream opens and the header picture of the window.
#include "platform/file_read.h"
#include "platform/message.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace gaon::dreams {

using gaon::Message;

// One line of the dream list as a node of the tree.
struct DreamNode {
    QString text;      // what the tree shows
    QString pageCode;  // the code at the end of the node's own line; empty: the node opens nothing
    int level = 1;     // 1 + the leading TABs of the line
    int parent = -1;   // index of the parent node, -1 for a top-level node
};

// The nodes in file order; a parent always stands before its children.
struct DreamTree {
    QList<DreamNode> nodes;

    // Indexes of the children of a node (-1: the top-level nodes), in file order.
    QList<int> Children(int parent) const;
};

// Builds the tree from the lines of the list. A line's leading TABs give its level; a
// top-level line is a category and its whole text is the node's text; a deeper line is a
// dream whose last character is its page code's last one: the text is the line without its
// last 4 characters (a separator and the 3-character code). A dream line too short to hold a
// code keeps its whole text and opens nothing. A line hangs under the nearest line above it
// that stands less deep, so a line that comes deeper than its neighbours never lands in an
// earlier category, and one with no shallower line above it stands at the top.
DreamTree ParseDreamTree(const QStringList& lines);

// Limits of the dream list, far above any real one (a few hundred lines of a few dozen bytes):
// a longer list, or a line (and so a dream's text) past its limit, is refused whole.
inline constexpr qint64 kMaxDreamListBytes = 1024 * 1024;
inline constexpr int kMaxDreamLines = 10000;
inline constexpr qint64 kMaxDreamLineBytes = 1024;

// The tree of the list file at path (code page 949, lines as the shared text reader splits
// them), read by the platform's rule within the limits above, or why it cannot be read.
ReadResult<DreamTree> ReadDreamList(const QString& path);

// The tree of the list file at path; a missing or unreadable file gives an empty tree.
DreamTree LoadDreamTree(const QString& path);

// What the window says of a dream list that is there but cannot be read.
Message UnreadableDreamListWarning(const ReadError& error);

// "\데이타\운세화일\꿈해몽.txt" under the program folder.
QString DreamListPath();

// The folder of the dream pages ("\데이타\전통운세\dream\htm" under the program folder) and
// the page of a code in it.
QString DreamPageFolder();
QString DreamPagePath(const QString& code);

// What choosing a node leads to.
struct DreamChoice {
    enum Kind { NoSelection, Nothing, Page } kind = NoSelection;
    QString sourcePath;  // ReadingSourcePath of a page
    QString pagePath;    // ResultPagePath of a page
};
// The choice of the selected node (nullptr when nothing is selected): a node with a code
// opens its own page, any other node does nothing.
DreamChoice ChooseDream(const DreamNode* selected);

// The warning when the choose action finds no selected node.
inline const Message kNoDreamSelected{QStringLiteral("해당되는 꿈을 선택해주세요!!"),
                                      QStringLiteral("[경고] NO Data...")};

// The window shows the dream header picture when the title, without its outer blanks, has
// "꿈해몽" as its characters 6 to 8.
bool HasDreamHeader(const QString& readingTitle);
inline const QString kDreamHeaderPicture = QStringLiteral("전통운세_꿈해몽.gif");

}  // namespace gaon::dreams
