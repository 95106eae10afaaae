// The name tables the build generates from the Unicode Han database: strokes counted the
// way name analysis counts them (the rule on the database's values, then the tables as
// generated), every line readable by the pickers, code page 949 with CR LF, and the surnames
// every name input accepts.
#include "han_strokes.h"
#include "names/name_input.h"
#include "names/name_tables.h"
#include "names/phonetic.h"
#include "platform/cp949.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QtTest>

using namespace gaon::names;

class TestNameTablesData : public QObject {
    Q_OBJECT
private:
    QStringList hanjaLines;
    QStringList surnameLines;

    static QStringList Lines(const QString& path) {
        const QByteArray bytes = gaontest::ReadBytes(path);
        // Every line ends in CR LF, and no LF stands alone.
        if (!bytes.endsWith("\r\n") || bytes.count('\n') != bytes.count("\r\n")) return {};
        const QString text = gaon::Cp949::Decode(bytes);
        if (text.contains(QChar::ReplacementCharacter)) return {};
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase() {
        gaon::SetProgramFolder(QStringLiteral(GAON_SAMPLE_DATA_DIR));
        hanjaLines = Lines(NameHanjaTablePath());
        surnameLines = Lines(SurnameTablePath());
        QVERIFY(hanjaLines.size() > 4000);
        QVERIFY(surnameLines.size() >= 100);
    }

    // The rule on the values of kTotalStrokes, kRSKangXi and kRSUnicode as the database
    // writes them.
    void originalStrokesRule_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("kangXi");
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<int>("strokes");
        const struct {
            const char* name;
            char32_t code;
            int total;
            const char* kangXi;
            const char* unicode;
            int strokes;
        } cases[] = {
            {"成: the larger residual under the radical", U'成', 6, "62.3", "62.2", 7},
            {"卿: the larger residual of a second filing", U'卿', 10, "26.9", "26.8 26.10", 12},
            {"視: 示 written whole under 見", U'視', 11, "147.4", "113.7", 12},
            {"權: 木 as written", U'權', 21, "75.18", "75.18", 22},
            {"初: not restored under 衣", U'初', 7, "18.5", "18.5 145.2", 7},
            {"初 with no KangXi filing", U'初', 7, "", "18.5 145.2", 7},
            {"囊: 衣 written whole", U'囊', 22, "30.19", "30.19 145.17", 22},
            {"唾: 垂 8, not 9", U'唾', 11, "30.8", "30.8 30.9", 11},
            {"王: a radical short of a stroke", U'王', 4, "96.-1", "96.-1", 4},
            {"瓦: the radical alone, in full", U'瓦', 4, "98.0", "98.0", 5},
            {"龜: the radical alone, not the total", U'龜', 17, "213.0", "213.0", 16},
            {"泰: the total is larger", U'泰', 10, "85.5", "85.5", 10},
            {"者 itself", U'者', 8, "125.4", "125.4", 9},
            {"暑: 者 given its dot", U'暑', 12, "72.8", "72.8", 13},
            {"著: 者 given its dot", U'著', 11, "140.8", "140.8", 15},
            {"都: 者 already 9", U'都', 10, "163.9", "163.9", 16},
            {"曙: 者 inside 署", U'曙', 17, "72.14", "72.14", 18},
            {"红: a simplified radical is not restored", U'红', 6, "", "120'.3", 6},
            {"no KangXi filing, malformed items", U'河', 8, "", "85.5 x.1 215.30 85 85.x", 9},
            {"四 by value", U'四', 5, "31.2", "31.2", 4},
            {"七 by value", U'七', 2, "1.1", "1.1", 7},
            {"曺 as 曹", U'曺', 10, "73.6", "73.6", 11},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << uint(c.code) << c.total << QString::fromLatin1(c.kangXi)
                                  << QString::fromLatin1(c.unicode) << c.strokes;
    }
    void originalStrokesRule() {
        QFETCH(uint, code);
        QFETCH(int, total);
        QFETCH(QString, kangXi);
        QFETCH(QString, unicode);
        QFETCH(int, strokes);
        QCOMPARE(OriginalStrokes(code, total, ParseRadicalFilings(kangXi), ParseRadicalFilings(unicode)), strokes);
    }

    // The reduced radicals' full forms, and the first and last radicals of several stroke counts.
    void radicalStrokes() {
        const QList<std::pair<int, int>> full{{85, 4},  {61, 4},  {64, 4},  {94, 4},  {96, 5},  {113, 5}, {145, 6},
                                              {140, 6}, {162, 7}, {170, 8}, {163, 7}, {130, 6}, {122, 6}, {125, 6}};
        for (const auto& [radical, strokes] : full) QCOMPARE(KangXiRadicalStrokes(radical), strokes);
        const QList<std::pair<int, int>> ends{{0, 0},    {1, 1},    {6, 1},    {7, 2},    {29, 2},
                                              {30, 3},   {60, 3},   {186, 9},  {187, 10}, {210, 14},
                                              {211, 15}, {213, 16}, {214, 17}, {215, 0}};
        for (const auto& [radical, strokes] : ends) QCOMPARE(KangXiRadicalStrokes(radical), strokes);
    }

    // Reduced radicals count in their full form, numerals by value, the rest as the KangXi
    // dictionary writes it (權 22, 成 7, 萬 15 where the modern count has 21, 6, 12), and the
    // counts that were right before stay so (李 7, 鄭 19, 淸 12, ...). Only the dictionary's
    // radical is restored, not a component another index files the character under (初 7,
    // 巡 7, 囊 22 with its 衣 written whole), and 者 always has its dot (者 9, 暑 13, 都 16).
    void strokes_data() {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<QString>("hanja");
        QTest::addColumn<int>("strokes");
        const struct {
            const char16_t* syllable;
            const char16_t* hanja;
            int strokes;
        } cases[] = {
            {u"김", u"金", 8},  {u"하", u"河", 9},  {u"호", u"浩", 11}, {u"성", u"性", 9},  {u"부", u"扶", 8},
            {u"독", u"獨", 17}, {u"민", u"珉", 10}, {u"상", u"祥", 11}, {u"보", u"補", 13}, {u"화", u"花", 10},
            {u"도", u"道", 16}, {u"양", u"陽", 17}, {u"욱", u"郁", 13}, {u"육", u"育", 10}, {u"붕", u"朋", 8},
            {u"태", u"泰", 10}, {u"공", u"恭", 10}, {u"수", u"水", 4},  {u"일", u"一", 1},  {u"사", u"四", 4},
            {u"오", u"五", 5},  {u"칠", u"七", 7},  {u"구", u"九", 9},  {u"십", u"十", 10}, {u"권", u"權", 22},
            {u"성", u"成", 7},  {u"연", u"延", 7},  {u"만", u"萬", 15}, {u"나", u"羅", 20}, {u"라", u"羅", 20},
            {u"지", u"之", 4},  {u"이", u"以", 5},  {u"조", u"曺", 11}, {u"시", u"視", 12}, {u"초", u"初", 7},
            {u"건", u"健", 11}, {u"왕", u"王", 4},  {u"와", u"瓦", 5},  {u"이", u"李", 7},  {u"박", u"朴", 6},
            {u"최", u"崔", 11}, {u"정", u"鄭", 19}, {u"청", u"淸", 12}, {u"영", u"英", 11}, {u"원", u"源", 14},
            {u"수", u"洙", 10}, {u"낭", u"囊", 22}, {u"타", u"唾", 11}, {u"수", u"睡", 13}, {u"구", u"龜", 16},
            {u"귀", u"龜", 16}, {u"균", u"龜", 16}, {u"순", u"巡", 7},  {u"자", u"者", 9},  {u"서", u"暑", 13},
            {u"서", u"署", 15}, {u"저", u"著", 15}, {u"저", u"渚", 13}, {u"자", u"煮", 13}, {u"도", u"都", 16},
            {u"제", u"諸", 16}, {u"서", u"緖", 15}, {u"도", u"賭", 16}, {u"저", u"猪", 13}, {u"서", u"曙", 18},
            {u"경", u"卿", 12},
        };
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QString::fromUtf16(c.syllable) + u' ' + QString::fromUtf16(c.hanja)))
                << QString::fromUtf16(c.syllable) << QString::fromUtf16(c.hanja) << c.strokes;
    }
    void strokes() {
        QFETCH(QString, syllable);
        QFETCH(QString, hanja);
        QFETCH(int, strokes);
        const QList<NameHanjaLine> lines = MatchNameHanjaLines(hanjaLines, syllable, INT_MAX);
        const auto it =
            std::find_if(lines.begin(), lines.end(), [&](const NameHanjaLine& l) { return l.hanja == hanja; });
        QVERIFY(it != lines.end());
        QCOMPARE(int(it->strokes), strokes);
        QVERIFY(!it->meaning.isEmpty());
    }

    // Every line parses and gives its slot a meaning: one the dictionary lists under another
    // reading where its own has none (宿 read 수), or one freed of its note in parentheses.
    void everyLineParses() {
        for (const QString& line : hanjaLines) {
            const std::optional<NameHanjaLine> l = ParseNameHanjaLine(line);
            QVERIFY2(l && l->hanja.size() == 1 && line.at(1) == u' ' && line.at(3) == u'(', qPrintable(line));
            QVERIFY2(!InitialConsonantOf(l->syllable).isEmpty(), qPrintable(line));
            QVERIFY2(!l->meaning.isEmpty(), qPrintable(line));
        }
        const QStringList lent{QStringLiteral("수 宿(잘 수)"), QStringLiteral("녕 獰(영악할 녕)"),
                               QStringLiteral("구 購(살 구)")};
        for (const QString& start : lent)
            QVERIFY2(std::any_of(hanjaLines.begin(), hanjaLines.end(),
                                 [&](const QString& line) { return line.startsWith(start + u' '); }),
                     qPrintable(start));
        for (const QString& line : surnameLines) {
            const QString surname = line.section(u' ', 0, 0);
            QVERIFY2(ParseSurnameLine(line, surname), qPrintable(line));
        }
    }

    void surnames() {
        const SurnameLookup kim = LoadOneSyllableSurnames(QStringLiteral("김"));
        QCOMPARE(kim.candidates.value(0), (SurnameCandidate{QStringLiteral("金"), QStringLiteral("8"), 8}));
        const SurnameLookup namgung = LoadTwoSyllableSurnames(QStringLiteral("남궁"));
        QCOMPARE(namgung.candidates.value(0), (SurnameCandidate{QStringLiteral("南宮"), QStringLiteral("19"), 19}));
        // 남 finds 南 alone, not 南宮.
        QCOMPARE(LoadOneSyllableSurnames(QStringLiteral("남")).candidates.value(0).hanja, QStringLiteral("南"));
        for (const QString& surname : KnownTwoSyllableSurnames())
            QVERIFY2(!LoadTwoSyllableSurnames(surname).candidates.isEmpty(), qPrintable(surname));
        // The forms of one surname are offered most frequent first.
        const SurnameLookup yu = LoadOneSyllableSurnames(QStringLiteral("유"));
        QCOMPARE(yu.candidates.value(0).hanja, QStringLiteral("柳"));
        QCOMPARE(yu.candidates.value(1).hanja, QStringLiteral("劉"));
    }

    // 성씨.txt sums the counts of its characters.
    void surnameStrokes_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("hanja");
        QTest::addColumn<int>("strokes");
        const struct {
            const char16_t* surname;
            const char16_t* hanja;
            int strokes;
        } cases[] = {
            {u"권", u"權", 22}, {u"나", u"羅", 20}, {u"라", u"羅", 20},     {u"조", u"曺", 11},
            {u"조", u"趙", 14}, {u"성", u"成", 7},  {u"남궁", u"南宮", 19}, {u"제갈", u"諸葛", 31},
            {u"도", u"都", 16}, {u"제", u"諸", 16}, {u"왕", u"王", 4},
        };
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QString::fromUtf16(c.surname) + u' ' + QString::fromUtf16(c.hanja)))
                << QString::fromUtf16(c.surname) << QString::fromUtf16(c.hanja) << c.strokes;
    }
    void surnameStrokes() {
        QFETCH(QString, surname);
        QFETCH(QString, hanja);
        QFETCH(int, strokes);
        const std::optional<SurnameLookup> lookup = LoadSurnameCandidates(surname);
        QVERIFY(lookup);
        const auto it = std::find_if(lookup->candidates.begin(), lookup->candidates.end(),
                                     [&](const SurnameCandidate& c) { return c.hanja == hanja; });
        QVERIFY(it != lookup->candidates.end());
        QCOMPARE(int(it->strokes), strokes);
    }

    // A frequent syllable fills the 48 slots with the education Hanja first; every Hanja of a
    // syllable is listed once.
    void syllableOrder() {
        const HanjaLookup gi = LoadHanjaCandidates(QStringLiteral("기"));
        QCOMPARE(gi.candidates.size(), kGivenNameSlots);
        QCOMPARE(gi.candidates[0].hanja, QStringLiteral("己"));
        QVERIFY(MatchNameHanjaLines(hanjaLines, u"기", INT_MAX).size() > kGivenNameSlots);
        QSet<QString> seen;
        for (const QString& line : hanjaLines) {
            QVERIFY2(!seen.contains(line.left(3)), qPrintable(line));
            seen.insert(line.left(3));
        }
        // Both readings of 李: the surname's 이 and the dictionary's 리.
        QVERIFY(seen.contains(QStringLiteral("이 李")) && seen.contains(QStringLiteral("리 李")));
    }
};

QTEST_GUILESS_MAIN(TestNameTablesData)
#include "tst_name_tables_data.moc"
