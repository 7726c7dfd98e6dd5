/*
 * Shows one tip window at a time, with its mentor, content, optional extra picture and arrows, all
 * described by the a8_tips config. A8_TIPS::open() fills the shared state g, builds the nodes and
 * holds the level; the dialog's steps then read input, advance time and draw the arrows until
 * beginClose() starts the closing and onClosed() gives the level back. The nodes have to be built
 * before the arrows, because placing the arrows also places the window. The id and nodes in g
 * outlive the closing, so whether a tip is showing also depends on the window being open.
 */
#include "level_windows/a8_tips.h"

#include <boost/format.hpp>

#include "field/chain_input.h"
#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/timer_panel.h"
#include "level_windows/level_window_hooks.h"
#include "level_windows/tip_manager.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/trophy_ids.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_input.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_sound.h"
#include "z_texture.h"

namespace level_windows {

namespace {

using zest::Lua::StackValue;

// onClosed() frees the textures of this group.
constexpr int kTextureGroup = 8;
// The screen the arrow directions divide.
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
// The tip that stays up until the player has built something: a click
// elsewhere on the map must not close it.
const char* const kBuildReminder = "TIP_M_BUILD_REMINDER";

// Direction d uses entry d - 1, so the order is tied to tipArrowDirection(): 1 to 3 are the left
// third from top to bottom, 4 to 6 the right third, 7 and 8 the upper and lower part of the
// middle.
const char* const kArrowNodes[] = {"a8_arrow_lu", "a8_arrow_l",  "a8_arrow_ld", "a8_arrow_ru",
                                   "a8_arrow_r",  "a8_arrow_rd", "a8_arrow_u",  "a8_arrow_d"};

// An arrow is not a child of the tip window: its position is on the screen, renderArrows() draws
// it, and it needs its own appear and disappear effects.
struct Arrow {
    zest::NodePtr node;
    float x = 0, y = 0;
    std::string name;
};

// The open tip and everything the window made for it. The nodes stay after
// closing until the next open replaces them.
void update();
void frame();
void renderArrows();
void onClosed();
// A tip stands beside the screen's dialogs: it is not modal and has no
// shadow; it closes silently.
shell::Dialog tipDialog() {
    // The steps are declared ahead of this function because TipWindow calls it to initialise its
    // dialog member.
    shell::Dialog d(shell::WindowId::A8_TIPS);
    d.modal = false;
    d.openSound = "tip";
    d.closeFx = "win_tip_dis";
    d.closeSound = "";
    d.steps.update = update;
    d.steps.frame = frame;
    d.steps.render = renderArrows;
    d.steps.closed = onClosed;
    return d;
}
struct TipWindow {
    shell::Dialog dialog = tipDialog();
    // Keeps the last tip's id after closing; -1 only until the first open.
    int id = -1;
    std::string key;
    bool showAlways = false;
    // 0 lets the player close the tip by button, Escape or click. With any other value there is no
    // ok button and update() reads no input, so a call to A8_TIPS::beginClose() has to close it.
    int closeMode = 0;
    // extraTemplate is not shown itself: extraContainer holds extraCopy, a copy of it, and
    // restartExtra() replaces that copy.
    zest::NodePtr mentor, content, extraTemplate, extraContainer, extraCopy;
    std::string extraFx;
    bool hasExtraFx = false;
    zest::Gui::ButtonPtr ok;
    Arrow arrows[kMaxTipArrows];
    int arrowCount = 0;
    // 1 to 8 for a tip that points at a target, 0 for the other arrow modes.
    int direction = 0;
    float x = 0, y = 0;
    // Milliseconds since the opening, compared with clickMs before a click counts.
    int shownMs = 0;
    bool closeByClick = false;
    int clickMs = 0;
    bool clickPressed = false;
    shell::InputAction press, release;
};
shell::ModuleState<TipWindow> g;

zest::PointF pointAt(const StackValue& list, int index) {
    return shell::pointOf(shell::field(list, index));
}

std::string stringOf(const StackValue& value) { return zest::luaToString(value); }

// Does not check for room: the caller keeps the count within kMaxTipArrows.
void addArrow(const std::string& name, float x, float y) {
    Arrow& a = g->arrows[g->arrowCount++];
    a.name = name;
    a.x = x;
    a.y = y;
    a.node = shell::createSceneNode(name);
    a.node->setPosition(x, y, true);
}

// Needs the window that buildNodes() creates.
void placeWindow(float x, float y) {
    g->x = x;
    g->y = y;
    g->dialog.window->setPosition(x, y, true);
}

// The window's place and its arrows, by the tip's arrow mode. A mode the
// content does not know shows the tip like mode 0.
void buildArrows(const StackValue& tip, const StackValue& design, bool withTarget, float x,
                 float y) {
    // Arrows of an earlier tip may stay in their slots; the count alone decides which ones are
    // drawn and animated.
    g->arrowCount = 0;
    g->direction = 0;
    const StackValue positions = shell::field(tip, "pos_arrows");
    const zest::PointF win = shell::pointOf(shell::field(tip, "pos_win"));
    const int mode = shell::field(tip, "arrow_mode").toInt();
    if (mode == TipArrowToTarget) {
        // A target given by the caller wins over the first position in the config.
        zest::PointF target = withTarget ? zest::PointF{x, y} : pointAt(positions, 1);
        g->direction = tipArrowDirection(static_cast<int>(target.x), static_cast<int>(target.y));
        // The offset from the target to the window, one entry per direction. A target at (100,
        // 100) gives direction 1; if that entry were (200, 150), the window would stand at (300,
        // 250) and the arrow on the target itself.
        const zest::PointF d = pointAt(shell::field(design, "arrow_dpos"), g->direction);
        placeWindow(target.x + d.x, target.y + d.y);
        addArrow(tipArrowNode(g->direction), target.x, target.y);
    } else if (mode == TipArrowsFixed) {
        int count = positions.isTable() ? positions.length() : 0;
        // The arrows live in a fixed array, so a longer list has to be cut before addArrow()
        // writes to it.
        if (count > kMaxTipArrows) {
            ZLOGF(zest::kLogWarning,
                  boost::format("tip [%1%] lists %2% arrows; the first %3% are shown") % g->key %
                      count % kMaxTipArrows);
            count = kMaxTipArrows;
        }
        const StackValue names = shell::field(tip, "arrow_node");
        for (int i = 1; i <= count; ++i) {
            const zest::PointF p = pointAt(positions, i);
            addArrow(stringOf(shell::field(names, i)), p.x, p.y);
        }
        placeWindow(win.x, win.y);
    } else {
        placeWindow(win.x, win.y);
    }
    for (int i = 0; i < g->arrowCount; ++i) g->arrows[i].node->setFx("a8_arrow_app");
}

// A fresh copy of the extra picture in its container, which plays the
// extra effect once more.
void restartExtra() {
    // On the first call for a tip there is no copy yet, because buildNodes() has cleared it; a
    // copy left from an earlier tip would be taken out of a container it was never in.
    if (g->extraCopy) g->extraContainer->removeChild(g->extraCopy, false);
    g->extraCopy = g->extraTemplate->copy(true);
    g->extraContainer->addChild(g->extraCopy, false);
    if (g->hasExtraFx) g->extraContainer->setFx(g->extraFx);
}

// Creates the window and its children in the order mentor, extra picture, content; bindOk() adds
// the button after them.
void buildNodes(const StackValue& tip, const StackValue& design) {
    g->mentor = shell::createSceneNode(stringOf(shell::field(tip, "mentor_node")));
    const zest::PointF m = shell::pointOf(shell::field(design, "mentor_pos"));
    g->mentor->setPosition(m.x, m.y, true);
    g->dialog.window = shell::createSceneNode(stringOf(shell::field(design, "win_node")));
    g->dialog.window->addChild(g->mentor, false);

    // add_node is a pair: the picture's node name and the name of the effect that repeats on it.
    // An empty node name means no extra picture.
    const StackValue extra = shell::field(tip, "add_node");
    const std::string extraNode = stringOf(shell::field(extra, 1));
    g->extraFx = stringOf(shell::field(extra, 2));
    // True only when there is a picture as well, so frame() can use extraContainer without
    // checking it for null.
    g->hasExtraFx = !extraNode.empty() && !g->extraFx.empty();
    g->extraTemplate.reset();
    g->extraContainer.reset();
    g->extraCopy.reset();
    if (!extraNode.empty()) {
        g->extraTemplate = shell::createSceneNode(extraNode);
        g->extraContainer = shell::createSceneNode("empty");
        restartExtra();
        g->dialog.window->addChild(g->extraContainer, false);
    }

    g->content = shell::createSceneNode(stringOf(shell::field(tip, "data_node")));
    g->dialog.window->addChild(g->content, false);
}

// Reads closeMode and adds to the window, so open() calls it after both are set. The button of an
// earlier tip is dropped first, which leaves ok null for tips the player cannot close.
void bindOk(const StackValue& design) {
    g->ok.reset();
    if (g->closeMode != 0) return;
    g->ok = shell::getButton(stringOf(shell::field(design, "button_ok")));
    // A missing button has been logged; Escape and the click still close.
    if (!g->ok) return;
    g->ok->setClickCallback([](zest::Gui::Button*) { A8_TIPS::beginClose(); });
    g->dialog.window->addChild(g->ok, false);
}

// The level behind the tip: the chain being drawn (or, in bonus levels, the
// lifted elements) goes back, and the clock stands.
void holdLevel() {
    // The field is touched only while the level screen is open; the clock is stopped in either
    // case.
    if (shell::isWindowOpen(shell::WindowId::LEVEL_SCREEN)) {
        if (level::levelContext().levelModeName == "bonus")
            field::resetFlaggedSprites();
        else
            field::clearChainSelection();
    }
    level::G_INT_TIMER::panel().clockPaused = true;
}

// Undoes what open() held. Unless the tip is marked to be shown always, its flag in the player's
// profile is cleared; the id check keeps -1 from being used as an index there.
void onClosed() {
    zest::freeTextureGroup(kTextureGroup);
    if (!g->showAlways && isTipId(g->id)) shell::playerProfile().is_tip[g->id] = false;
    // With the message window still open, the city's input stays as it is.
    if (!shell::isWindowOpen(shell::WindowId::A40_MESSAGE)) setCityInput(true);
    level::G_INT_TIMER::panel().clockPaused = false;
    if (g->id == TipPlayer)
        level::LevelTrophies::check(shell::TrophyId::WallPlayerTip, shell::TrophyContext::HeroWall);
}

// A click anywhere, pressed after the click time and released: closes the
// tips that allow it.
bool clickedAnywhere() {
    // Neither press nor release is read until shownMs has passed clickMs: with a click time of
    // 500, a call at 500 ms still returns false and one at 501 looks at the button. clickPressed
    // keeps the press over the frames until the release.
    if (!g->closeByClick || g->key == kBuildReminder || g->shownMs <= g->clickMs) return false;
    if (g->press.isPressed()) g->clickPressed = true;
    return g->clickPressed && g->release.isReleased();
}

void update() {
    if (!shell::takesInput(g->dialog) || g->closeMode != 0) return;
    if (shell::keyEscape.isReleased()) {
        A8_TIPS::beginClose();
        return;
    }
    if (g->ok) g->ok->processInput();
    // The ok button's callback may have begun the closing just above, so the same click is not
    // looked at again.
    if (!g->dialog.closing && clickedAnywhere()) A8_TIPS::beginClose();
}

void frame() {
    // When stepDialog() returns true the rest of the frame is skipped, so neither the time nor the
    // extra effect advances.
    if (shell::stepDialog(g->dialog)) return;
    g->shownMs += zest::getFrameDeltaMs();
    // Repeats the effect for as long as the tip is up: each time it finishes, a new copy goes into
    // the container and the effect is set again.
    if (g->hasExtraFx && shell::isNodeFxFinished(g->extraContainer)) {
        g->dialog.window->removeChild(g->extraContainer, false);
        restartExtra();
        g->dialog.window->addChild(g->extraContainer, false);
    }
}

void renderArrows() {
    for (int i = 0; i < g->arrowCount; ++i) zest::drawNode(g->arrows[i].node);
}

}  // namespace

// Splits the screen into thirds with whole-number borders: x at 341 and 682, y at 256 and 512. The
// point (700, 600) gives 6. The middle column has two parts divided at y = 334, so (500, 100)
// gives 7. Points off the screen fall into the nearest outer part, and the result is always 1 to
// 8.
int tipArrowDirection(int x, int y) {
    const int third = kScreenW / 3, twoThirds = 2 * (kScreenW / 3);
    const int rowThird = kScreenH / 3, rowTwoThirds = 2 * (kScreenH / 3);
    int direction = 0;
    if (x < third)
        direction = y < rowThird ? 1 : y < rowTwoThirds ? 2 : 3;
    else if (x >= twoThirds)
        direction = y < rowThird ? 4 : y < rowTwoThirds ? 5 : 6;
    else
        direction = y < kScreenH / 2 - 50 ? 7 : 8;
    // About the middle of the screen the window would cover its own target.
    const bool left = x >= 340 && x < 512, right = x >= 512 && x < 684;
    // These bands reach 30 pixels above and below the middle line and replace the result from the
    // thirds. The point (400, 370) would be 8, but lies left and above the middle and becomes 1;
    // at y = 400 it becomes 3.
    const bool upper = y >= 354 && y < 384, lower = y >= 384 && y < 414;
    if (left && upper) direction = 1;
    if (right && upper) direction = 4;
    if (left && lower) direction = 3;
    if (right && lower) direction = 6;
    return direction;
}

// A direction outside 1 to 8 gives an empty name instead of reading past the list.
std::string tipArrowNode(int direction) {
    return direction >= 1 && direction <= 8 ? kArrowNodes[direction - 1] : std::string();
}

void A8_TIPS::open(int id, bool withTarget, float x, float y) {
    // An unknown id changes nothing, not even a tip that is already open.
    if (!isTipId(id)) return;
    shell::openDialog(g->dialog);
    // Starts from empty actions, so that opening again does not add the mouse button to the old
    // ones.
    g->press = shell::InputAction();
    g->release = shell::InputAction();
    g->press.addKey(zest::kLeftButton);
    g->release.addKey(zest::kLeftButton);
    g->id = id;
    g->clickPressed = false;
    // Set before the nodes are built: it selects the tip's config and names the tip in the arrow
    // warning.
    g->key = TipManager::tipName(id);

    const StackValue tips = shell::configTable("a8_tips");
    const StackValue tip = shell::field(tips, g->key.c_str());
    g->showAlways = shell::field(tip, "is_show_always").toBool();
    g->closeMode = shell::field(tip, "close_mode").toInt();
    const StackValue common = shell::field(tips, "common");
    const StackValue design =
        shell::field(shell::field(common, "win"), stringOf(shell::field(tip, "win_name")).c_str());

    // This order is needed: buildArrows() moves the window that buildNodes() has just made.
    buildNodes(tip, design);
    buildArrows(tip, design, withTarget, x, y);
    g->closeByClick = shell::field(common, "is_close_by_click").toBool();
    g->clickMs = shell::field(common, "close_by_click_time").toInt();
    g->shownMs = 0;
    bindOk(design);

    shell::markOpened(g->dialog);
    // onClosed() turns the input on again and restarts the clock that holdLevel() stops.
    setCityInput(false);
    holdLevel();
}

void A8_TIPS::beginClose() {
    // A second call during the closing must not start the effects over.
    if (g->dialog.closing) return;
    shell::beginClose(g->dialog);
    for (int i = 0; i < g->arrowCount; ++i) g->arrows[i].node->setFx("a8_arrow_dis");
}

const shell::Dialog& A8_TIPS::dialog() { return g->dialog; }
int A8_TIPS::shownTip() { return g->id; }
int A8_TIPS::arrowCount() { return g->arrowCount; }
int A8_TIPS::arrowDirection() { return g->direction; }
// Counts from 0, unlike the lists in the config; an index outside the shown arrows gives a null
// node.
zest::NodePtr A8_TIPS::arrow(int index) {
    return index >= 0 && index < g->arrowCount ? g->arrows[index].node : zest::NodePtr();
}
zest::NodePtr A8_TIPS::extraContainer() { return g->extraContainer; }
zest::Gui::ButtonPtr A8_TIPS::okButton() { return g->ok; }

void showTip(int id) { A8_TIPS::open(id, false, 0, 0); }
// The point matters only for a tip whose arrow mode points at a target; the other modes take their
// places from the config.
void showTipAt(int id, float x, float y) { A8_TIPS::open(id, true, x, y); }

bool isTipWindowOpen() { return shell::isWindowOpen(shell::WindowId::A8_TIPS); }

// The id alone is not enough, because it stays set after the tip has closed.
bool isTipShowing(int id) { return isTipId(id) && isTipWindowOpen() && g->id == id; }

}  // namespace level_windows
