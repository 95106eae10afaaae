/*
 * Turns a menu label's click into its effect. The small builder functions pack a kind and its
 * texts into a MenuLabelAction, which a window keeps until the click and then gives to
 * RunMenuLabelAction. Web addresses end in OpenInBrowser, which reports its own failures, so
 * callers get no result back.
 */
#include "main_menu_actions.h"

#include "frame/reading_launcher.h"
#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "platform/forms.h"
#include "platform/seams.h"
#include "platform/settings.h"
#include "promotion.h"

namespace gaon::shell {

using namespace gaon::frame;

namespace MenuLabelActions {
using K = MenuLabelAction::Kind;
MenuLabelAction Launch(const char16_t* command) { return {K::Launch, QString::fromUtf16(command), {}}; }
MenuLabelAction TitleAndShow(const char16_t* title, const char16_t* window) {
    return {K::TitleAndShow, QString::fromUtf16(title), QString::fromUtf16(window)};
}
MenuLabelAction Show(const char16_t* window) { return {K::Show, {}, QString::fromUtf16(window)}; }
MenuLabelAction MakerSite() { return {K::MakerSite, {}, {}}; }
MenuLabelAction Mail() { return {K::Mail, {}, {}}; }
MenuLabelAction None() { return {K::None, {}, {}}; }
}  // namespace MenuLabelActions

void RunMenuLabelAction(const MenuLabelAction& action, QWidget* owner) {
    using K = MenuLabelAction::Kind;
    switch (action.kind) {
    case K::Launch: LaunchCommand(action.argument); return;
    case K::TitleAndShow:
        // Set before the window is shown, so the title is already there while it loads. The plain
        // Show kind leaves the previous title standing.
        Mod운세변수::CurrentReading.ReadingTitle = action.argument;
        gaon::Forms::Show(action.window);
        return;
    case K::Show: gaon::Forms::Show(action.window); return;
    case K::MakerSite: OpenInBrowser(gaon::LoadSettings().makerSiteAddress); return;
    // The only kind that uses owner.
    case K::Mail: MailLabel(owner); return;
    case K::None: return;
    }
}

void OpenInBrowser(const QString& address) {
    // The text is checked before the desktop is asked to open anything; the message quotes the
    // address as it was given, not the parsed form.
    const QUrl url = promotion::WebAddress(address);
    if (!url.isValid()) {
        gaon::MsgBox(QStringLiteral("사이트 주소가 올바르지 않습니다.\n(%1)").arg(address), gaon::MsgIcon::Critical,
                     QStringLiteral("[경고] 사이트 주소 에러"));
        return;
    }
    if (!gaon::OpenExternal(url))
        gaon::MsgBox(QStringLiteral("웹 브라우저를 열 수 없습니다."), gaon::MsgIcon::Critical,
                     QStringLiteral("[경고] 웹 브라우저 에러"));
}

}  // namespace gaon::shell
