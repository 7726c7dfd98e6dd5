// Window 26, the castle: a full screen of the capital's castle under its sky,
// clouds and mountains, with trees in flower, put together from the parts
// chosen at each upgrade. On opening it puts up, over itself, the window the
// city's castle state asks for (the upgrade choice, the people still needed,
// or the castle-complete notice); when the choice closes, the new part is
// built here with its animation. A screen, not a dialog: no shadow, no
// effect or sound of its own, no music of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "backgrounds/cloud_layer.h"
#include "backgrounds/surf_spawner.h"
#include "shell/dialog.h"
#include "shell/effect_pool.h"
#include "shell/timers.h"
#include "z_gui_button.h"
#include "z_node.h"

namespace city_windows {

// Whether the castle lets the player build upgrades (every opener lets him).
enum class CastleOpening : int { NoUpgrade = 0, AllowUpgrade = 1 };
// Where the castle was entered from (the numbers are its own).
enum class CastleEntrance : int { MainMenu = 0, CityMap = 1 };

constexpr int kCastleLevels = 50;     // castle levels a part table holds
constexpr int kCastlePartNodes = 20;  // nodes of one part
constexpr int kCastleRemovals = 10;   // parts one part replaces
constexpr int kCastleAmbientSounds = 20;
constexpr int kTree1Flowers = 4;
constexpr int kTree2Flowers = 6;

enum CastleBuildStage : int { BuildAnimation = 0, BuildEndAnimation = 1, BuildFinished = 2 };

struct CastlePartNode {
    zest::NodePtr node;
    int depth = 0;  // how it enters the depth draw list (city::addByDepthMode)
};

// What one castle level (one upgrade) shows and replaced.
struct CastleLevel {
    std::vector<CastlePartNode> nodes;
    std::vector<std::string> removals;
};

struct CastleAmbientSound {
    std::string name;
    int min = 0, max = 0, next = 0, elapsed = 0;
};

struct CastleState {
    zest::NodePtr sky, back, mountain, buttonBack, dust;
    shell::MenuPtr menu;
    // Back (the menu's `a26_ok`): drawn in its own colour, or dimmed while a
    // build runs, when it answers nothing.
    zest::Gui::ButtonPtr ok;
    zest::Color okLive{1, 1, 1, 1};
    zest::Color okInactive{1, 1, 1, 1};
    backgrounds::CloudLayer cloudsUp, cloudsNormal;
    // Tree 1's four spawners, then tree 2's six.
    std::array<backgrounds::SurfSpawner, kTree1Flowers + kTree2Flowers> flowers;
    shell::EffectPool effects{shell::LayerCastleEffects};
    std::array<CastleLevel, kCastleLevels> levels;
    bool building = false;  // the castle answers nothing meanwhile
    int buildStage = BuildFinished;
    shell::CountdownTimer buildTimer;
    bool upgradeBuilt = false;         // an upgrade was built during this visit
    bool upgradeWindowOpened = false;  // the choice was put up during this visit
    CastleEntrance origin = CastleEntrance::MainMenu;
    std::vector<CastleAmbientSound> ambient;
};

namespace A26_CASTLE {
// Called by the scene switch; false when the castle's menu is missing (the
// castle is up all the same and Escape leaves it).
bool open(CastleOpening opening);
bool update();
bool frame();
bool render();
// Leaving under the curtain: the city's input back on, the city's castle
// told whether an upgrade was built.
void closeNow();
// The nodes of `castle_name[level]`, with their appear effect when `animate`.
void loadCastlePart(int level, bool animate);
// Whether the part is among the upgrades built.
bool hasCastlePart(const std::string& name);
// The ok button and Escape: the way back by where the castle was entered.
void onOk();
// Set while a window stands over the castle (27, 34 or the castle-complete
// notice): the castle's cover byte.
bool busy();
const CastleState& state();
}  // namespace A26_CASTLE

// The build of the part just chosen (castle_name[castle_upgrade - 1]).
void castleBuildStep();

CastleEntrance& CastleOrigin();
// The way back from the city map opens the view window after a choice.
bool& upgradeWindowOpened();

// The castle levels that count: `max_upgrades`, at most kCastleLevels.
int castleLevelCount();
// m_castle[part] when it is a table, else nil (logged by name).
zest::Lua::StackValue castlePartTable(const std::string& part);

}  // namespace city_windows
