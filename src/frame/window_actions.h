#pragma once
// The helpers and click actions that the windows share: the hand cursor, the mail link, the
// close control, the print preview of a viewer and the closing animation.
#include <QCursor>
#include <QString>

class QWidget;

namespace gaon {
class Form;
class WebBrowser;
}  // namespace gaon

namespace gaon::frame {

// The cursor of the program folder's "Hand.cur" (its hot spot honoured); the platform's
// pointing hand when the file is missing or not a cursor.
QCursor LoadHandCursor();

// Gives a clickable control the hand cursor, read from "Hand.cur" at every call. The label
// form used by the name pickers underlines the label's text first.
void SetHandCursor(QWidget* control, bool underline = false);

// Opens a mail to the support address of the settings; nothing is reported when the desktop
// has no mail program.
void MailLabel(QWidget* owner);

// The close control of a window: closes it (its unload handler runs first).
void MainScreenLabel(gaon::Form* window);

// The print preview of the page a viewer shows; every failure is ignored.
void PrintPreviewLabel(gaon::WebBrowser* browser);

// The closing animation of the viewers: the window narrows to its vertical centre line over
// 34 frames 11 ms apart.
void UnloadAnimation(QWidget* window);

}  // namespace gaon::frame
