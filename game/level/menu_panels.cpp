/*
 * Builds and runs three small panels on one pattern: load fills a fresh Panel, render draws its
 * main node with the children attached to it, and show and hide just change the effect on that
 * node. The panels meet in the view panel's interfaceHidden flag: hideHud raises it, the menu
 * panel ignores input while it is up, and the view panel's input lowers it again. Menu and help
 * clicks leave through the level hooks.
 */
#include "level/menu_panels.h"

#include <boost/format.hpp>
#include <string>

#include "field/field_waves.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_sound.h"

namespace level {

namespace {

// GUI[name] as a button with its click, or an empty handle, said once per
// load, with which the panel goes on without that button.
zest::Gui::ButtonPtr buttonWithClick(const char* name, const char* panel,
                                     zest::Gui::ButtonCallback click) {
    zest::Gui::ButtonPtr b = shell::getButton(name);
    if (!b) {
        ZLOGF(
            zest::kLogWarning,
            boost::format("%1% panel: no button [%2%]; the panel works without it") % panel % name);
        return b;
    }
    b->setClickCallback(std::move(click));
    return b;
}

// Skips an empty handle, so the loads can attach a missing button without testing for it.
void addChild(const zest::NodePtr& parent, const zest::NodePtr& child) {
    if (parent && child) parent->addChild(child, false);
}

void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

void draw(bool loaded, const zest::NodePtr& node) {
    if (loaded && node) zest::drawNode(node);
}

}  // namespace

namespace G_INT_MENU {

namespace {
shell::ModuleState<Panel> g_panel;
}  // namespace

Panel& panel() { return *g_panel; }

void load() {
    Panel& p = panel();
    shell::assignFresh(p);
    p.loaded = true;
    p.menuButton = buttonWithClick("g_menu", "menu", [](zest::Gui::Button*) { openInGameMenu(); });
    p.helpButton = buttonWithClick("g_help", "menu", [](zest::Gui::Button*) { openGameHelp(); });
    p.main = zest::createNode("g_int_menu_main");
    p.back = zest::createNode("g_int_menu_back");
    addChild(p.main, p.back);
    addChild(p.main, p.helpButton);
    addChild(p.main, p.menuButton);
}

void input() {
    // The menu panel takes its input before the view panel, so the Escape that brings the
    // interface back still finds the flag set here and does not open the menu as well.
    if (G_INT_VIEW::panel().interfaceHidden) return;
    if (shell::keyEscape.isReleased()) openInGameMenu();
    if (panel().menuButton) panel().menuButton->processInput();
    if (panel().helpButton) panel().helpButton->processInput();
}

void render() { draw(panel().loaded, panel().main); }
void show() { setFx(panel().main, "g_int_menu_show"); }
void hide() { setFx(panel().main, "g_int_menu_hide"); }

// The level:: prefix reaches the hook call of the same name; without it the function would call
// itself without end.
void openInGameMenu() { level::openInGameMenu(); }
void openGameHelp() { level::openGameHelp(); }

}  // namespace G_INT_MENU

namespace G_INT_VIEW {

namespace {
shell::ModuleState<Panel> g_panel;
}  // namespace

Panel& panel() { return *g_panel; }

void load() {
    Panel& p = panel();
    shell::assignFresh(p);
    p.loaded = true;
    p.main = zest::createNode("g_int_view_main");
    p.back = zest::createNode("g_int_view_back");
    p.viewButton = buttonWithClick("g_view", "view", [](zest::Gui::Button*) { hideHud(); });
    addChild(p.main, p.back);
    addChild(p.main, p.viewButton);
    p.left.addKey(zest::kLeftButton);
    p.right.addKey(zest::kRightButton);
}

void input() {
    Panel& p = panel();
    if (panel().interfaceHidden) {
        // Any one of the three releases ends the hidden view; until then the view button gets no
        // input.
        if (!shell::keyEscape.isReleased() && !p.left.isReleased() && !p.right.isReleased()) return;
        G_INTERFACE::showAll();
        field::showField();
        panel().interfaceHidden = false;
        G_INT_TIMER::startClock();
        zest::playSound("g_view_show", zest::kDefaultFade);
        // Leaving here keeps the click that restored the interface from also reaching the view
        // button, which could hide everything again at once.
        return;
    }
    const G_INTERFACE::State& s = G_INTERFACE::state();
    // The view cannot be opened once a win or a failure is requested or while the level is busy.
    // hideHud makes no such test, so this is where the rule is kept.
    if (p.viewButton && !s.winRequested && !s.failureRequested && isLevelIdle())
        p.viewButton->processInput();
}

void hideHud() {
    panel().interfaceHidden = true;
    G_INTERFACE::hideAll();
    field::hideField();
    G_INT_TIMER::stopClock();
    // The covers are hidden along with the rest, but input does not itself show them again when
    // the view ends.
    G_INTERFACE::covers().hideAll();
    zest::playSound("g_view_hide", zest::kDefaultFade);
}

void render() { draw(panel().loaded, panel().main); }
void show() { setFx(panel().main, "g_int_view_show"); }
void hide() { setFx(panel().main, "g_int_view_hide"); }

}  // namespace G_INT_VIEW

namespace G_INT_UP {

namespace {
shell::ModuleState<Panel> g_panel;
}  // namespace

Panel& panel() { return *g_panel; }

// Chapter and level count from 0 and are shown from 1: chapter 0, level 4 and mode med give 1, 5
// and the med_mode title. A mode name not listed here falls back to the normal title.
std::string upText(int chapter, int levelCommon, const std::string& modeName) {
    const char* key = "normal_mode";
    if (modeName == "bonus") key = "bonus_mode";
    if (modeName == "puzzle") key = "puzzle_mode";
    if (modeName == "med") key = "med_mode";

    return shell::formatText(shell::displayText("g_int_common", "up_text"), chapter + 1,
                             levelCommon + 1, shell::displayText("g_int_common", key));
}

void load() {
    Panel& p = panel();
    shell::assignFresh(p);
    p.loaded = true;
    p.main = zest::createNode("g_int_up_main");
    p.back = zest::createNode("g_int_up_back");
    const shell::PlayerProfile& player = shell::playerProfile();
    p.text = shell::getTextNode("nt_g_int_up_text");
    p.text->setText(upText(player.chapter, player.level_common, levelContext().levelModeName));
    zest::Lua::StackValue debug = shell::gameConfigLua().global("debug");
    // The text is set either way, but it and its back are attached, and so drawn, just when the
    // debug value is true. Without a debug table the main node stays without children.
    if (debug.isTable() && debug["gamefield_up_panel"].toBool()) {
        addChild(p.main, p.back);
        addChild(p.main, p.text);
    }
}

void render() { draw(panel().loaded, panel().main); }
void show() { setFx(panel().main, "g_int_up_show"); }
void hide() { setFx(panel().main, "g_int_up_hide"); }

}  // namespace G_INT_UP

}  // namespace level
