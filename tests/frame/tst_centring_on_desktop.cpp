// Centring as a user sees it: on a desktop with a window manager the frame and title bar are
// centred with the window, not only its inner area.
#include "frame/mod_resolution.h"
#include "platform/forms.h"
#include "test_support.h"

#include <QScreen>
#include <QtTest>

using namespace gaon::frame;

namespace {

// A loaded machine (the whole suite runs in parallel) can take seconds to map and frame a
// window; the default five seconds made this test fail now and then.
constexpr int kWait = gaontest::kHangLimitMs;

class CentredForm : public gaon::Form {
public:
    CentredForm() : gaon::Form(QStringLiteral("FrmCentred")) { SetFixedClientSizeTw(9000, 6000); }

protected:
    void Form_Load() override { Mod해상도::CenterForm(this); }
};

class SecondForm : public gaon::Form {
public:
    SecondForm() : gaon::Form(QStringLiteral("FrmSecond")) { SetFixedClientSizeTw(4500, 3000); }

protected:
    void Form_Load() override { Mod해상도::CenterForm(this); }
};

// Where the outer window belongs on the screen.
QPoint Centred(const QWidget* w) {
    const QRect screen = w->screen()->geometry();
    const QSize outer = w->frameGeometry().size();
    return QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                  screen.top() + (screen.height() - outer.height()) / 2);
}

bool Framed(const QWidget* w) { return w->frameGeometry().height() > w->height(); }

}  // namespace

class TestCentringOnDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        gaon::Forms::Register(QStringLiteral("FrmCentred"), [] { return new CentredForm; });
        gaon::Forms::Register(QStringLiteral("FrmSecond"), [] { return new SecondForm; });
    }
    void cleanup() { gaon::Forms::ResetForTests(); }

    void theOuterWindowIsCentred() {
        gaon::Form* w = gaon::Forms::Show(QStringLiteral("FrmCentred"));
        QVERIFY(QTest::qWaitForWindowExposed(w, kWait));
        QTRY_VERIFY2_WITH_TIMEOUT(Framed(w), "no window manager framed the window", kWait);
        QTRY_COMPARE_WITH_TIMEOUT(w->frameGeometry().topLeft(), Centred(w), kWait);
        // Not the inner area: that would sit half a title bar low.
        QVERIFY(w->geometry().top() > Centred(w).y());
    }

    // A window opened while another is on the screen is centred with its frame too.
    void aSecondWindowIsCentred() {
        gaon::Form* first = gaon::Forms::Show(QStringLiteral("FrmCentred"));
        QVERIFY(QTest::qWaitForWindowExposed(first, kWait));
        QTRY_VERIFY_WITH_TIMEOUT(Framed(first), kWait);
        gaon::Form* second = gaon::Forms::Show(QStringLiteral("FrmSecond"));
        QVERIFY(QTest::qWaitForWindowExposed(second, kWait));
        QTRY_VERIFY_WITH_TIMEOUT(Framed(second), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(second->frameGeometry().topLeft(), Centred(second), kWait);
    }
};

QTEST_MAIN(TestCentringOnDesktop)
#include "tst_centring_on_desktop.moc"
