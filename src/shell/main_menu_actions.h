#pragma once
// What a hot-spot of a main menu window does when clicked. The main window and the two
// alternative main windows share these actions, so a label and the menu command of the
// same reading always do the same.
#include <QString>

class QWidget;

namespace gaon::shell {

struct MenuLabelAction {
    enum class Kind {
        Launch,        // the launch of a command of the table
        TitleAndShow,  // set the reading title, then show a window
        Show,          // show a window
        MakerSite,     // open the maker's web site
        Mail,          // the mail link
        None,
    };
    Kind kind = Kind::None;
    QString argument;  // the command, or the title
    QString window;    // the window to show
};

namespace MenuLabelActions {
MenuLabelAction Launch(const char16_t* command);
MenuLabelAction TitleAndShow(const char16_t* title, const char16_t* window);
MenuLabelAction Show(const char16_t* window);
MenuLabelAction MakerSite();
MenuLabelAction Mail();
MenuLabelAction None();
}  // namespace MenuLabelActions

void RunMenuLabelAction(const MenuLabelAction& action, QWidget* owner);

// Opens an address in the user's web browser; an address that is not a web address, or a
// desktop without a browser, is reported instead.
void OpenInBrowser(const QString& address);

}  // namespace gaon::shell
