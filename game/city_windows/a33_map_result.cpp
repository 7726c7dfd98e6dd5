/*
 * Draws the gold profits of a level, books them in the player's profile and shows them in a staged
 * window. The two halves meet in `g_result`: `rollMapResult` fills it and `createNodes` reads it,
 * so the roll has to come before the window opens. Once open, `update` handles clicks and Escape
 * while `frame` counts time, reveals one stage after another and, after `vanish`, hands over to
 * the city map and the new-people window.
 */
#include "city_windows/a33_map_result.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_layers.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_log.h"
#include "z_random.h"
#include "z_scene.h"
#include "z_sound.h"

namespace city_windows {

namespace {

using zest::NodePtr;
using zest::Lua::StackValue;

const char* const kTable = "a33_mapresult";
const char* const kResources[3] = {"food", "defence", "culture"};

shell::ModuleState<MapResult> g_result;

// One resource's roll: its range for the level, 0 (and a log line) when the
// configuration has none.
int rollProfit(const StackValue& chapter, const std::string& key, int r, int level) {
    const std::string list = (boost::format("%1%_n_gold") % kResources[r]).str();
    // Levels count from 0 and the list from 1, so level 0 reads entry 1 and level 4 reads entry 5.
    // Each entry is a pair holding the lower and upper bound of the draw.
    const StackValue range = shell::field(shell::field(chapter, list.c_str()), level + 1);
    if (!range.isTable()) {
        ZLOGF(zest::kLogWarning, boost::format("no range [%1%.%2%.%3%[%4%]]: the profit is 0") %
                                     kTable % key % list % (level + 1));
        return 0;
    }
    return zest::randomInRange(shell::field(range, 1).toInt(), shell::field(range, 2).toInt());
}

}  // namespace

MapResult& mapResult() { return *g_result; }

void rollMapResult() {
    // With the switch off the profile and the last roll stay as they are.
    if (!shell::debugFlags().is_mapresult) return;
    shell::PlayerProfile& p = shell::playerProfile();
    // The profile's chapter counts from 0: chapter 0 reads "chapter_1_res_n".
    const std::string key = (boost::format("chapter_%1%_res_n") % (p.chapter + 1)).str();
    const StackValue chapter = shell::field(shell::configTable(kTable), key.c_str());
    const city::CityEconomy& e = city::cityEconomy();
    MapResult& m = *g_result;
    m.level = {e.foodLevel, e.defenceLevel, e.cultureLevel};
    for (int r = 0; r < 3; ++r) m.profit[r] = rollProfit(chapter, key, r, m.level[r]);
    // Added in 64 bits, since three large profits could overflow an int before the limits below
    // apply.
    const long long sum = static_cast<long long>(m.profit[0]) + m.profit[1] + m.profit[2];
    // Gold stops at 0 but the statistic does not: 50 gold with a sum of -80 leaves 0 gold, while
    // `stat_gold` drops by the full 80.
    const long long gold = std::max(0LL, static_cast<long long>(p.gold) + sum);
    p.gold = static_cast<int>(std::min<long long>(gold, INT32_MAX));
    p.stat_gold = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(p.stat_gold) + sum, INT32_MIN, INT32_MAX));
    shell::writeGameplayLog((boost::format("========== A33 MAP RESULT: food profit = %1%, defence "
                                           "profit = %2%, culture profit = %3% ==========") %
                             m.profit[0] % m.profit[1] % m.profit[2])
                                .str());
}

namespace A33_MAP_RESULT {

namespace {

using W = shell::WindowId;
const W kId = W::A33_MAP_RESULT;

// Kept apart from `g_result`, so that resetting the window in `open` does not lose the roll.
shell::ModuleState<ResultWindow> g_window;

NodePtr node(const std::string& name) { return shell::createSceneNode(name); }
void hide(const NodePtr& n) {
    if (n) n->setVisible(false);
}
void show(const NodePtr& n, const char* fx) {
    if (!n) return;
    n->setVisible(true);
    n->setFx(fx);
}

bool createNodes() {
    ResultWindow& w = *g_window;
    const MapResult& m = *g_result;
    w.back = node("a33_back");
    w.title = node("a33_title_main");
    w.okSign = node("a33_button_main");
    // The picture names count from 1, so food at level 0 shows "a33_food_main_1". The clamp keeps
    // a level out of range from naming a picture beyond the last status.
    for (int r = 0; r < 3; ++r)
        w.resources[r] = node((boost::format("a33_%1%_main_%2%") % kResources[r] %
                               (std::clamp(m.level[r], 0, city::kStatusLevels - 1) + 1))
                                  .str());
    for (int r = 0; r < 3; ++r) w.minusBacks[r] = node("a33_gold_minus_back");
    for (int r = 0; r < 3; ++r) {
        const int p = m.profit[r];
        w.texts[r] = shell::getTextNode(
            (boost::format("nt_a33_%1%_gold_%2%") % kResources[r] % (p >= 0 ? "inc" : "dec"))
                .str());
        w.resources[r]->addChild(w.minusBacks[r], false);
        // A profit of 0 counts as a gain here: it takes the "inc" text and hides the minus back.
        if (p < 0)
            w.texts[r]->setFx("a33_gold_minus_text");
        else
            hide(w.minusBacks[r]);
        w.texts[r]->setText(profitText(p));
        w.resources[r]->addChild(w.texts[r], false);
    }
    // Only the back is visible at first; `showStage` reveals the title, the blocks and the ok sign
    // in turn.
    hide(w.title);
    for (const NodePtr& n : w.resources) hide(n);
    w.ok = shell::getButton("a33_ok");
    if (w.ok) {
        w.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
        w.okSign->addChild(w.ok, false);
        w.ok->setVisible(false);
    }
    hide(w.okSign);
    w.stage = 0;
    const StackValue times = shell::configValue(kTable, "block_time");
    for (int i = 0; i < kMapResultStages; ++i) w.delays[i] = shell::field(times, i + 1).toInt();
    w.elapsed = 0;
    w.vanishing = false;
    w.click.addKey(1);
    return true;
}

// Shows stage `stage` of the table: title, the three blocks, the ok sign.
void showStage(ResultWindow& w, int stage) {
    if (stage == 0) {
        show(w.title, "a33_title_app");
    } else if (stage <= 3) {
        // Stages 1 to 3 stand for resources 0 to 2, as stage 0 is the title.
        const int r = stage - 1;
        const std::string fx = (boost::format("a33_%1%_app") % kResources[r]).str();
        show(w.resources[r], fx.c_str());
        zest::playSound("mapresult_block_app", zest::kDefaultFade);
        w.effects.play(fx, "");
    } else {
        show(w.okSign, "a33_ok_app");
    }
}

}  // namespace

std::string profitText(int profit) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in an
    // int.
    if (profit < 0) return (boost::format("-%1%") % -static_cast<long long>(profit)).str();
    if (profit == 0) return "0";
    return (boost::format("+%1%") % profit).str();
}

bool open() {
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    ResultWindow& w = *g_window;
    w = ResultWindow();
    if (!createNodes()) return false;
    zest::setCursor("cursor_menu");
    w.busy = false;
    city::M_MAP::disableInput();
    // The first `update` only clears this flag, so a click released in that pass does not hurry
    // the stages.
    w.skipUpdate = true;
    w.effects.reset(shell::LayerMapResultEffects);
    zest::switchMusic("music_map", zest::kDefaultFade, zest::kDefaultFade);
    return true;
}

bool update() {
    ResultWindow& w = *g_window;
    // No input counts while vanishing, so a second click cannot restart the closing time.
    if (w.busy || w.vanishing) return true;
    if (w.skipUpdate) {
        w.skipUpdate = false;
        return true;
    }
    if (w.stage < kMapResultStages) {
        // Clearing the delays does not show everything at once: `frame` still reveals at most one
        // stage per call. Closing takes another click, made after the last stage is out.
        if (w.click.isReleased()) w.delays.fill(0);
    } else if (shell::keyEscape.isReleased() || w.click.isReleased()) {
        vanish();
    }
    return true;
}

bool frame() {
    ResultWindow& w = *g_window;
    if (w.vanishing) {
        w.vanishElapsed += zest::getFrameDeltaMs();
        if (w.vanishElapsed > w.vanishTime) {
            // The map is opened before this window closes, and the new-people window comes last,
            // once the city has its input back.
            A3_MAP::open();
            shell::closeWindow(kId);
            city::M_MAP::enableInput();
            w.effects.clear();
            A39_NEW_MAN::open();
        }
        return true;
    }
    if (w.stage < kMapResultStages) {
        w.elapsed += zest::getFrameDeltaMs();
        // Each delay runs from the previous stage, not from the opening. With a delay of 300 and
        // frames of 16 ms, the stage appears at 304, and the extra 4 ms are dropped by the reset.
        if (w.elapsed > w.delays[w.stage]) {
            showStage(w, w.stage);
            ++w.stage;
            w.elapsed = 0;
        }
    }
    return true;
}

bool render() {
    ResultWindow& w = *g_window;
    // The back is drawn first and the effects last, so they lie over the blocks.
    for (const NodePtr& n :
         {w.back, w.okSign, w.title, w.resources[0], w.resources[1], w.resources[2]})
        if (n) zest::drawNode(n);
    w.effects.render();
    return true;
}

// Only starts the disappearing effects and the clock; `frame` does the actual closing once
// `vanish_time` has passed.
void vanish() {
    ResultWindow& w = *g_window;
    if (w.title) w.title->setFx("a33_title_dis");
    for (int r = 0; r < 3; ++r)
        if (w.resources[r])
            w.resources[r]->setFx((boost::format("a33_%1%_dis") % kResources[r]).str());
    if (w.okSign) w.okSign->setFx("a33_ok_dis");
    w.vanishing = true;
    w.vanishTime = shell::configValue(kTable, "vanish_time").toInt();
    w.vanishElapsed = 0;
}

void onOk() { vanish(); }
ResultWindow& window() { return *g_window; }

}  // namespace A33_MAP_RESULT
}  // namespace city_windows
