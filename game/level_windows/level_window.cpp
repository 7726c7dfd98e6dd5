#include "level_windows/level_window.h"

#include "level/level_context.h"
#include "shell/node_fx.h"
#include "z_cursor.h"
#include "z_sound.h"

namespace level_windows {

namespace {
// The sound's own default fade.
constexpr int kDefaultFade = -1000;
}  // namespace

void markOpened(LevelWindow& w) {
    w.appearing = true;
    w.closing = false;
    w.appearStep = 0;
    zest::setCursor("cursor_menu");
    w.savedModal = shell::modalFlag();
    shell::modalFlag() = true;
}

void pauseLevel() { level::levelContext().levelPaused = true; }

void playOpenSound() { zest::playSound("win_normal_app", kDefaultFade); }

void stepAppear(LevelWindow& w, bool twoStep) {
    if (!w.appearing || !shell::isNodeFxFinished(w.window)) return;
    if (twoStep && w.appearStep == 0) {
        w.appearStep = 1;
        if (w.window) w.window->setFx("win_app_scrool2");
        return;
    }
    w.appearing = false;
}

bool closeEffectEnded(LevelWindow& w) {
    if (!w.closing || !shell::isNodeFxFinished(w.window)) return false;
    w.closing = false;
    return true;
}

void startClose(LevelWindow& w, const std::string& closeFx) {
    w.closing = true;
    if (w.window) w.window->setFx(closeFx);
    if (w.shadow) w.shadow->setFx("windows_shadow_disappear_normal");
    zest::playSound("win_normal_dis", kDefaultFade);
}

void restoreLevel(const LevelWindow& w) {
    shell::modalFlag() = w.savedModal;
    level::levelContext().levelPaused = false;
}

void closeNow(LevelWindow& w) {
    restoreLevel(w);
    shell::closeWindow(w.id);
}

void draw(const LevelWindow& w) {
    if (!w.savedModal && w.shadow) zest::drawNode(w.shadow);
    if (w.window) zest::drawNode(w.window);
}

}  // namespace level_windows
