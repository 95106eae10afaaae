/*
 * Gives a window its menu strip and routes picks to a virtual handler. CreateMenuStrip must run
 * before PlayMenuStrip, which otherwise does nothing.
 */
#include "menu_strip_form.h"

#include "menu_dispatch.h"
#include "platform/geometry.h"
#include "platform/paths.h"

namespace gaon::frame {

MenuStripForm::MenuStripForm(const QString& formName) : gaon::Form(formName) {}

void MenuStripForm::CreateMenuStrip(QWidget* parent, int left, int top, int width, int height) {
    Flash1 = new ShockwaveFlash(parent);
    gaon::PlaceTw(Flash1, left, top, width, height);
    // Although the base method is named here, an override in a derived window is the one that
    // runs.
    connect(Flash1, &ShockwaveFlash::FSCommand, this, &MenuStripForm::OnMenuCommand);
}

void MenuStripForm::PlayMenuStrip() {
    if (!Flash1) return;
    Flash1->setMovie(gaon::ProgramPath(u"\\데이타\\운세화일\\menu_760_80.swf"));
    Flash1->Play();
}

void MenuStripForm::OnMenuCommand(const QString& command, const QString& args) {
    FlashMenuDispatcher(this, command, args);
}

}  // namespace gaon::frame
