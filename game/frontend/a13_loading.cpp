/*
 * Runs the start-up screen as a chain of phases held in flags: logos, loading, then the press
 * prompt. Opening builds the nodes, chooses the first phase and asks for the fade-in. After that
 * the update handler reads the continue key, the frame handler advances the current phase and the
 * render handler draws it. Input and progress stand still while a transition runs, but drawing
 * goes on. The load step and the transitions work on the same state through the references
 * returned by loadingProgress(), logoPhase() and loadingPhase().
 */
#include "frontend/a13_loading.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_config.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_lua.h"
#include "z_readers.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace frontend {
namespace A13_LOADING {

namespace {

const shell::WindowId kId = shell::WindowId::A13_LOADING;
const int kGroup = 13;
const int kLogoGroup = 9999;
const char* const kTable = "a13_intro";
// The intro comics are skipped once the player has skipped them this often.
const int kIntroSkipsToMiss = 3;
const float kOwnPosition = zest::Fx::kDescriptorPos;

shell::ModuleState<State> g_state;

struct StartupProgress {
    int percent = 0;
};
shell::ModuleState<StartupProgress> g_progress;
// Set once at start-up and kept over game resets.
LoadStep g_loadStep = nullptr;

std::string logoName(const char* format, int i) { return (boost::format(format) % i).str(); }

// logo_1, logo_2, ... up to the first that is not listed (at most five).
int listedLogos() {
    // Counting stops at the first gap: with logo_1, logo_2 and logo_4 listed, the result is 2.
    int count = 0;
    while (count < kMaxLogos &&
           !zest::Lua::descriptorEntry("TEXTURES", logoName("logo_%1%", count + 1)).isNil())
        ++count;
    return count;
}

// A logo's picture is loaded when its turn comes, and the one two back,
// drawn no more, is freed: a full-screen picture each, only the two that
// show over each other are held. False when it does not load (logged), which
// ends the run of logos before it.
bool loadLogo(int i) {
    State& s = *g_state;
    // The index counts from 0 and the names from 1. For i = 2 this loads logo_3, then drops
    // logos[0] and frees logo_1. A failed load returns before anything is freed, so the logos on
    // screen stay.
    if (!zest::loadTexture(logoName("logo_%1%", i + 1))) return false;
    s.logos[i] = shell::createSceneNode(logoName("a13_logo_%1%", i + 1));
    if (i >= 2) {
        s.logos[i - 2].reset();
        zest::freeTexture(logoName("logo_%1%", i - 1));
    }
    return true;
}

// The loading screen's pictures and texts, made when the bar first shows:
// the logos before it need none of them, and are freed then.
void createLoadingNodes() {
    State& s = *g_state;
    // The back node marks the set as built, so the frame and render code can call this each time
    // at no cost.
    if (s.back) return;
    leaveLogos();
    zest::loadTextureGroup(kGroup);
    s.back = shell::createSceneNode("a13_back");
    s.fill = shell::getImageNode("a13_loading");
    s.frame = shell::createSceneNode("a13_loading_bar");
    s.end = shell::createSceneNode("a13_loading_end");
    s.loadingText = shell::getTextNode("nt_a13_loading");
    s.pressText = shell::getTextNode("nt_a13_press");
    float x = 0, y = 0, w = 0, h = 0;
    // Measured while the fill still has its full width. renderBar() cuts the rectangle later, so a
    // reading taken then would be too small.
    s.fill->image().textureRect(x, y, w, h);
    s.barWidth = static_cast<int>(w);
    s.barHeight = static_cast<int>(h);
}

void createNodes() {
    State& s = *g_state;
    s.logoCount = listedLogos();
    // If the first logo does not load there is no logo phase, and the loading nodes are made at
    // once.
    if (s.logoCount > 0 && !loadLogo(0)) s.logoCount = 0;
    logoPhase() = s.logoCount > 0;
    if (!logoPhase()) createLoadingNodes();
}

void startLogo() {
    g_state->logoFx.startNamed("a13_logo", kOwnPosition, kOwnPosition, kOwnPosition, kOwnPosition);
}

void frameLogos() {
    State& s = *g_state;
    s.logoFx.update(-1.0f);  // the frame time
    // The last logo's end takes two passes: the first sets logosDone, and the next finds the
    // effect still finished and asks for the transition.
    if (!s.logosDone && s.logoFx.isFinished()) {
        s.logoIndex += 1;
        if (s.logoIndex < s.logoCount && loadLogo(s.logoIndex)) {
            startLogo();
        } else {
            // With three logos listed and the third not loading, the index is 2 here: the count
            // becomes 2 and the index goes back to 1, the last logo that can be drawn.
            s.logoCount = s.logoIndex;
            s.logosDone = true;
            s.logoIndex = s.logoCount - 1;  // the last logo stays on top
        }
    } else if (s.logosDone && s.logoFx.isFinished()) {
        const bool skipIntro = shell::playerProfile().intro_reel_skip >= kIntroSkipsToMiss;
        shell::requestTransition(skipIntro ? shell::TransitionKind::LogosToLoading
                                           : shell::TransitionKind::LogosToIntroComic);
    }
}

void frameLoading() {
    State& s = *g_state;
    createLoadingNodes();
    if (g_loadStep) g_loadStep();
    // Only exactly 110 ends the loading, so the load step has to land on that value. Progress then
    // goes back to 100, the full bar.
    if (loadingProgress() != 110) return;
    loadingProgress() = 100;
    loadingPhase() = false;
    s.pressPhase = true;
    zest::playSound("mapresult_block_app", zest::kDefaultFade);
    for (const zest::NodePtr& n : {zest::NodePtr(s.fill), zest::NodePtr(s.loadingText), s.frame})
        n->setFx("a13_loading_dis");
    s.pressText->setFx("a13_press_app");
}

void framePress() {
    State& s = *g_state;
    s.pressElapsed += zest::getFrameDeltaMs();
    if (s.pressElapsed > shell::configValue(kTable, "time_go").toInt()) {
        // The count starts over, so the request is not repeated on the next frame.
        s.pressElapsed = 0;
        shell::requestTransition(shell::TransitionKind::LoadingToMainMenu);
    }
}

void renderLogos() {
    State& s = *g_state;
    if (s.logoIndex > 0) zest::drawNode(s.logos[s.logoIndex - 1]);
    const zest::NodePtr& top = s.logos[s.logoIndex];
    if (!top) return;
    // The logo on top takes the effect's colour over the one before it. The first has none beneath
    // it and keeps its node's own colour.
    if (s.logoIndex > 0) top->setColor(s.logoFx.getColor());
    zest::drawNode(top);
}

void renderBar() {
    State& s = *g_state;
    createLoadingNodes();
    zest::drawNode(s.back);
    zest::drawNode(s.frame);
    s.fillWidth = 0;
    if (loadingPhase()) {
        // Progress can stand at 110, which counts as 100 here. A picture 400 wide at 45 percent
        // gives a width of 180.
        const int p = std::clamp(loadingProgress(), 0, 100);
        const int w = std::min(s.barWidth * p / 100, s.barWidth);
        // Below one pixel neither the fill nor its end piece is drawn, and fillWidth stays 0.
        if (w >= 1) {
            float x = 0, y = 0, oldW = 0, oldH = 0;
            s.fill->image().textureRect(x, y, oldW, oldH);
            // The corner is put back as it was read, so only the width follows the progress.
            s.fill->image().setTextureRect(x, y, static_cast<float>(w),
                                           static_cast<float>(s.barHeight), true);
            zest::drawNode(s.fill);
            const zest::PointF at =
                zest::luaToVector(shell::configValue(kTable, "loading_end_pos"));
            // The configured place is that of an empty bar: with x at 100 and a fill of 180, the
            // end piece stands at 280.
            s.end->setPosition(at.x + static_cast<float>(w), at.y, false);
            zest::drawNode(s.end);
            s.fillWidth = w;
        }
        zest::drawNode(s.loadingText);
    } else if (s.pressPhase) {
        // The fill keeps the width it was last given while loading. It and the loading text are
        // still drawn so that the effects set on them can play.
        zest::drawNode(s.fill);
        zest::drawNode(s.loadingText);
        zest::drawNode(s.pressText);
    } else {
        zest::drawNode(s.loadingText);
    }
}

}  // namespace

bool open() {
    State& s = *g_state;
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    // Must run before the loading phase is set, because it decides whether there is a logo phase.
    createNodes();
    // Without a logo the loading starts at once.
    loadingPhase() = !logoPhase();
    s.pressPhase = false;
    s.pressElapsed = 0;
    loadingProgress() = 0;
    s.logosDone = false;
    s.logoIndex = 0;
    s.fillWidth = 0;
    startLogo();
    shell::requestTransition(logoPhase() ? shell::TransitionKind::FadeInLogos
                                         : shell::TransitionKind::FadeInLoading);
    return true;
}

bool update() {
    if (shell::isTransitionRunning()) return true;
    State& s = *g_state;
    if (logoPhase() && !s.logosDone) {
        // The rest of the logo runs at its own speed, without its hold.
        if (shell::keyContinue.isReleased()) s.logoFx.setPause(1.0f, 0.0f);
    } else if (s.pressPhase && shell::keyContinue.isReleased()) {
        zest::playSound("menu_up", zest::kDefaultFade);
        shell::requestTransition(shell::TransitionKind::LoadingToMainMenu);
    }
    return true;
}

bool frame() {
    if (shell::isTransitionRunning()) return true;
    // The logo phase is tested first, here and in render(). Whoever starts the loading must clear
    // that flag as well as set the loading one.
    if (logoPhase())
        frameLogos();
    else if (loadingPhase())
        frameLoading();
    else if (g_state->pressPhase)
        framePress();
    return true;
}

bool render() {
    // There is no test for a transition here, so the screen stays drawn during a fade.
    if (logoPhase())
        renderLogos();
    else
        renderBar();
    return true;
}

void leaveLogos() {
    State& s = *g_state;
    // The nodes let go of their pictures before the texture group is freed.
    for (zest::NodePtr& logo : s.logos) logo.reset();
    zest::freeTextureGroup(kLogoGroup);
}

void closeNow() {
    zest::freeTextureGroup(kGroup);
    zest::freeTextureGroup(kLogoGroup);
    zest::clearScene();
    zest::clearCursors();
    zest::setCursor("cursor_menu");
    shell::closeWindow(kId);
}

const State& state() { return *g_state; }
bool& logoPhase() { return g_state->logoPhase; }
bool& loadingPhase() { return g_state->loadingPhase; }
int& loadingProgress() { return g_progress->percent; }
void setStartupLoadStep(LoadStep step) { g_loadStep = step; }

}  // namespace A13_LOADING
}  // namespace frontend
