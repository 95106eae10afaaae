/*
 * Turns the browser engine's sandbox off through the process environment when the effective user
 * id, real or from the replaceable hook, is 0. The decision rests on that id and two environment
 * variables.
 */
#include "engine_sandbox.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace gaon {
namespace {

EffectiveUserSeam& UserHook() {
    static EffectiveUserSeam s;
    return s;
}

// The engine takes the variable as set whatever its value.
bool SandboxAlreadyOff() {
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return true;
    return qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
}

}  // namespace

bool TurnEngineSandboxOffForRoot(std::FILE* notices) {
    const uid_t user = UserHook() ? UserHook()() : geteuid();
    // A second call returns false and prints nothing, because the variable set below then counts
    // as already off.
    if (user != 0 || SandboxAlreadyOff()) return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (notices) {
        std::fputs("가온별빛: root 사용자로 실행되어 브라우저 엔진의 샌드박스를 끄고 시작합니다.\n", notices);
        std::fflush(notices);
    }
    return true;
}

void SetEffectiveUserSeam(EffectiveUserSeam seam) { UserHook() = std::move(seam); }

}  // namespace gaon
