/*
 * Raises the town's status, opens the buildings that come with it and announces the result in a
 * dialog with fireworks and flowers. open() runs rise() first, which changes the player's profile,
 * and createNodes() then builds the window from the new status and the returned list. While the
 * window stands, frameStep() drives the fireworks and flowers. closed() gives input back to the
 * city and refreshes the map's panels, which may have new values to show.
 */
#include "city_windows/a45_new_status.h"

#include <algorithm>
#include <boost/format.hpp>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/city_scene.h"
#include "city_windows/a3_map.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_layers.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_config.h"
#include "z_core.h"
#include "z_log.h"
#include "z_random.h"
#include "z_sound.h"
#include "z_texture.h"

namespace city_windows {
namespace A45_NEW_STATUS {

namespace {

using W = shell::WindowId;
using zest::Lua::StackValue;
const int kGroup = 45;
// Milliseconds, counted by each flower on its own clock and not one after another: the 200s come
// out together, the 250s with them or slightly later.
const int kFlowerDelays[kFlowers] = {200, 200, 200, 200, 250, 200, 250,
                                     200, 250, 200, 250, 200, 250, 200};

void frameStep();
void closed();
void input();
shell::Dialog statusDialog() {
    shell::Dialog d(W::A45_NEW_STATUS);
    d.appear = shell::DialogAppear::TwoStep;
    d.closeFx = "win_dis_startlevel";
    d.covers = W::A3_MAP;
    d.steps.frame = frameStep;
    d.steps.input = input;
    d.steps.escape = beginClose;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = statusDialog();
    StatusWindow window;
};
shell::ModuleState<WindowState> g_state;

std::string number(int n) { return (boost::format("%1%") % n).str(); }

}  // namespace

std::vector<int> rise() {
    std::vector<int> opened;
    shell::PlayerProfile& p = shell::playerProfile();
    if (p.town_status >= kTopStatus) {
        p.town_status = kTopStatus;
        return opened;
    }
    // A negative status rises straight to 0: -1 and -5 both become 0.
    p.town_status = std::max(0, p.town_status + 1);
    const std::string key = (boost::format("chapter_%1%") % p.town_status).str();
    const StackValue chapter = shell::field(shell::configTable("g_interface"), key.c_str());
    if (!chapter.isTable())
        ZLOGF(zest::kLogWarning, boost::format("no [g_interface.%1%]: no building opens") % key);
    const StackValue open = shell::field(chapter, "build_open");
    const int n = open.isTable() ? open.length() : 0;
    for (int i = 1; i <= n; ++i) {
        const int id = shell::field(open, i).toInt();
        if (id < 0 || id >= shell::kBuildingCount) {
            ZLOGF(zest::kLogWarning,
                  boost::format("build_open of %1% names building %2%, outside 0..%3%: skipped") %
                      key % id % (shell::kBuildingCount - 1));
            continue;
        }
        // A building already on the map stays out of the list, so it gets no new price and doesn't
        // shrink the others' share of the bonus.
        if (p.is_map_build[id]) continue;
        opened.push_back(id);
        p.is_build_open[id] = true;
    }
    const int bonus = priceBonus(p.gold, shell::field(chapter, "gold_nominal").toInt(),
                                 static_cast<int>(opened.size()));
    if (bonus <= 0) return opened;
    const StackValue common = shell::configTable("m_common");
    // The new price is the configured gold plus the bonus, so an earlier stored price doesn't pile
    // up: 5000 configured and a bonus of 3000 give 8000. The sum is taken in long long and clamped
    // to fit an int. The slot is synced after the profile holds the price.
    for (int id : opened) {
        const std::string name = city::buildingNameFromIndex(id);
        const StackValue needs = shell::field(shell::field(common, name.c_str()), "needres");
        const long long price = static_cast<long long>(shell::field(needs, "gold").toInt()) + bonus;
        p.build_need_res_gold[id] = static_cast<int>(std::clamp<long long>(price, 0, INT32_MAX));
        city::buildingSlot(id).syncFromProfile();
    }
    return opened;
}

namespace {

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    StatusWindow& w = g_state->window;
    // The status counts from 0 but emblems and names from 1: status 2 shows a45_status_logo_3.
    const int shown = shell::playerProfile().town_status + 1;
    d.window = shell::createSceneNode("a45_win_normal");
    w.logo = shell::createSceneNode("a45_win_logo");
    d.window->addChild(w.logo, false);
    w.logo->setFx("a35_logo_app");
    d.shadow = shell::createSceneNode("windows_shadow");
    w.borders = {shell::createSceneNode("a45_border_1"), shell::createSceneNode("a45_border_2")};
    w.emblem = shell::createSceneNode("a45_status_logo_" + number(shown));
    w.statusText = shell::getTextNode("a45_nt_status");
    w.statusText->setText(shell::displayText("a45_newstatus", "status_name_" + number(shown)));
    d.window->addChild(w.emblem, false);
    d.window->addChild(w.statusText, false);
    // The lines tell only what the shop now shows: an upgrade opened while
    // its first level is still to be bought comes on sale without a word.
    int line = 0;
    for (int id : w.openedBuildings) {
        if (line == kBuildingLines) break;
        if (!A3_MAP::isOnSale(id)) continue;
        const std::string name = city::buildingNameFromIndex(id);
        // The number rises just for buildings on sale, so the lines fill without gaps: if the
        // first of three isn't on sale, the second takes a45_nt_build_1.
        zest::TextNodePtr t = shell::getTextNode("a45_nt_build_" + number(++line));
        t->setText(shell::formatText(shell::displayText("a45_newstatus", name),
                                     shell::displayText("builds", name)));
        d.window->addChild(t, false);
        w.buildingTexts.push_back(t);
    }
    w.ok = shell::getButton("a45_ok");
    if (w.ok) {
        w.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
        d.window->addChild(w.ok, false);
    }
    for (const zest::NodePtr& b : w.borders) d.window->addChild(b, false);
    d.window->setFx("win_app_scrool");
}

void input() {
    if (g_state->window.ok) g_state->window.ok->processInput();
}

void fireworks(StatusWindow& w) {
    w.fireworksElapsed += zest::getFrameDeltaMs();
    if (w.fireworksElapsed <= w.fireworksNext) return;
    // Restarting from 0 drops the overshoot, so a long frame fires one firework, not several.
    w.fireworksElapsed = 0;
    w.fireworksNext = zest::randomInRange(200, 600);
    const float x = static_cast<float>(zest::randomInRange(0, zest::engineConfig().screenWidth));
    const float y = static_cast<float>(zest::randomInRange(0, zest::engineConfig().screenHeight));
    w.effects.playAt("a45_fw", "a45_fw", x, y);
    zest::playSound(
        (boost::format("city_celeb_fw_fire_%1%") % (zest::randomInRange(0, 3) + 1)).str(),
        zest::kDefaultFade);
}

void flowers(const shell::Dialog& d, StatusWindow& w) {
    for (int i = 0; i < kFlowers; ++i) {
        Flower& f = w.flowers[i];
        if (f.shown) continue;
        f.elapsed += zest::getFrameDeltaMs();
        if (f.elapsed <= f.delay) continue;
        f.shown = true;
        f.node = shell::createSceneNode("a45_flower_" + number(i + 1));
        if (d.window) d.window->addChild(f.node, false);
    }
}

void frameStep() {
    shell::Dialog& d = g_state->dialog;
    StatusWindow& w = g_state->window;
    // A true result ends the frame before the effects. Otherwise the fireworks run through the
    // appear and the close too, while the flower clocks stand still until the appear is over.
    if (shell::stepDialog(d)) return;
    fireworks(w);
    if (!d.closing && !d.appearing) flowers(d, w);
}

void closed() {
    StatusWindow& w = g_state->window;
    w.effects.clear();
    zest::freeTextureGroup(kGroup);
    city::M_MAP::enableInput();
    // The panels hidden in open() return, then the map's displays are refreshed, since rise() may
    // have changed the status and prices.
    A3_MAP::showPanels();
    A3_MAP::refreshUpPanel();
    A3_MAP::placeProgressMarkers();
    A3_MAP::refreshCoverTexts();
    A3_MAP::state().effects.play("a3_status_build", "a3_status_build");
    if (A3_MAP::levelMessagesPending()) {
        A3_MAP::postLevelMessages();
        // Cleared once posted, so a later close doesn't post the same messages again.
        A3_MAP::levelMessagesPending() = false;
    }
}

// The shadow, the fireworks behind the window, the window.
bool render() {
    const shell::Dialog& d = g_state->dialog;
    if (d.shadow && shell::drawsShadow(d)) zest::drawNode(d.shadow);
    g_state->window.effects.render();
    if (d.window) zest::drawNode(d.window);
    return true;
}

}  // namespace

// Spreads the gold above the nominal over the opened buildings, rounded down to whole thousands:
// 12500 gold, nominal 5000 and 2 buildings leave 7500, a share of 3750 and a bonus of 3000. A
// share under 1000 gives 0. The early return also keeps a count of 0 out of the division.
int priceBonus(int gold, int nominal, int count) {
    const long long surplus = static_cast<long long>(gold) - nominal;
    if (surplus <= 0 || count <= 0) return 0;
    const long long share = surplus / count;
    return static_cast<int>(share - share % 1000);
}

bool open() {
    WindowState& s = *g_state;
    shell::openDialog(s.dialog);
    // Keeps the shell's update and frame handlers but puts in this module's render, which draws
    // the fireworks between shadow and window.
    const shell::DialogHandlers h = shell::dialogHandlers(s.dialog.id);
    shell::registerWindowHandlers(s.dialog.id, h.update, h.frame, render);
    s.window = StatusWindow();
    StatusWindow& w = s.window;
    // Must come before createNodes(), which reads the raised status and this list, and run once
    // per opening, since a further call would raise the status again.
    w.openedBuildings = rise();
    w.effects.reset(shell::LayerStatusFireworks);
    w.fireworksNext = zest::randomInRange(200, 600);
    for (int i = 0; i < kFlowers; ++i) w.flowers[i].delay = kFlowerDelays[i];
    createNodes();
    shell::markOpened(s.dialog);
    A3_MAP::hidePanels();
    city::M_MAP::disableInput();
    zest::playSound("festival_app", zest::kDefaultFade);
    return true;
}

void onOk() { beginClose(); }

void beginClose() {
    shell::Dialog& d = g_state->dialog;
    if (d.closing) return;
    shell::beginClose(d);
    if (g_state->window.logo) g_state->window.logo->setFx("a35_logo_dis");
}

shell::Dialog& dialog() { return g_state->dialog; }
const StatusWindow& window() { return g_state->window; }

}  // namespace A45_NEW_STATUS
}  // namespace city_windows
