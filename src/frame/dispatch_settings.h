#pragma once
// How each window with a menu strip treats a command: the main windows call the command's
// operation by name and stay open; every other window closes itself before or after the
// launch, and a few show name making for "작명" before they close, whatever their order for a
// launch. Windows of every area are listed here by
// name, so a new window with a strip gets its row here.
#include <QString>
#include <QStringList>

namespace gaon::frame {

enum class DispatchForm { ByName, Comparison };
enum class CloseOrder { Never, BeforeLaunch, AfterLaunch };

struct DispatchSettings {
    DispatchForm form;
    CloseOrder close;
    // "작명" shows Frm작명풀이C before this window closes; in the others it comes in the
    // window's own order, as a launch does.
    bool nameMakingShownFirst;
};

// The settings of a window with a menu strip, by window name; nullptr for a window without.
const DispatchSettings* DispatchSettingsFor(const QString& windowName);

// Every window that has settings.
QStringList WindowsWithDispatchSettings();

}  // namespace gaon::frame
