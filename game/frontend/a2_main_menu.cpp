/*
 * Builds the main menu, runs its input and sends each button's click on to a window or a scene
 * transition. `open` registers the handlers, then `build` creates the nodes, binds the clicks and
 * hangs the nodes on the panels. Everything works on the shared `g_menu`, where panels and buttons
 * are matched to their effects and callbacks by index alone. While nothing covers the menu,
 * `update` handles Escape, the player line, the city's mouse input and the buttons, in that order.
 * `startPlay` picks the way into the game from the player list and the profile.
 */
#include "frontend/a2_main_menu.h"

#include <boost/format.hpp>
#include <string>
#include <vector>

#include "city/city_scene.h"
#include "city_windows/a31_view.h"
#include "frontend/a10_exit.h"
#include "frontend/a11_confirm.h"
#include "frontend/a15_continue.h"
#include "frontend/a20_difficulty.h"
#include "frontend/a5_options.h"
#include "frontend/a9_player_list.h"
#include "shell/dialog.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_config.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_cursor.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace frontend {

namespace A2_MAIN_MENU {

namespace {

const shell::WindowId kId = shell::WindowId::A2_MAIN_MENU;
const int kGroup = 2;
const char* const kTable = "a2_mainmenu";
// The order is shared: `build` fills the panels by number, `setPanelFx` pairs them with its
// suffixes, and `panel` hands them out by the same index. Move a name and all three must follow.
const char* const kPanelNames[] = {"a2_main", "a2_player", "a2_exit", "a2_view", "a2_logo"};
constexpr int kPanels = kPanelCount;
// The buttons in the order they take input.
const char* const kButtonNames[] = {"a2_player", "a2_play", "a2_options", "a2_treasures",
                                    "a2_heroes", "a2_exit", "a2_view"};
// Sizes both `kButtonNames` and the callbacks in `bindButtons`, so a new button needs an entry in
// each, at the same index.
constexpr int kButtons = 7;

struct Menu {
    zest::NodePtr panels[kPanels];
    zest::Gui::ButtonPtr buttons[kButtons];
    zest::TextNodePtr playerLine;
    // Never hung on a panel itself; `renewHighlight` copies it, so each copy starts from an
    // unplayed original.
    zest::NodePtr highlightTemplate;
    // Keeps the highlight's place among the main panel's children, between the Play button and the
    // gem, while the copy inside it is swapped.
    zest::NodePtr highlightHolder;
    shell::CountdownTimer blinkTimer;
    // True while this menu has the city's input switched off, so that the switch is thrown only
    // when the mouse crosses the menu's edge.
    bool mapInputHeld = false;
};
shell::ModuleState<Menu> g_menu;

// Finds the button through `g_menu->buttons`, so `bindButtons` must have run first; a name with no
// button adds nothing.
void addButton(const zest::NodePtr& parent, const char* name) {
    if (const zest::Gui::ButtonPtr b = button(name)) parent->addChild(b, false);
}

void addNode(const zest::NodePtr& parent, const std::string& name) {
    parent->addChild(shell::createSceneNode(name), false);
}

// Counts from 1 up to and including `count`: "a2_main_cloud_%1%" with 3 adds a2_main_cloud_1,
// a2_main_cloud_2 and a2_main_cloud_3.
void addNumbered(const zest::NodePtr& parent, const char* format, int count) {
    for (int i = 1; i <= count; ++i) addNode(parent, (boost::format(format) % i).str());
}

// Callbacks pair with `kButtonNames` by index: index 1 is "a2_play" and gets `onPlay`.
void bindButtons() {
    void (*const callbacks[kButtons])() = {onPlayer, onPlay, onOptions, onTreasures,
                                           onHeroes, onExit, onView};
    for (int i = 0; i < kButtons; ++i) {
        // A missing button has been logged by the lookup; the others work.
        g_menu->buttons[i] = shell::getButton(kButtonNames[i]);
        if (!g_menu->buttons[i]) continue;
        // The lambda keeps its own copy of the pointer, because the `callbacks` array is gone once
        // this function returns.
        void (*const callback)() = callbacks[i];
        g_menu->buttons[i]->setClickCallback([callback](zest::Gui::Button*) { callback(); });
    }
    // Needs the player line to exist already: `updatePlayerText` returns without a word when it is
    // null, and the line would stay unfilled.
    updatePlayerText();
}

// A new copy of the highlight in the holder, its effect starting anew.
zest::NodePtr renewHighlight() {
    // Emptying the holder first keeps it at one child, which `build` counts on when it asks for
    // child 0.
    g_menu->highlightHolder->removeChildren(false);
    zest::NodePtr copy = g_menu->highlightTemplate->copy(true);
    g_menu->highlightHolder->addChild(copy, false);
    return copy;
}

void build() {
    zest::loadTextureGroup(kGroup);
    for (int i = 0; i < kPanels; ++i) g_menu->panels[i] = shell::createSceneNode(kPanelNames[i]);
    g_menu->playerLine = shell::getTextNode("a2_nt_player");
    g_menu->highlightTemplate = shell::createSceneNode("a2_play_hilight");
    g_menu->highlightHolder = shell::createSceneNode("empty");
    // Starts hidden; the end of `build` shows it only for a profile whose `is_play` is false.
    renewHighlight()->setVisible(false);
    // Has to come before the `addButton` calls below, which would otherwise find no buttons to
    // add.
    bindButtons();

    const zest::NodePtr& main = g_menu->panels[0];
    for (const char* name : {"a2_player", "a2_options", "a2_treasures", "a2_heroes"})
        addButton(main, name);
    addNumbered(main, "a2_main_cloud_med_%1%", 13);
    addNumbered(main, "a2_main_cloud_%1%", 3);
    addNode(main, "a2_main_play_back");
    addButton(main, "a2_play");
    main->addChild(g_menu->highlightHolder, false);
    addNode(main, "a2_main_play_gem");

    const zest::NodePtr& player = g_menu->panels[1];
    addNode(player, "a2_player_cloud_1");
    player->addChild(g_menu->playerLine, false);
    addNumbered(player, "a2_player_cloud_up_%1%", 3);

    addNode(g_menu->panels[2], "a2_menu_cloud_1");
    addButton(g_menu->panels[2], "a2_exit");
    addNumbered(g_menu->panels[2], "a2_exit_cloud_up_%1%", 2);

    addNode(g_menu->panels[3], "a2_view_cloud_1");
    addButton(g_menu->panels[3], "a2_view");
    addNumbered(g_menu->panels[3], "a2_view_cloud_up_%1%", 2);

    if (!shell::playerProfile().is_play) g_menu->highlightHolder->getChild(0)->setVisible(true);
    // The pause between blinks comes from the window's table; `frame` restarts the timer each time
    // it runs out.
    g_menu->blinkTimer.start(shell::configValue(kTable, "play_blink_pause").toInt());
}

// Joins prefix and suffix into one effect name per panel: "a2_show_" and "main" give
// "a2_show_main". The sound plays once for the whole set, and a panel that is null is passed over.
void setPanelFx(const char* prefix, const char* sound) {
    static const char* const kSuffixes[kPanels] = {"main", "player", "exit", "view", "logo"};
    for (int i = 0; i < kPanels; ++i)
        if (g_menu->panels[i]) g_menu->panels[i]->setFx(std::string(prefix) + kSuffixes[i]);
    zest::playSound(sound, zest::kDefaultFade);
}

// A negative `active_num` means no player is chosen. The upper bound is not tested here;
// `updatePlayerText` adds that test before it indexes the names.
bool hasPlayer() { return shell::playerList().active_num >= 0; }

bool mouseOverMenu() {
    return shell::isMouseInArea(kTable, "all_interface", shell::kNoAreaPosition,
                                shell::kNoAreaPosition);
}

// The city behind reacts to the mouse only where the menu is not.
void holdMapInputUnderMenu() {
    // Acts on a change only. When the mouse comes onto the menu the city is disabled once and the
    // flag set; further updates there do nothing; when it leaves, the city is enabled once and the
    // flag cleared.
    const bool overMenu = mouseOverMenu();
    if (overMenu && !g_menu->mapInputHeld) {
        city::M_MAP::disableInput();
        g_menu->mapInputHeld = true;
    } else if (!overMenu && g_menu->mapInputHeld) {
        city::M_MAP::enableInput();
        g_menu->mapInputHeld = false;
    }
}

}  // namespace

// `build` must come before `showPanels`, since `setPanelFx` skips panels that do not exist yet and
// they would never slide in.
bool open(MenuEntrance from) {
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    build();
    if (from != MenuEntrance::Loading)
        zest::switchMusic("music_menu", zest::kDefaultFade, zest::kDefaultFade);
    zest::setCursor("cursor_menu");
    shell::setCovered(kId, false);
    showPanels();
    // With no player to greet, the slide in is replaced at once by the slide out, and the player
    // list opens over the menu.
    if (!hasPlayer()) {
        hidePanels();
        A9_PLAYER_LIST::open(PlayerListOpening::Plain);
    }
    city::M_MAP::enableInput();
    // The flag must match the city's real state. Left true from an earlier visit, it would keep
    // `holdMapInputUnderMenu` from disabling the city when the mouse is on the menu.
    g_menu->mapInputHeld = false;
    return true;
}

void close() {
    closeNow();
    shell::closeWindow(kId);
}

// Leaves the window itself open, which `close` sees to afterwards. The pointers in `g_menu` are
// not reset here; the next `build` replaces them.
void closeNow() {
    zest::freeTextureGroup(kGroup);
    zest::clearScene();
    zest::clearCursors();
    // Set after the cursors are cleared, so that the clearing does not take this one away too.
    zest::setCursor("cursor_menu");
}

bool update() {
    if (shell::isCovered(kId)) return true;
    if (shell::keyEscape.isReleased()) {
        onExit();
        return true;
    }
    if (shell::keyClick.isReleased() &&
        shell::isMouseInArea(kTable, "player", shell::kNoAreaPosition, shell::kNoAreaPosition)) {
        // Returning here keeps the buttons from seeing the same release: "a2_player" is bound to
        // `onPlayer` as well and could open the list twice.
        onPlayer();
        return true;
    }
    holdMapInputUnderMenu();
    for (const zest::Gui::ButtonPtr& b : g_menu->buttons) {
        // A button's click may open a window over the menu: the rest wait.
        if (shell::isCovered(kId) || shell::isTransitionRunning()) break;
        if (b) b->processInput();
    }
    return true;
}

bool frame() {
    // Once `is_play` is set the timer is no longer updated and the highlight is not renewed.
    if (shell::playerProfile().is_play) return true;
    if (g_menu->blinkTimer.update()) {
        g_menu->blinkTimer.restart();
        renewHighlight();
    }
    return true;
}

bool render() {
    for (const zest::NodePtr& p : g_menu->panels)
        if (p) zest::drawNode(p);
    return true;
}

void showPanels() { setPanelFx("a2_show_", "menu_show"); }
void hidePanels() { setPanelFx("a2_hide_", "menu_hide"); }

void updatePlayerText() {
    if (!g_menu->playerLine) return;
    const shell::PlayerList& l = shell::playerList();
    // Only 0 to `kPlayerSlots` - 1 may index the names; anything outside gets the text that
    // invites the player to create one.
    if (!hasPlayer() || l.active_num >= shell::kPlayerSlots) {
        g_menu->playerLine->setText(shell::frontText(kTable, "player_create"));
        return;
    }
    g_menu->playerLine->setText(
        shell::formatWithName(shell::frontText(kTable, "player_change"), l.name[l.active_num]));
}

void startPlay(PlayStep step) {
    if (step == PlayStep::Route) {
        if (!hasPlayer()) {
            hidePanels();
            A9_PLAYER_LIST::open(PlayerListOpening::FromPlay);
        } else if (!shell::playerProfile().is_play) {
            A20_DIFFICULTY::open();
        } else {
            // With `is_play` set, `is_game_win` picks the form: true opens the window for a new
            // lap, false for going on with the game.
            A15_CONTINUE::open(shell::playerProfile().is_game_win ? ContinueForm::NewLap
                                                                  : ContinueForm::Continue);
        }
    } else if (step == PlayStep::Start) {
        // The start can be asked for while the continue window is still up, so that window is
        // closed at once, after the confirm window's own closing step, before the transition is
        // requested.
        if (shell::isWindowOpen(shell::WindowId::A15_CONTINUE)) {
            A11_CONFIRM::onClosed();
            A15_CONTINUE::closeNow();
        }
        shell::requestTransition(shell::TransitionKind::MainMenuToLevel);
    }
}

// The windows opened over the menu below hide its panels first: a window
// that gives the menu back at once then shows them again.
void onPlayer() {
    hidePanels();
    A9_PLAYER_LIST::open(PlayerListOpening::Plain);
}

void onPlay() {
    // Tested before anything else: a game at its ending goes to the final comic, and neither the
    // game mode nor the routing is touched.
    if (shell::playerProfile().is_game_ending) {
        shell::requestTransition(shell::TransitionKind::MainMenuToFinalComic);
        return;
    }
    // Set ahead of the routing, so that the window it opens already finds the mode in place.
    shell::gameOptions().gameMode = 0;
    startPlay(PlayStep::Route);
}

void onOptions() {
    hidePanels();
    frontend::A5_OPTIONS::open();
}

void onTreasures() { shell::requestTransition(shell::TransitionKind::MainMenuToTreasures); }
void onHeroes() { shell::requestTransition(shell::TransitionKind::MainMenuToWall); }
// Unlike the player list, the options and the exit, the view opens without sliding the panels out.
void onView() { city_windows::A31_VIEW::open(city_windows::ViewEntrance::MainMenu); }

void onExit() {
    hidePanels();
    A10_EXIT::open();
}

// An index outside 0 to 4 gives a null pointer, so callers can ask without checking the range.
zest::NodePtr panel(int index) {
    return index >= 0 && index < kPanels ? g_menu->panels[index] : zest::NodePtr();
}
// Compares the text of the names, not the pointers. Null means an unknown name or a button that
// was not found; `addButton` relies on this while the menu is built.
zest::Gui::ButtonPtr button(const char* name) {
    for (int i = 0; i < kButtons; ++i)
        if (std::string(kButtonNames[i]) == name) return g_menu->buttons[i];
    return zest::Gui::ButtonPtr();
}
zest::TextNodePtr playerLine() { return g_menu->playerLine; }
zest::NodePtr highlightHolder() { return g_menu->highlightHolder; }
bool mapInputHeld() { return g_menu->mapInputHeld; }

// Worked out afresh at each call, whereas `mapInputHeld` tells what the last update left behind.
bool holdsPointer() {
    return shell::isWindowOpen(kId) && !shell::isCovered(kId) && mouseOverMenu();
}

}  // namespace A2_MAIN_MENU

}  // namespace frontend
