// The menu strip: the 41 commands of the table, grouped for the user, each delivered exactly.
#include "frame/menu_command_table.h"
#include "frame/menu_strip.h"

#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using namespace gaon::frame;

// Checks the command table as plain data, then the strip that sends command names to the program.
// The table tests count rows, kinds and families and look rows up by name. The strip test records
// FSCommand with a signal spy and calls Pick before the movie is set and again after Play. The
// tests share no state.
class TestMenuStrip : public QObject {
    Q_OBJECT
private slots:
    void tableHoldsTheFortyOneCommandsInOrder() {
        const auto& table = MenuCommandTable();
        QCOMPARE(table.size(), 41);
        QSet<QString> commands;
        for (int i = 0; i < table.size(); ++i) {
            // Row numbers start at 1, so index 21, checked below, is row 22.
            QCOMPARE(table[i].row, i + 1);
            commands.insert(table[i].command);
        }
        // The set drops duplicates, so 41 entries mean that no two rows share a command.
        QCOMPARE(commands.size(), 41);
        QCOMPARE(table.first().command, QStringLiteral("궁합"));
        QCOMPARE(table[21].command, QStringLiteral("전통_오늘의운세"));
        QCOMPARE(table.last().command, QStringLiteral("종료"));
        int counts = 0;
        for (const auto& row : table) counts += row.kind == CommandKind::Count;
        QCOMPARE(counts, 30);
    }

    void findIsExact() {
        QCOMPARE(FindMenuCommand(u"전통_월간운세")->row, 24);
        // One trailing space is enough to miss, and a miss tests as false.
        QVERIFY(!FindMenuCommand(u"전통_월간운세 "));
        QVERIFY(!FindMenuCommand(u""));
        QVERIFY(!FindMenuCommand(u"TAROT"));
    }

    void stripDeliversExactCommandsOnlyWhenPlaying() {
        ShockwaveFlash strip(nullptr);
        QCOMPARE(strip.objectName(), QStringLiteral("Flash1"));
        QSignalSpy spy(&strip, &ShockwaveFlash::FSCommand);
        strip.Pick(QStringLiteral("전통_사주"));
        // The spy was attached before Pick, so zero means nothing was sent before Play.
        QCOMPARE(spy.count(), 0);
        strip.setMovie(QStringLiteral("/program/데이타/운세화일/menu_760_80.swf"));
        strip.Play();
        QCOMPARE(strip.Movie(), QStringLiteral("/program/데이타/운세화일/menu_760_80.swf"));
        strip.Pick(QStringLiteral("전통_사주"), QStringLiteral("arg"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy[0][0].toString(), QStringLiteral("전통_사주"));
        QCOMPARE(spy[0][1].toString(), QStringLiteral("arg"));
    }

    void everyFamilyHasEntries() {
        QSet<MenuFamily> families;
        for (const auto& row : MenuCommandTable()) {
            families.insert(row.family);
            QVERIFY(!row.label.isEmpty());
            QVERIFY(!FamilyName(row.family).isEmpty());
        }
        QCOMPARE(families.size(), 10);
    }
};

QTEST_MAIN(TestMenuStrip)
#include "tst_menu_strip.moc"
