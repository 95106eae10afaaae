// Every window that carries the menu strip holds it inside its top band, as the main menu
// does: a strip reaching past the band's lower edge hangs over the page below it.
#include "app/all_forms.h"
#include "frame/menu_strip.h"
#include "frame/menu_strip_form.h"
#include "platform/forms.h"
#include "test_support.h"

#include <QtTest>

namespace {
// The night band along the top of every window is 96 pixels deep.
constexpr int kBandBottom = 96;
}  // namespace

class TestMenuStripPlace : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::RegisterAllForms(); }
    void init() { ResetWindowState(); }

    void stripInsideTheTopBand_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : gaon::Forms::RegisteredNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void stripInsideTheTopBand() {
        QFETCH(QString, window);
        gaon::Form* form = gaon::Forms::Touch(window);
        QVERIFY(form);
        const auto* carrier = dynamic_cast<gaon::frame::MenuStripForm*>(form);
        if (!carrier || !carrier->Flash1) QSKIP("the window carries no menu strip");
        const gaon::frame::ShockwaveFlash* strip = carrier->Flash1;
        const QRect place(strip->mapTo(form, QPoint(0, 0)), strip->size());
        QVERIFY2(place.bottom() <= kBandBottom, qPrintable(QStringLiteral("the strip ends at %1").arg(place.bottom())));
    }
};

QTEST_MAIN(TestMenuStripPlace)
#include "tst_menu_strip_place.moc"
