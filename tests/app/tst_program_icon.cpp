// Every window of the program carries the program's icon.
#include "app/all_forms.h"
#include "platform/artwork.h"
#include "platform/forms.h"
#include "test_support.h"

#include <QtTest>

// Runs one row per registered form name and compares icons pixel for pixel at 48 by 48.
// Registration comes first in initTestCase, since the rows are read from the registered names.
class TestProgramIcon : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::RegisterAllForms(); }
    void init() { ResetWindowState(); }

    void everyWindowCarriesTheIcon_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : gaon::Forms::RegisteredNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowCarriesTheIcon() {
        QFETCH(QString, window);
        gaon::Form* form = gaon::Forms::Touch(window);
        QVERIFY(form);
        // QImage equality also compares the pixel format, so both sides are converted to ARGB32
        // and only size or pixels can differ.
        const QImage shown = form->windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, gaon::Art::ProgramIconImage(48).convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestProgramIcon)
#include "tst_program_icon.moc"
