// What the level windows ask of the folders above them: the city's input
// (city/), held while a tip shows over the city, the options (frontend/),
// opened from the in-game menu, and what the city map's tips ask of the map:
// a message bubble standing in view (city/), the shop shown and a townsman
// in view (city_windows/). The level windows declare the calls; the game's
// start-up fills them (app/wiring.cpp). Left unfilled, a call does nothing.
#pragma once

namespace level_windows {

struct LevelWindowHooks {
    void (*setCityInput)(bool enabled) = nullptr;
    void (*openOptions)() = nullptr;
    bool (*mapBubbleShown)() = nullptr;
    bool (*mapShopShown)() = nullptr;
    bool (*mapTownsmanInView)() = nullptr;
};

// Kept over game resets: set once, at start-up.
void setLevelWindowHooks(const LevelWindowHooks& hooks);

// The calls, each through its hook.
void setCityInput(bool enabled);
void openOptions();
bool mapBubbleShown();
bool mapShopShown();
bool mapTownsmanInView();

}  // namespace level_windows
