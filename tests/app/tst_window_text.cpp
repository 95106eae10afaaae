// The text of every window reads as drawn: every run is in a weight its face really has (no
// outlines thickened by the font system), and the drawn buttons of one size in a window carry
// one caption size, no smaller than the readable one, whole inside the button.
#include "app/all_forms.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "test_support.h"

#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QtTest>

namespace {

gaon::Art::Content Shown(QWidget* widget) {
    return gaon::Art::Record(widget, QTransform(), [widget](QPainter& p) { widget->render(&p); });
}

}  // namespace

class TestWindowText : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::RegisterAllForms(); }
    void init() { ResetWindowState(); }

    void everyWindow_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : gaon::Forms::RegisteredNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindow() {
        QFETCH(QString, window);
        gaon::Form* form = gaon::Forms::Show(window);
        if (!form) QSKIP("the window closes itself at load in the start state");
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QStringList faults;

        // Every font the window writes in, once.
        QHash<QString, gaon::Art::TextRun> fonts;
        for (const gaon::Art::TextRun& run : Shown(form).text)
            if (!run.text.trimmed().isEmpty()) fonts.insert(run.font.key(), run);
        QVERIFY(!fonts.isEmpty());
        for (const gaon::Art::TextRun& run : std::as_const(fonts)) {
            // Only what the face itself writes: letters it lacks come from other fonts.
            const QRawFont face = QRawFont::fromFont(run.font);
            QString sample;
            for (QChar c : run.text)
                if (sample.size() < 24 && face.supportsCharacter(c)) sample += c;
            if (sample.trimmed().isEmpty()) continue;
            if (gaontest::Written(run.font, sample) != gaontest::Written(gaontest::AsMade(run.font), sample))
                faults << QStringLiteral("\"%1\" is thickened beyond %2 %3")
                              .arg(sample, QFontInfo(run.font).family(), QFontInfo(run.font).styleName());
        }

        // The captions of the drawn buttons, hidden ones included, by the buttons' size.
        QHash<QString, QList<std::pair<QString, int>>> captions;
        for (gaon::PaintedButton* button : form->findChildren<gaon::PaintedButton*>()) {
            const QList<gaon::Art::TextRun> runs = Shown(button).text;
            if (runs.size() != 1) {
                faults << QStringLiteral("%1 writes %2 runs").arg(button->objectName()).arg(runs.size());
                continue;
            }
            const gaon::Art::TextRun& caption = runs.first();
            const int pixels = caption.font.pixelSize();
            if (pixels < gaon::Art::kReadableCaption)
                faults << QStringLiteral("\"%1\" in %2 px").arg(caption.text).arg(pixels);
            if (!QRectF(button->rect()).contains(caption.place))
                faults << QStringLiteral("\"%1\" reaches past its button").arg(caption.text);
            captions[QStringLiteral("%1x%2").arg(button->width()).arg(button->height())] << std::pair{caption.text, pixels};
        }
        for (auto size = captions.cbegin(); size != captions.cend(); ++size) {
            for (const auto& [text, pixels] : size.value())
                if (pixels != size.value().first().second)
                    faults << QStringLiteral("buttons of %1: \"%2\" in %3 px, \"%4\" in %5 px")
                                  .arg(size.key(), size.value().first().first)
                                  .arg(size.value().first().second)
                                  .arg(text)
                                  .arg(pixels);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestWindowText)
#include "tst_window_text.moc"
