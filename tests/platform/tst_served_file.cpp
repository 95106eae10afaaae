// A page file as the browser engine reads it: a piece at a time, however the reads fall, the
// same bytes as the whole file would give, a page decoded to UTF-8 with its size told first,
// and a file that changes underneath failing instead of passing for a shorter one.
#include "platform/cp949.h"
#include "platform/served_file.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace gaon;

namespace {

// Reads the device to its end as the engine does, in reads of the given sizes by turns, and
// fails when a read fails or the device ends before its size.
QByteArray ReadInPieces(QIODevice& device, const QList<int>& sizes) {
    QByteArray all;
    for (int i = 0; !device.atEnd(); ++i) {
        QByteArray piece(sizes[i % sizes.size()], Qt::Uninitialized);
        const qint64 n = device.read(piece.data(), piece.size());
        if (n <= 0) return "<read failed>";
        all += piece.left(n);
    }
    return all;
}

}  // namespace

class TestServedFile : public QObject {
    Q_OBJECT
private slots:
    void servedAsTheWholeFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("page");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray text = *Cp949::Encode(QStringLiteral("<html><body>똠방각하 뷁 가온별빛</body></html>"));
        QTest::newRow("a code page 949 page") << text << true << Cp949::Decode(text).toUtf8();
        // Longer than the pieces it is decoded in (64 KB), the first of them ending in a pair.
        QByteArray longer = "<html><body>" + QByteArray(65535 - 12, 'a');
        while (longer.size() < 300 * 1024) longer += *Cp949::Encode(QStringLiteral("가온별빛 "));
        QTest::newRow("a long page") << longer << true << Cp949::Decode(longer).toUtf8();
        const QByteArray utf8 = QStringLiteral("<meta charset=\"utf-8\">가온별빛").toUtf8();
        QTest::newRow("a page that says it is UTF-8") << utf8 << true << utf8;
        QTest::newRow("a page with a byte order mark") << "\xEF\xBB\xBF" + utf8 << true << utf8;
        QTest::newRow("an empty page") << QByteArray() << true << QByteArray();
        QByteArray picture(200 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
        QTest::newRow("a picture, as it is, code page 949 lead bytes and all") << picture << false << picture;
    }
    void servedAsTheWholeFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, page);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(page ? QStringLiteral("쪽.htm") : QStringLiteral("그림.png"));
        QVERIFY(TextFile::WriteBytes(path, bytes).ok());
        auto opened = ServedFile::Open(path, page ? ServedFile::Kind::Page : ServedFile::Kind::AsItIs);
        QVERIFY(opened.ok());
        const std::unique_ptr<ServedFile> served = std::move(opened).value();
        QVERIFY(!served->isSequential());
        QCOMPARE(served->size(), qint64(expected.size()));
        QCOMPARE(ReadInPieces(*served, {65536, 1, 4093}), expected);
        // A range asked for from its middle, and the whole again after it.
        const qint64 middle = expected.size() / 2;
        QVERIFY(served->seek(middle));
        QCOMPARE(ReadInPieces(*served, {777}), expected.mid(middle));
        QVERIFY(served->seek(0));
        QCOMPARE(ReadInPieces(*served, {100000}), expected);
    }

    // A file cut short or grown after it was opened: what is served is never a shorter file
    // passing for the whole one, and never more than the size it had.
    void aFileThatChangesUnderneath_data() {
        QTest::addColumn<bool>("page");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<bool>("whole");
        QTest::newRow("a picture cut short") << false << 1000 << false;
        QTest::newRow("a page cut short") << true << 1000 << false;
        QTest::newRow("a picture grown") << false << 400000 << true;
        QTest::newRow("a page grown") << true << 400000 << true;
    }
    void aFileThatChangesUnderneath() {
        QFETCH(bool, page);
        QFETCH(int, newSize);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("바뀌는.htm"));
        const QByteArray bytes(200 * 1024, 'a');
        QVERIFY(TextFile::WriteBytes(path, bytes).ok());
        auto opened = ServedFile::Open(path, page ? ServedFile::Kind::Page : ServedFile::Kind::AsItIs);
        QVERIFY(opened.ok());
        const std::unique_ptr<ServedFile> served = std::move(opened).value();
        QVERIFY(QFile::resize(path, newSize));
        QCOMPARE(ReadInPieces(*served, {4096}), whole ? bytes : QByteArray("<read failed>"));
    }

    void refusedAsTheReadingRuleRefuses_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fault");
        QTest::newRow("missing") << 0 << int(ReadFault::Missing);
        QTest::newRow("longer than a page may be") << 1 << int(ReadFault::TooLarge);
        QTest::newRow("a second name") << 2 << int(ReadFault::OtherNames);
        QTest::newRow("a pipe") << 3 << int(ReadFault::NotRegularFile);
    }
    void refusedAsTheReadingRuleRefuses() {
        QFETCH(int, kind);
        QFETCH(int, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("쪽.htm"));
        if (kind == 1) {
            QVERIFY(TextFile::WriteBytes(path, "a").ok());
            QVERIFY(QFile::resize(path, kMaxPageBytes + 1));
        } else if (kind == 2) {
            QVERIFY(TextFile::WriteBytes(path, "a").ok());
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("둘.htm")).constData()) == 0);
        } else if (kind == 3) {
            QVERIFY(gaontest::MakeFifo(path));
        }
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "opening a page file");
        const auto opened = ServedFile::Open(path, ServedFile::Kind::Page);
        QVERIFY(!opened.ok());
        QCOMPARE(int(opened.error().fault), fault);
    }
};

QTEST_GUILESS_MAIN(TestServedFile)
#include "tst_served_file.moc"
