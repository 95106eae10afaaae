/*
 * Turns the tabbed lines of the dream list into a flat node list linked by parent indexes, and
 * turns a chosen node into the page to open. ReadDreamList reads the file and hands its lines to
 * ParseDreamTree; ChooseDream later builds the page path from the code that parsing stored. An
 * empty pageCode is the one sign that a node opens nothing, whether it is a category, a short line
 * or a line with a refused code.
 */
#include "dream_tree.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace gaon::dreams {
namespace {

constexpr qsizetype kCodeLength = 3;
constexpr qsizetype kCodeTail = kCodeLength + 1;  // the separator and the code

// A code names a file inside the page folder, so it may not step out of it.
bool IsUsableCode(QStringView code) {
    return !code.isEmpty() && !code.contains(u'/') && !code.contains(u'\\') && !code.contains(u"..");
}

// Spaces only: a TAB at either end stays part of the text.
QStringView TrimBlanks(QStringView text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ') ++from;
    while (to > from && text[to - 1] == u' ') --to;
    return text.mid(from, to - from);
}

}  // namespace

// Scans the whole list on each call, so walking a full tree this way takes quadratic time.
QList<int> DreamTree::Children(int parent) const {
    QList<int> children;
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == parent) children.append(i);
    return children;
}

DreamTree ParseDreamTree(const QStringList& lines) {
    DreamTree tree;
    tree.nodes.reserve(lines.size());
    QList<int> ancestors;  // the open path: each node less deep than the one after it
    for (const QString& line : lines) {
        qsizetype tabs = 0;
        while (tabs < line.size() && line[tabs] == u'\t') ++tabs;
        const QStringView rest = QStringView(line).mid(tabs);

        DreamNode node;
        node.level = int(tabs) + 1;
        if (node.level == 1 || rest.size() < kCodeTail) {
            node.text = rest.toString();
        } else {
            // "\tsnake-a01" gives level 2, text "snake" and code "a01". The separator is dropped
            // whatever character it is.
            node.text = rest.first(rest.size() - kCodeTail).toString();
            const QStringView code = rest.last(kCodeLength);
            // A refused code is still cut from the text; the node just opens nothing.
            if (IsUsableCode(code)) node.pageCode = code.toString();
        }
        while (!ancestors.isEmpty() && tree.nodes[ancestors.last()].level >= node.level) ancestors.removeLast();
        // With levels 1, 3, 2 the third line first removes the second from the path, so both hang
        // under the first.
        node.parent = ancestors.isEmpty() ? -1 : ancestors.last();
        tree.nodes.append(node);
        ancestors.append(int(tree.nodes.size() - 1));
    }
    return tree;
}

ReadResult<DreamTree> ReadDreamList(const QString& path) {
    const auto lines = TextFile::ReadLines(
        path, TextFile::LineLimits::WholeFile(kMaxDreamLines, kMaxDreamLineBytes, kMaxDreamListBytes));
    if (!lines) return lines.error();
    return ParseDreamTree(*lines);
}

DreamTree LoadDreamTree(const QString& path) { return ReadDreamList(path).value_or({}); }

Message UnreadableDreamListWarning(const ReadError& error) {
    return {QStringLiteral("꿈해몽 목록 파일(꿈해몽.txt)을 읽을 수 없습니다.\n") + error.Describe(),
            QStringLiteral("[경고] 꿈해몽 파일 에러")};
}

QString DreamListPath() { return ProgramPath(u"\\데이타\\운세화일\\꿈해몽.txt"); }

QString DreamPageFolder() { return ProgramPath(u"\\데이타\\전통운세\\dream\\htm"); }

QString DreamPagePath(const QString& code) { return DreamPageFolder() + u'/' + code + QStringLiteral(".htm"); }

DreamChoice ChooseDream(const DreamNode* selected) {
    if (!selected) return {};
    if (selected->pageCode.isEmpty()) return {DreamChoice::Nothing, {}, {}};
    return {DreamChoice::Page, DreamPageFolder(), DreamPagePath(selected->pageCode)};
}

// A title too short for these positions yields a shorter piece and compares unequal.
bool HasDreamHeader(const QString& readingTitle) { return TrimBlanks(readingTitle).mid(5, 3) == u"꿈해몽"; }

}  // namespace gaon::dreams
