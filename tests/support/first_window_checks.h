#pragma once
// The check every first window of an area shares: launched by its menu command, the window
// is open and shown under its caption, with the header picture its reading names (or its
// own picture when none is named).
#include "frame/reading_launcher.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"

#include <QtTest>

namespace gaontest {

inline void CheckLaunchedWindow(const QString& command, const QString& window, const QString& caption,
                                const QString& header) {
    QVERIFY(gaon::frame::LaunchCommand(command));
    gaon::Form* w = gaon::Forms::Find(window);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    if (auto* box = w->findChild<gaon::PictureBox*>(QStringLiteral("Pic세부운세종류"))) {
        QCOMPARE(box->HasPicture(), !header.isEmpty());
        if (!header.isEmpty()) QCOMPARE(box->Picture(), QImage(gaon::ProgramPath(u"타로카드/images/") + header));
    }
}

// The columns of a table of launched windows.
inline void LaunchedWindowColumns() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("header");  // the header picture's file, empty for the window's own
}

}  // namespace gaontest
