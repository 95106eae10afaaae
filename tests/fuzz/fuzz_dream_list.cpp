// The dream list as the dream window reads it: whatever the bytes, there is one node a line
// in file order, each hung under the nearest shallower line above it (parents before their
// children), its text and code cut from its own line, and every page it opens lies inside
// the page folder.
#include "fuzz_input.h"

#include "dreams/dream_tree.h"
#include "platform/text_file.h"

#include <QDir>

namespace dreams = gaon::dreams;

namespace {

qsizetype LeadingTabs(const QString& line) {
    qsizetype tabs = 0;
    while (tabs < line.size() && line[tabs] == u'\t') ++tabs;
    return tabs;
}

void CheckNode(const dreams::DreamTree& tree, int i, const QString& line) {
    const dreams::DreamNode& node = tree.nodes[i];
    const qsizetype tabs = LeadingTabs(line);
    const QString rest = line.mid(tabs);
    gaonfuzz::Require(node.level == tabs + 1);

    // The nearest line above that stands less deep, or the top when there is none. The
    // earlier nodes' parents are checked already, and nothing between a node and its parent
    // stands shallower than that node, so the walk may skip along the parents.
    int nearest = i - 1;
    while (nearest >= 0 && tree.nodes[nearest].level >= node.level) nearest = tree.nodes[nearest].parent;
    gaonfuzz::Require(node.parent == nearest);

    if (node.level == 1 || rest.size() < 4) {
        gaonfuzz::Require(node.text == rest && node.pageCode.isEmpty());
    } else {
        gaonfuzz::Require(node.text == rest.left(rest.size() - 4));
        gaonfuzz::Require(node.pageCode.isEmpty() || node.pageCode == rest.right(3));
    }

    const dreams::DreamChoice choice = dreams::ChooseDream(&node);
    if (node.pageCode.isEmpty()) {
        gaonfuzz::Require(choice.kind == dreams::DreamChoice::Nothing);
        return;
    }
    gaonfuzz::Require(choice.kind == dreams::DreamChoice::Page);
    const QString folder = QDir::cleanPath(dreams::DreamPageFolder());
    gaonfuzz::Require(choice.sourcePath == dreams::DreamPageFolder());
    const QString page = QDir::cleanPath(choice.pagePath);
    gaonfuzz::Require(page.startsWith(folder + u'/') && page.endsWith(u".htm"));
    gaonfuzz::Require(!page.mid(folder.size() + 1).contains(u'/'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = gaonfuzz::InputFile(gaonfuzz::Bytes(data, size), "꿈해몽.txt");
    const auto read = dreams::ReadDreamList(dreams::DreamListPath());
    const auto lines = gaon::TextFile::ReadLines(path);
    gaonfuzz::Require(lines.ok());
    if (!read) {
        // Only a list past its limits is refused, and then wholly, never cut short.
        const gaon::ReadFault fault = read.error().fault;
        gaonfuzz::Require(fault == gaon::ReadFault::TooLarge || fault == gaon::ReadFault::LineTooLong ||
                          fault == gaon::ReadFault::TooManyLines);
        gaonfuzz::Require(dreams::LoadDreamTree(dreams::DreamListPath()).nodes.isEmpty());
        return 0;
    }
    const dreams::DreamTree& tree = *read;
    gaonfuzz::Require(tree.nodes.size() == lines->size());
    for (int i = 0; i < tree.nodes.size(); ++i) CheckNode(tree, i, lines->at(i));

    // The children of the top and of the first nodes, as the window asks for them: in file
    // order, and exactly the nodes that name that parent.
    for (int parent = -1; parent < tree.nodes.size() && parent < 16; ++parent) {
        const QList<int> children = tree.Children(parent);
        int expected = 0;
        for (const dreams::DreamNode& node : tree.nodes) expected += node.parent == parent;
        gaonfuzz::Require(children.size() == expected);
        for (int k = 0; k < children.size(); ++k) {
            gaonfuzz::Require(tree.nodes[children[k]].parent == parent);
            gaonfuzz::Require(k == 0 || children[k - 1] < children[k]);
        }
    }
    return 0;
}
