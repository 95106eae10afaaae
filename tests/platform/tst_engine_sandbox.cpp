// Run as root, the program turns the browser engine's sandbox off before the engine starts and
// says so once; for any other user it leaves the engine as it is.
#include "platform/engine_sandbox.h"

#include <QtTest>

#include <cstdio>

// Feeds a made-up user number and two environment variables to the check and looks at three
// results: the value it returns, the variable it leaves and the notice it writes. The variables
// belong to the whole process, so each row sets or unsets both before the call, and cleanup runs
// after each row.
class TestEngineSandbox : public QObject {
    Q_OBJECT

    static QString Notices(std::FILE* file) {
        // The stream stands at its end after the writing, and C requires a repositioning between
        // writing and reading the same stream.
        std::rewind(file);
        QByteArray text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
        return QString::fromUtf8(text);
    }

private slots:
    void cleanup() {
        gaon::SetEffectiveUserSeam({});
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    }

    void turnedOffOnlyForRoot_data() {
        QTest::addColumn<uint>("user");
        QTest::addColumn<QByteArray>("disableSandbox");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("turnedOff");
        QTest::newRow("root") << 0u << QByteArray() << QByteArray() << true;
        // A variable that is set at all counts as a choice already made, so even "0" is kept and
        // nothing is said.
        QTest::newRow("root, variable set to anything") << 0u << QByteArray("0") << QByteArray() << false;
        QTest::newRow("root, flags without the switch") << 0u << QByteArray() << QByteArray("--disable-gpu") << true;
        QTest::newRow("root, already off") << 0u << QByteArray("1") << QByteArray() << false;
        QTest::newRow("root, already off by flag") << 0u << QByteArray() << QByteArray("--no-sandbox") << false;
        QTest::newRow("ordinary user") << 1000u << QByteArray() << QByteArray() << false;
    }

    void turnedOffOnlyForRoot() {
        QFETCH(uint, user);
        QFETCH(QByteArray, disableSandbox);
        QFETCH(QByteArray, flags);
        QFETCH(bool, turnedOff);
        gaon::SetEffectiveUserSeam([user] { return static_cast<uid_t>(user); });
        // A null QByteArray stands for a variable that is not set, which differs from one set to
        // an empty text.
        if (disableSandbox.isNull()) qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        else qputenv("QTWEBENGINE_DISABLE_SANDBOX", disableSandbox);
        if (flags.isNull()) qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        else qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);

        std::FILE* notices = std::tmpfile();
        QVERIFY(notices);
        QCOMPARE(gaon::TurnEngineSandboxOffForRoot(notices), turnedOff);
        // A second start of the check (another view, another window) says nothing more.
        QVERIFY(!gaon::TurnEngineSandboxOffForRoot(notices));
        // Read after both calls: in the rows that turn it off, the first sets the variable to 1
        // and the second must add nothing, as a repeated notice would make two line ends.
        const QString said = Notices(notices);
        std::fclose(notices);

        if (turnedOff) {
            QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
            QCOMPARE(said.count(u'\n'), 1);
            QVERIFY(said.contains(QStringLiteral("샌드박스")));
        } else {
            QVERIFY(said.isEmpty());
            QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), disableSandbox.isNull() ? QByteArray() : disableSandbox);
        }
    }
};

QTEST_GUILESS_MAIN(TestEngineSandbox)
#include "tst_engine_sandbox.moc"
