// The dream list as a tree, what choosing a node opens, the header rule and the sample list.
#include "dreams/dream_tree.h"
#include "platform/cp949.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace gaon::dreams;
using namespace Qt::StringLiterals;

namespace {

// One line per node: level, parent index, text and code.
QStringList Shape(const DreamTree& tree) {
    // Text and code are put in brackets so that an empty one or a stray blank shows in the failure
    // output. Comparing lists of strings also lets Qt Test name the first node that differs.
    QStringList shape;
    for (const DreamNode& n : tree.nodes)
        shape << QStringLiteral("%1 %2 [%3] [%4]").arg(n.level).arg(n.parent).arg(n.text, n.pageCode);
    return shape;
}

}  // namespace

// Checks the dream list from its bytes on disk to the page that a chosen node opens. The tree is a
// flat list of nodes in file order, each with its level and the index of its parent, so the tests
// compare it node by node. Small lists written to a shared temporary folder cover the line rules
// and the size limits, and a list given as lines covers the choice of a page. The last test reads
// the sample list itself and checks that its codes and pages agree.
class TestDreamTree : public QObject {
    Q_OBJECT
private slots:
    // The later tests write their lists into this folder, so nothing else runs if it could not be
    // made.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The bytes of a list file (code page 949) and the tree they give.
    void treeShape_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("shape");
        // The level is the number of leading TABs plus 1. The last four characters of a dream line
        // are a separator, blank or hyphen, and a three-character code: "꿈-002" gives the text "꿈"
        // and the code "002". A parent of -1 means the top level.
        QTest::newRow("levels, file order, text less 4 characters")
            << QStringLiteral(
                   "동물\r\n\t호랑이를 보는 꿈 001\r\n\t\t호랑이에게 쫓기는 꿈-002\r\n\t뱀 꿈 003\r\n사람\r\n"
                   "\t아기를 안는 꿈 004\r\n")
            << QStringList{u"1 -1 [동물] []"_s,
                           u"2 0 [호랑이를 보는 꿈] [001]"_s,
                           u"3 1 [호랑이에게 쫓기는 꿈] [002]"_s,
                           u"2 0 [뱀 꿈] [003]"_s,
                           u"1 -1 [사람] []"_s,
                           u"2 4 [아기를 안는 꿈] [004]"_s};
        QTest::newRow("lone CR and lone LF end a line too")
            << QStringLiteral("자연\r\t해가 뜨는 꿈 010\r\t달 꿈 011\n\t별 꿈 012\r\n")
            << QStringList{u"1 -1 [자연] []"_s, u"2 0 [해가 뜨는 꿈] [010]"_s, u"2 0 [달 꿈] [011]"_s,
                           u"2 0 [별 꿈] [012]"_s};
        QTest::newRow("no node for the final line end, a last line without one counts")
            << QStringLiteral("물건\r\n\t반지 꿈 020") << QStringList{u"1 -1 [물건] []"_s, u"2 0 [반지 꿈] [020]"_s};
        // The empty line takes an index of its own and becomes the parent of the dream after it,
        // hence the parent 1 there.
        QTest::newRow("empty line is a top-level node without a code")
            << QStringLiteral("동물\r\n\r\n\t소 꿈 030\r\n")
            << QStringList{u"1 -1 [동물] []"_s, u"1 -1 [] []"_s, u"2 1 [소 꿈] [030]"_s};
        // With fewer than four characters there is no room for separator and code, so the line is
        // kept whole as text.
        QTest::newRow("dream line shorter than 4 characters keeps its text, no code")
            << QStringLiteral("동물\r\n\t뱀\r\n\t\t개 꿈\r\n\t말 040\r\n")
            << QStringList{u"1 -1 [동물] []"_s, u"2 0 [뱀] []"_s, u"3 1 [개 꿈] []"_s, u"2 0 [말] [040]"_s};
        // Levels may be skipped: a level 4 line hangs directly under the level 1 line, and the
        // later level 2 line goes back to the same parent.
        QTest::newRow("deeper line hangs under the nearest shallower line")
            << QStringLiteral("가족\r\n\t\t\t할머니 꿈 050\r\n\t부모 꿈 051\r\n")
            << QStringList{u"1 -1 [가족] []"_s, u"4 0 [할머니 꿈] [050]"_s, u"2 0 [부모 꿈] [051]"_s};
        // The new category ends the branch above it, so the level 4 line belongs to node 3 and not
        // to the deeper nodes 1 or 2 before it.
        QTest::newRow("a deep line after a new category stays in that category")
            << QStringLiteral("동물\r\n\t개 꿈 060\r\n\t\t개에게 물리는 꿈 061\r\n식물\r\n\t\t\t꽃 꿈 062\r\n")
            << QStringList{u"1 -1 [동물] []"_s, u"2 0 [개 꿈] [060]"_s, u"3 1 [개에게 물리는 꿈] [061]"_s,
                           u"1 -1 [식물] []"_s, u"4 3 [꽃 꿈] [062]"_s};
        QTest::newRow("dream before any category stands at the top")
            << QStringLiteral("\t\t용 꿈 070\r\n\t돼지 꿈 071\r\n동물\r\n")
            << QStringList{u"3 -1 [용 꿈] [070]"_s, u"2 -1 [돼지 꿈] [071]"_s, u"1 -1 [동물] []"_s};
        // The last three characters are "../", which would become part of a file path. The node
        // keeps its text but gets an empty code.
        QTest::newRow("a code that would leave the page folder opens nothing")
            << QStringLiteral("장난\r\n\t길 꿈 ../\r\n") << QStringList{u"1 -1 [장난] []"_s, u"2 0 [길 꿈] []"_s};
        QTest::newRow("empty file") << QString() << QStringList{};
    }
    void treeShape() {
        QFETCH(QString, file);
        QFETCH(QStringList, shape);
        // The rows share one file name; opening with Truncate keeps the remains of a longer
        // earlier list out of the next one.
        const QString path = dir.filePath(QStringLiteral("꿈해몽.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(*gaon::Cp949::Encode(file));
        // Closing writes out the buffered bytes, which must happen before the list is read by its
        // path.
        f.close();
        QCOMPARE(Shape(LoadDreamTree(path)), shape);
    }

    void missingFileGivesEmptyTree() {
        // A path that cannot be read as a list gives an empty tree, not a failure that the caller
        // has to handle.
        QVERIFY(LoadDreamTree(dir.filePath(QStringLiteral("없는파일.txt"))).nodes.isEmpty());
        QVERIFY(LoadDreamTree(dir.path()).nodes.isEmpty());  // a folder is no list
    }

    // The list within its limits is read; past any of them it is refused whole, with the
    // reason to say. A list of 39 MB without a line end is refused for its size before a line
    // is read (a line read would be refused as too long); a pipe is refused without waiting on
    // it.
    void listLimits_data() {
        // The kind selects the file that the test builds; the fault is the expected reason as a
        // number, as a test column needs a single type for both outcomes.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");  // -1: read
        QTest::newRow("lines and a line at their limits") << "lines at limit" << -1;
        QTest::newRow("bytes at their limit") << "bytes at limit" << -1;
        QTest::newRow("one line too many") << "lines over" << int(gaon::ReadFault::TooManyLines);
        QTest::newRow("one byte too many") << "bytes over" << int(gaon::ReadFault::TooLarge);
        QTest::newRow("a dream text past its limit") << "long line" << int(gaon::ReadFault::LineTooLong);
        QTest::newRow("39 MB without a line end") << "endless" << int(gaon::ReadFault::TooLarge);
        QTest::newRow("a named pipe") << "fifo" << int(gaon::ReadFault::NotRegularFile);
    }
    void listLimits() {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        const QString path = dir.filePath(u"limits.txt"_s);
        // The earlier row leaves its file here, and a named pipe cannot be created under a name
        // that is in use.
        QFile::remove(path);
        const QByteArray category = *gaon::Cp949::Encode(u"동물"_s) + "\r\n";
        // One TAB, kMaxDreamLineBytes - 5 letters and the four bytes of " d01" add up to exactly
        // kMaxDreamLineBytes; the line end is not counted.
        const QByteArray longest = "\t" + QByteArray(kMaxDreamLineBytes - 5, 'x') + " d01";  // a line at its limit
        // 1 + 1017 + 4 + 2 = 1024 bytes, this time with the line end, so repeating the line
        // reaches the byte limit exactly.
        const QByteArray kilobyte = "\t" + QByteArray(1024 - 7, 'x') + " d01\r\n";           // a line of 1 KB in all
        QByteArray bytes;
        // The category and the longest line are already two lines, so two are taken off the number
        // of empty lines that follow.
        if (kind.startsWith(u"lines"))
            bytes = category + longest + "\r\n" +
                    QByteArray("\r\n").repeated((kind == u"lines over" ? kMaxDreamLines + 1 : kMaxDreamLines) - 2);
        if (kind.startsWith(u"bytes"))
            bytes = kilobyte.repeated(int(kMaxDreamListBytes / 1024)) + (kind == u"bytes over" ? "x" : "");
        // One letter more than the longest line allowed, in a file that is otherwise small, so the
        // line length alone causes the refusal.
        if (kind == u"long line") bytes = category + longest + "x\r\n";
        if (kind == u"endless") bytes = QByteArray(39 * 1024 * 1024, 'x');
        if (kind == u"fifo")
            QVERIFY(gaontest::MakeFifo(path));
        else
            QVERIFY(gaon::TextFile::WriteBytes(path, bytes).ok());
        // Opening a pipe that has no writer can block without end; the guard is set before the
        // read so that such a wait cannot hold up the test run.
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe as the dream list");
        const gaon::ReadResult<DreamTree> list = ReadDreamList(path);
        // A fault of -1 stands for a list that must be read, so success is expected exactly for
        // negative values.
        QCOMPARE(list.ok(), fault < 0);
        if (list) {
            // Every line is a node, and the longest dream keeps its whole text.
            QCOMPARE(list->nodes.size(), kind == u"lines at limit" ? kMaxDreamLines : int(kMaxDreamListBytes / 1024));
            qsizetype longestText = 0;
            for (const DreamNode& node : list->nodes) longestText = qMax(longestText, node.text.size());
            // The TAB and the four characters of separator and code are not part of the text,
            // hence 5 less; for the kilobyte line the two bytes of the line end go as well, 1024 -
            // 7 = 1017.
            QCOMPARE(longestText, kind == u"lines at limit" ? kMaxDreamLineBytes - 5 : 1024 - 7);
            return;
        }
        QCOMPARE(int(list.error().fault), fault);
        // The same file read through LoadDreamTree gives no nodes at all, not the part that came
        // before the limit.
        QVERIFY(LoadDreamTree(path).nodes.isEmpty());
        const gaon::Message warning = UnreadableDreamListWarning(list.error());
        QCOMPARE(warning.title, u"[경고] 꿈해몽 파일 에러"_s);
        QCOMPARE(warning.icon, gaon::MsgIcon::Critical);
        // The prompt has to name the file, so that the user knows which list was refused.
        QVERIFY(warning.prompt.contains(u"limits.txt"_s));
    }

    // Every node opens its own line's page or nothing, whatever other lines begin with it.
    void choosing_data() {
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        // The first column is an index into the eight lines that the test parses, with -1 for no
        // selection. Texts that repeat or begin one another are there to show that a node is found
        // by itself and not by its text.
        QTest::newRow("nothing selected") << -1 << int(DreamChoice::NoSelection) << QString();
        QTest::newRow("category that begins a dream line") << 0 << int(DreamChoice::Nothing) << QString();
        QTest::newRow("earlier line") << 1 << int(DreamChoice::Page) << u"101"_s;
        QTest::newRow("dream that begins an earlier line") << 2 << int(DreamChoice::Page) << u"102"_s;
        QTest::newRow("first of two equal dreams") << 3 << int(DreamChoice::Page) << u"103"_s;
        QTest::newRow("second of two equal dreams") << 4 << int(DreamChoice::Page) << u"104"_s;
        QTest::newRow("level 3 dream") << 5 << int(DreamChoice::Page) << u"105"_s;
        QTest::newRow("empty line") << 6 << int(DreamChoice::Nothing) << QString();
        QTest::newRow("short line") << 7 << int(DreamChoice::Nothing) << QString();
    }
    void choosing() {
        QFETCH(int, node);
        QFETCH(int, kind);
        QFETCH(QString, page);
        // Page paths are built from the program folder, so it is pointed at the temporary one. No
        // pages exist there: choosing a dream gives a path and does not need the file.
        gaon::SetProgramFolder(dir.path());
        const DreamTree tree =
            ParseDreamTree({u"호랑이"_s, u"\t호랑이가 집에 들어오는 꿈 101"_s, u"\t호랑이 102"_s, u"\t용 꿈 103"_s,
                            u"\t용 꿈 104"_s, u"\t\t용이 승천하는 꿈 105"_s, QString(), u"\t용"_s});
        // The rows use indexes 0 to 7, so a change in the number of nodes is caught before one of
        // them is looked up.
        QCOMPARE(tree.nodes.size(), 8);
        const DreamChoice choice = ChooseDream(node < 0 ? nullptr : &tree.nodes[node]);
        QCOMPARE(int(choice.kind), kind);
        const QString folder = dir.path() + u"/데이타/전통운세/dream/htm"_s;
        QCOMPARE(choice.sourcePath, page.isEmpty() ? QString() : folder);
        // Node 2, for example, has the code 102 and gives the folder followed by /102.htm,
        // although its text also begins the text of node 1.
        QCOMPARE(choice.pagePath, page.isEmpty() ? QString() : folder + u'/' + page + u".htm"_s);
    }

    // What counts is 꿈해몽 as characters 6 to 8 once outer blanks are gone. Without the underscore
    // it starts at character 5, and a leading TAB, which is not dropped, moves it to 7; both are
    // refused.
    void headerRule_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("header");
        QTest::newRow("the dream title") << u"전통운세_꿈해몽"_s << true;
        QTest::newRow("outer blanks are dropped") << u"  전통운세_꿈해몽 "_s << true;
        QTest::newRow("anything after character 8") << u"무슨운세_꿈해몽풀이"_s << true;
        QTest::newRow("one character early") << u"전통운세꿈해몽"_s << false;
        QTest::newRow("a TAB is not a blank") << u"\t전통운세_꿈해몽"_s << false;
        QTest::newRow("another reading") << u"전통운세_오늘의운세"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void headerRule() {
        QFETCH(QString, title);
        QFETCH(bool, header);
        QCOMPARE(HasDreamHeader(title), header);
    }

    // The list the program ships: categories of everyday motifs, well over a hundred dreams,
    // a few three levels deep, every code with its page naming the dream, no code twice.
    void sampleList() {
        // Replaces the folder of the earlier tests with the sample, from which the list and page
        // paths below are taken.
        gaontest::SampleFolder sample;
        QVERIFY(sample.ok());
        const DreamTree tree = LoadDreamTree(DreamListPath());
        int categories = 0, dreams = 0, deep = 0;
        QSet<QString> codes;
        for (const DreamNode& n : tree.nodes) {
            if (n.level == 1) {
                ++categories;
                // An empty line would parse as a level 1 node without text and be counted as a
                // category.
                QVERIFY2(!n.text.isEmpty(), "no empty line in the sample list");
                continue;
            }
            ++dreams;
            if (n.level >= 3) ++deep;
            // Stricter than the parser, which also takes codes such as d01: the sample uses three
            // digits throughout.
            QVERIFY2(QRegularExpression(u"^\\d{3}$"_s).match(n.pageCode).hasMatch(), qPrintable(n.text));
            QVERIFY2(!codes.contains(n.pageCode), qPrintable(n.pageCode));
            codes.insert(n.pageCode);
            const auto page = gaon::TextFile::ReadLines(DreamPagePath(n.pageCode));
            QVERIFY2(page, qPrintable(DreamPagePath(n.pageCode)));
            // The page is HTML, so the dream's text is escaped the same way before it is searched
            // for.
            QVERIFY2(page->join(u'\n').contains(n.text.toHtmlEscaped()), qPrintable(n.text));
        }
        QVERIFY(categories >= 10);
        QVERIFY(dreams > 100);
        QVERIFY(deep >= 3);
        // Stands after the category count, which has already ruled out an empty tree; first()
        // needs at least one node.
        QCOMPARE(tree.nodes.first().level, 1);
    }

private:
    // Lives as long as the test object and removes the folder with its files at the end.
    QTemporaryDir dir;
};

// Nothing here draws or opens a window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestDreamTree)
#include "tst_dream_tree.moc"
