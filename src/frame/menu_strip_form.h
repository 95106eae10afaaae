#pragma once
// A window that carries the menu strip: its load starts the strip, and a pick goes to the
// window's dispatch of menu commands.
#include "menu_strip.h"
#include "platform/forms.h"

namespace gaon::frame {

class MenuStripForm : public gaon::Form {
    Q_OBJECT
public:
    explicit MenuStripForm(const QString& formName);

    ShockwaveFlash* Flash1 = nullptr;

protected:
    // Creates the strip `Flash1` inside `parent` at a place given in twips.
    void CreateMenuStrip(QWidget* parent, int left, int top, int width, int height);
    // The movie of the program folder, then Play (every load of a window with a strip).
    void PlayMenuStrip();
    // The dispatch of a pick; the main windows dispatch by name instead.
    virtual void OnMenuCommand(const QString& command, const QString& args);
};

}  // namespace gaon::frame
