// Window 45, the new town status: when the city's people reach the next
// status, the window raises the profile's town status as it opens, offers
// the buildings that status brings in the shop and, when the player holds
// more gold than the status expects, prices them up by a whole-thousand
// share of the surplus. It then shows the new status's emblem and name and
// the new buildings the shop now shows (an upgrade waits for its first
// level), with fireworks all over the screen from the start and
// flowers once it has appeared, until ok. Its close brings the map's panels
// back and posts the level's messages that waited for it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/dialog.h"
#include "shell/effect_pool.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"

namespace city_windows {
namespace A45_NEW_STATUS {

constexpr int kTopStatus = 7;
constexpr int kBuildingLines = 8;
constexpr int kFlowers = 14;

struct Flower {
    bool shown = false;
    int elapsed = 0;
    int delay = 0;
    zest::NodePtr node;
};

struct StatusWindow {
    zest::NodePtr logo;
    std::array<zest::NodePtr, 2> borders;
    zest::NodePtr emblem;
    zest::TextNodePtr statusText;
    std::vector<zest::TextNodePtr> buildingTexts;  // at most kBuildingLines
    zest::Gui::ButtonPtr ok;
    std::vector<int> openedBuildings;
    shell::EffectPool effects;
    int fireworksElapsed = 0, fireworksNext = 0;
    std::array<Flower, kFlowers> flowers;
};

// The whole-thousand share of the gold above `nominal` each of `count` new
// buildings is priced up by; 0 when there is no surplus or no building.
int priceBonus(int gold, int nominal, int count);

// The rise alone, which `open` runs first: the next town status (none past
// the top), the buildings that status brings offered in the shop (none built
// already) and priced up by a share of the surplus gold. Returns the
// buildings it offered.
std::vector<int> rise();
// The rise, then the window. True.
bool open();
void onOk();
void beginClose();
shell::Dialog& dialog();
const StatusWindow& window();

}  // namespace A45_NEW_STATUS
}  // namespace city_windows
