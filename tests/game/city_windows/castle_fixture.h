// The castle and the windows over it on the fake platform: a castle of three
// upgrades with a plain part ("tower"), the two tree parts (the second
// replacing the first) and a wall, buttons at fixed places, the dialogs'
// window nodes with 100 ms appear effects, and the castle's sounds recorded
// by a fake device.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city_windows/a26_castle.h"
#include "city_windows/a27_castle_upgrade.h"
#include "city_windows/a34_people.h"
#include "game/level_windows/level_windows_fixture.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "support/fake_audio.h"
#include "z_sound.h"

namespace city_windows {
namespace testing_castle {

// Buttons, effects and sounds for the castle and its windows. The effects last 100 ms, two ticks
// of 50. The Ok buttons of the upgrade choice and of the people window share one place, so a click
// at 500, 600 answers whichever of the two is up.
inline const char* const kCastleGui = R"(
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a26_ok", 100, 700)
GUI.a26_castle = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                   "a26_ok" }
button("a27_ok", 500, 600)
button("a27_select_1", 300, 300)
button("a27_select_2", 700, 300)
button("a34_ok", 500, 600)
for _, name in ipairs({ "a27_select", "a27_select_light", "a27_greeks_dis", "a26_new_part_appear",
                        "a26_new_part_trees_appear" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
SOUNDS = {}
for _, name in ipairs({ "castle_build_1", "castle_build_1_trees", "castle_build_2", "bird" }) do
    SOUNDS[name] = { name .. ".wav", 0, false, 100 }
end
)";

// The three entries of mantotal_need and the three upgrade lists go with max_upgrades; change them
// together, and castleMaxUpgrades in SetUp as well. Both tree parts use the same node_build, so a
// count of "build_trees" nodes does not tell them apart. Upgrade 3 names parts that earlier
// upgrades have already brought.
inline const char* const kCastleTables = R"(
m_castle = {
    max_upgrades = 3,
    mantotal_need = { 30, 60, 90 },
    upgrades = { upgrade_1 = { "tower", "trees_1" }, upgrade_2 = { "trees_2", "wall" },
                 upgrade_3 = { "wall", "tower" } },
    tower = { nodes_big = { { "tower_back", 0 }, { "tower_mid", 1 }, { "tower_front", 2 },
                            { "tower_row", 1300 }, { "tower_lost", 5 }, { "tower_below", -1 } },
              node_build = "build_tower", node_icon = "icon_tower" },
    trees_1 = { nodes_big = { { "trees_1_node", 1 } }, node_build = "build_trees",
                node_icon = "icon_trees_1" },
    trees_2 = { nodes_big = { { "trees_2_node", 1 } }, need_delete = { "trees_1" },
                node_build = "build_trees", node_icon = "icon_trees_2" },
    wall = { nodes_big = { { "wall_node", 1 } }, node_build = "build_wall", node_icon = "icon_wall" },
}
a26_castle = {
    build_pause = { 500, 300 }, build_trees_pause = { 9999, 700 },
    a27_greeks_start_pause = 400, a27_greeks_repeat_pause = 300,
    num_ambient_sounds = 1, ambient_sound_name = { "bird" }, ambient_sound_time = { { 200, 201 } },
}
)";

// A test opens the castle with openCastle, moves time on with the tick helpers and answers the
// choice with choose. It then reads the castle's state, the names of the nodes made or the
// recorded sounds.
class CastleTest : public level_windows::testing_windows::LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        useTexts(kCastleGui);
        useTables(kCastleTables);
        zest::setSoundGroupVolume(0, 100);
        shell::gameConfig().castleMaxUpgrades = 3;
        // Nodes with these names get an effect when they are made, which gives the two dialogs an
        // appear phase that has to be waited out before they answer.
        appearFx.insert("a27_win");
        appearFx.insert("a34_win");
        // Every scene node made from here on is noted by name and counts its draws; nodes of one
        // name share a counter. The maker holds a pointer to this fixture, so it must not be
        // called once the fixture is gone.
        shell::setSceneNodeMaker([this](const std::string& name) {
            made.push_back(name);
            zest::NodePtr n = std::make_shared<testing_support::CountingNode>(&draws[name]);
            if (appearFx.count(name)) n->setFx("test_fx");
            return n;
        });
    }

    // The castle opened from `from` with the city's castle state `state`.
    void openCastle(int state, CastleEntrance from = CastleEntrance::CityMap) {
        // State and origin are set before the open call, so that the castle finds them while it
        // opens.
        city::cityEconomy().castleState = state;
        CastleOrigin() = from;
        A26_CASTLE::open(CastleOpening::AllowUpgrade);
    }
    // One frame of the shell's passes over the castle and the windows over it.
    void tick(std::initializer_list<int> held = {}) {
        keys(held);
        using W = shell::WindowId;
        // The windows that can lie over the castle, in the order in which they get each pass.
        const W dialogs[] = {W::A27_CASTLE_UPGRADE, W::A34_PEOPLE, W::A11_CONFIRM};
        // Whether a window is open is asked anew before every pass, since an earlier pass may have
        // opened or closed it. In each pass the castle goes first, so the dialogs are drawn over
        // it.
        if (shell::isWindowOpen(W::A26_CASTLE)) A26_CASTLE::update();
        for (W d : dialogs)
            if (shell::isWindowOpen(d)) shell::dialogHandlers(d).update();
        if (shell::isWindowOpen(W::A26_CASTLE)) A26_CASTLE::frame();
        for (W d : dialogs)
            if (shell::isWindowOpen(d)) shell::dialogHandlers(d).frame();
        if (shell::isWindowOpen(W::A26_CASTLE)) A26_CASTLE::render();
        for (W d : dialogs)
            if (shell::isWindowOpen(d)) shell::dialogHandlers(d).render();
    }
    void pressEscape() {
        keys({27});
        tick();
    }
    // The first tick lets the button see the mouse with nothing held, the second holds the mouse
    // button (1) and the third releases it. A click therefore costs three ticks, 150 ms of the
    // castle's time.
    void clickOn(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
        tick();
        tick({1});
        tick();
    }
    template <class Done>
    int ticksUntil(Done done, int limit = 100) {
        // The condition is tested before the first tick, so 0 means it already held. At the limit
        // the loop simply stops without failing the test; 100 ticks are 5000 ms, and a caller that
        // depends on the condition has to check it.
        int n = 0;
        while (!done() && n < limit) {
            tick();
            ++n;
        }
        return n;
    }
    void runFor(int ms) {
        // Time goes in whole ticks and is rounded up: 120 ms takes three ticks, that is 150 ms,
        // and 0 takes none.
        for (int t = 0; t < ms; t += 50) tick();
    }
    // The choice up and answering.
    void choiceReady() {
        ticksUntil([] { return shell::takesInput(A27_CASTLE_UPGRADE::dialog()); });
    }
    // Slot `slot` (0 or 1) chosen and the choice gone.
    void choose(int slot) {
        choiceReady();
        // Slot 0 needs no click of its own, as the choice comes up with the first slot selected.
        // Any value other than 1 is treated as slot 0.
        if (slot == 1) clickOn(700, 300);
        clickOn(500, 600);
        ticksUntil([] { return !shell::isWindowOpen(shell::WindowId::A27_CASTLE_UPGRADE); });
    }
    int madeCount(const std::string& name) const {
        // Counts how often a node was made since the fixture began, not how many are still on
        // show.
        return static_cast<int>(std::count(made.begin(), made.end(), name));
    }
    static std::string fxOf(const zest::NodePtr& n) {
        // A null node and a node without an effect both give the empty string, so a comparison
        // with "" cannot tell them apart.
        const zest::FxPtr fx = n ? n->getFx() : zest::FxPtr();
        return fx ? fx->name() : "";
    }
    static const CastleState& castle() { return A26_CASTLE::state(); }

    // As a member the fake device is in place before SetUp sets the volume, and it stays until the
    // fixture is destroyed, after TearDown.
    testing_support::ScopedFakeSound sound;
    std::vector<std::string> made;
};

}  // namespace testing_castle
}  // namespace city_windows
