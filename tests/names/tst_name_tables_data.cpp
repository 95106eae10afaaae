// The name tables the build generates from the Unicode Han database: strokes counted the
// way name analysis counts them, every line readable by the pickers, code page 949 with
// CR LF, and the surnames every name input accepts.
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

    // Reduced radicals count in their full form, numerals by value, the rest as written.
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
            {u"오", u"五", 5},  {u"칠", u"七", 7},  {u"구", u"九", 9},  {u"십", u"十", 10},
        };
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QString::fromUtf16(c.hanja)))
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

    void everyLineParses() {
        for (const QString& line : hanjaLines) {
            const std::optional<NameHanjaLine> l = ParseNameHanjaLine(line);
            QVERIFY2(l && l->hanja.size() == 1 && line.at(1) == u' ' && line.at(3) == u'(', qPrintable(line));
            QVERIFY2(!InitialConsonantOf(l->syllable).isEmpty(), qPrintable(line));
        }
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
