// The talisman gallery without a window: the eleven categories, the list's rows and scroll
// bar, the picture names, the print placement and the pictures the program ships.
#include "platform/paths.h"
#include "talismans/talisman_rules.h"
#include "test_support.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

using namespace gaon::talismans;
using namespace Qt::StringLiterals;

// Checks the talisman tables and arithmetic by calling the rule functions directly and comparing
// their results with literal numbers and names. Most cases are table driven: a _data slot fills
// the rows and the slot of the same name runs once for each. ChooseCategory passes its result
// through the global TalismanChoice, which the tests read back or hand to TalismanListRows. The
// picture paths start from the program folder, a second piece of shared state, so a test that
// builds paths sets that folder first. Only the last test reads real picture files.
class TestTalismanRules : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so a category chosen by one
    // case can't leak into the next.
    void init() { TalismanChoice = TalismanChoiceT(); }

    // Each click area records its own category: title picture, code and row count.
    void categories_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("rows");
        // The code is not the index: the left column (x 480) holds the odd codes 1 to 11 and the
        // right one (x 5160) the even codes 2 to 10. The row count is the category's talismans
        // plus two, for the title row and the blank last row: 8 rows here mean 6 talismans.
        QTest::newRow("0") << 0 << QRect(480, 4680, 2655, 375) << u"만사대길.jpg"_s << u"1"_s << 8;
        QTest::newRow("1") << 1 << QRect(480, 5160, 2535, 255) << u"건강.jpg"_s << u"3"_s << 7;
        QTest::newRow("2") << 2 << QRect(480, 5520, 3015, 375) << u"학업.jpg"_s << u"5"_s << 9;
        QTest::newRow("3") << 3 << QRect(480, 6000, 2655, 255) << u"부부관계.jpg"_s << u"7"_s << 10;
        QTest::newRow("4") << 4 << QRect(480, 6360, 2775, 255) << u"재해.jpg"_s << u"9"_s << 11;
        QTest::newRow("5") << 5 << QRect(480, 6720, 3975, 375) << u"여행.jpg"_s << u"11"_s << 8;
        QTest::newRow("6") << 6 << QRect(5160, 4680, 3855, 375) << u"로또.jpg"_s << u"2"_s << 9;
        QTest::newRow("7") << 7 << QRect(5160, 5160, 2535, 255) << u"사업번창.jpg"_s << u"4"_s << 9;
        QTest::newRow("8") << 8 << QRect(5160, 5520, 2655, 375) << u"남녀애정.jpg"_s << u"6"_s << 10;
        QTest::newRow("9") << 9 << QRect(5160, 6000, 3255, 255) << u"가정.jpg"_s << u"8"_s << 10;
        QTest::newRow("10") << 10 << QRect(5160, 6360, 2535, 375) << u"출산.jpg"_s << u"10"_s << 8;
    }
    void categories() {
        QFETCH(int, index);
        QFETCH(QRect, place);
        QFETCH(QString, image);
        QFETCH(QString, code);
        QFETCH(int, rows);
        QCOMPARE(CategoryAt(index)->place, place);
        // A marker value: choosing a category must leave the path of the enlarged picture alone.
        TalismanChoice.TalismanImagePath = u"kept"_s;
        QVERIFY(ChooseCategory(index));
        QCOMPARE(TalismanChoice.TalismanCategoryImage, image);
        QCOMPARE(TalismanChoice.TalismanCategoryCode, code);
        QCOMPARE(int(TalismanChoice.TalismanRowCount), rows);
        QCOMPARE(TalismanChoice.TalismanImagePath, u"kept"_s);
    }

    void categoryTotals() {
        int talismans = 0;
        for (const TalismanCategory& c : TalismanCategories()) talismans += c.talismans;
        QCOMPARE(TalismanCategories().size(), 11);
        // Agrees with the row counts above: they add up to 99, less two rows for each of the 11
        // categories.
        QCOMPARE(talismans, 77);
    }

    void indexOutsideChangesNothing() {
        // Starts from a valid choice other than the reset state, so that a refused index which
        // still wrote or cleared something would show.
        QVERIFY(ChooseCategory(10));
        for (int index : {-1, 11, 32767}) QVERIFY(!ChooseCategory(index));
        QCOMPARE(TalismanChoice.TalismanCategoryImage, u"출산.jpg"_s);
        QCOMPARE(TalismanChoice.TalismanCategoryCode, u"10"_s);
        QCOMPARE(int(TalismanChoice.TalismanRowCount), 8);
    }

    void scrollBar_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("smallChange");
        QTest::addColumn<int>("largeChange");
        // Content height is 240 + 1815 * (rows - 1), here 11130. The maximum is that less 7260
        // (four rows of 1815), the small change a fiftieth of the content (222.6, so 223) and the
        // large change a tenth.
        QTest::newRow("7") << 7 << 11130 << 3870 << 223 << 1113;
        QTest::newRow("8: 1294.5 goes to the even 1294") << 8 << 12945 << 5685 << 259 << 1294;
        QTest::newRow("9") << 9 << 14760 << 7500 << 295 << 1476;
        QTest::newRow("10: 331.5 goes to the even 332") << 10 << 16575 << 9315 << 332 << 1658;
        QTest::newRow("11") << 11 << 18390 << 11130 << 368 << 1839;
        // 3870 - 7260 is negative, so the maximum stops at 0, while the steps still follow the
        // content height.
        QTest::newRow("too short to scroll") << 3 << 3870 << 0 << 77 << 387;
    }
    void scrollBar() {
        QFETCH(int, rows);
        QFETCH(int, content);
        QFETCH(int, max);
        QFETCH(int, smallChange);
        QFETCH(int, largeChange);
        const TalismanScroll s = TalismanListScroll(rows);
        QCOMPARE(s.contentHeight, content);
        QCOMPARE(int(s.max), max);
        QCOMPARE(int(s.smallChange), smallChange);
        QCOMPARE(int(s.largeChange), largeChange);
    }

    void roundHalfEven_data() {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("rounded");
        QTest::newRow("2.5") << 5 << 2 << 2;
        QTest::newRow("3.5") << 7 << 2 << 4;
        QTest::newRow("2.6") << 13 << 5 << 3;
        QTest::newRow("2.4") << 12 << 5 << 2;
        // Negative values need their own rows: C++ division truncates towards zero and leaves a
        // negative remainder, so a tie test written for positive numbers alone would miss them.
        QTest::newRow("-2.5") << -5 << 2 << -2;
        QTest::newRow("-3.5") << -7 << 2 << -4;
        QTest::newRow("-2.6") << -13 << 5 << -3;
    }
    void roundHalfEven() {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, rounded);
        QCOMPARE(int(RoundHalfEven(numerator, denominator)), rounded);
    }

    // 건강 (7 rows): the title row, talismans 1 to 5, and a last row that shows nothing.
    void listRows() {
        // Only path strings are compared here, so the folder need not exist.
        gaon::SetProgramFolder(u"/p"_s);
        QVERIFY(ChooseCategory(1));
        const QList<TalismanRow> rows = TalismanListRows(TalismanChoice);
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows[0].top, 240);
        QCOMPARE(rows[0].smallPicture, QString());
        QCOMPARE(rows[0].textPicture, u"/p/부적/부적글그림/제목/건강.jpg"_s);
        QCOMPARE(rows[3].top, 240 + 1815 * 3);
        // The first 3 is the category's code (its index is 1), the second the row, which is also
        // the talisman's number.
        QCOMPARE(rows[3].smallPicture, u"/p/부적/부적글그림/그림/3-3-그림.jpg"_s);
        QCOMPARE(rows[3].textPicture, u"/p/부적/부적글그림/글/3-3-글.jpg"_s);
        QCOMPARE(rows[5].smallPicture, u"/p/부적/부적글그림/그림/3-5-그림.jpg"_s);
        QCOMPARE(rows[6].top, 11130);
        QVERIFY(rows[6].smallPicture.isEmpty() && rows[6].textPicture.isEmpty());
    }

    void largePictureNames_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // The letter follows the category's code, not its index: 1 gives a, 2 gives b, 11 gives k.
        // The number counts from 1 up to the category's talismans, and anything outside gives an
        // empty name.
        QTest::newRow("만사대길 row 3") << u"만사대길.jpg"_s << 3 << u"bu_a_03.jpg"_s;
        QTest::newRow("만사대길 last") << u"만사대길.jpg"_s << 6 << u"bu_a_06.jpg"_s;
        QTest::newRow("만사대길 past its count") << u"만사대길.jpg"_s << 7 << QString();
        QTest::newRow("index 0") << u"만사대길.jpg"_s << 0 << QString();
        QTest::newRow("negative") << u"로또.jpg"_s << -1 << QString();
        QTest::newRow("로또") << u"로또.jpg"_s << 7 << u"bu_b_07.jpg"_s;
        QTest::newRow("건강 past its count") << u"건강.jpg"_s << 6 << QString();
        QTest::newRow("재해") << u"재해.jpg"_s << 9 << u"bu_i_09.jpg"_s;
        QTest::newRow("출산") << u"출산.jpg"_s << 1 << u"bu_j_01.jpg"_s;
        QTest::newRow("여행: code 11") << u"여행.jpg"_s << 6 << u"bu_k_06.jpg"_s;
        QTest::newRow("unknown category") << u"없음.jpg"_s << 1 << QString();
        QTest::newRow("no category chosen") << QString() << 1 << QString();
    }
    void largePictureNames() {
        QFETCH(QString, image);
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(TalismanImageFileName(image, index), name);
    }

    void printPlacement_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("twips") << QSize(480, 454) << 1440 << QRect(2000, 2500, 7200, 6810);
        // A picture pixel counts as 15 twips, and 1440 twips make an inch. So the left edge is
        // 2000 * 600 / 1440 = 833.3, the width 480 * 15 * 600 / 1440 = 3000, and the height
        // 2837.5, rounded to 2838.
        QTest::newRow("600 dpi") << QSize(480, 454) << 600 << QRect(833, 1042, 3000, 2838);
        QTest::newRow("screen") << QSize(100, 50) << 96 << QRect(133, 167, 100, 50);
    }
    void printPlacement() {
        QFETCH(QSize, picture);
        QFETCH(int, dpi);
        QFETCH(QRect, expected);
        const std::optional<QRect> placed = TalismanPrintRect(picture, dpi);
        // Must come before the dereference below: QVERIFY leaves the function on failure, and
        // reading an empty optional is undefined.
        QVERIFY(placed);
        QCOMPARE(*placed, expected);
    }

    void emptyPictureIsNotPrinted() {
        // A default QSize is -1 by -1, so this covers negative sides; the next line covers a
        // single zero side.
        QVERIFY(!TalismanPrintRect(QSize(), 600));
        QVERIFY(!TalismanPrintRect(QSize(0, 100), 600));
        QVERIFY(!TalismanPrintRect(QSize(100, 100), 0));
    }

    // Every category's pictures are there and readable, and no two talismans are alike.
    void samplePictures() {
        // Makes the copy the program folder, so it must be built before any path is asked for and
        // must outlive the loop.
        gaontest::SampleFolder sample;
        QVERIFY(sample.ok());
        QSet<QByteArray> large, small;
        for (const TalismanCategory& c : TalismanCategories()) {
            QVERIFY2(!QImage(TalismanTitlePicturePath(c.image)).isNull(), qPrintable(c.image));
            for (int i = 1; i <= c.talismans; ++i) {
                const QImage s(TalismanSmallPicturePath(c.code, i));
                QVERIFY2(!s.isNull(), qPrintable(TalismanSmallPicturePath(c.code, i)));
                QVERIFY(!QImage(TalismanTextPicturePath(c.code, i)).isNull());
                // The large picture is found through the category's image name, the small one
                // through its code, so both naming schemes must agree on how many talismans there
                // are.
                const QImage l(TalismanLargePicturePath(TalismanImageFileName(c.image, i)));
                QVERIFY2(!l.isNull(), qPrintable(TalismanImageFileName(c.image, i)));
                // Hashes the decoded pixels, not the file, so the same picture saved twice with
                // different file bytes still collides and leaves the set short of 77.
                large.insert(
                    QCryptographicHash::hash(QByteArrayView(l.constBits(), l.sizeInBytes()), QCryptographicHash::Md5));
                small.insert(
                    QCryptographicHash::hash(QByteArrayView(s.constBits(), s.sizeInBytes()), QCryptographicHash::Md5));
            }
        }
        QCOMPARE(large.size(), 77);
        QCOMPARE(small.size(), 77);
    }
};

// No GUI application is needed, since QImage loads pictures without a window system.
QTEST_GUILESS_MAIN(TestTalismanRules)
#include "tst_talisman_rules.moc"
