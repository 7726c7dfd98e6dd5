// What the city asks of the folders above it: the building info window
// (city_windows/), opened by a click on a building, the message window
// (city_windows/), opened by a map message, whether the city map window
// shows its shop (no bubble is drawn then), whether a screen or a window over
// the city holds the mouse on its panel (frontend/, city_windows/), whether
// the city map would show a tip of its own now (city_windows/), where the
// panels of the screens and windows over the city stand (frontend/,
// city_windows/), and the final window (frontend/), opened by the city's
// secret steps. The city
// declares the calls; the game's start-up fills them (app/wiring.cpp). Left
// unfilled, a call does nothing.
#pragma once

#include <string>
#include <vector>

#include "z_draw_bounds.h"

namespace city {

struct CityHooks {
    void (*openBuildingInfo)(int buildingId) = nullptr;
    void (*openFinalWindow)() = nullptr;
    // The message window over the city: on a house or a building, by name,
    // opened by Play (before play) or by its bubble.
    void (*openMessageWindow)(bool onHouse, int placeNumber, const std::string& name,
                              bool beforePlay) = nullptr;
    // The view when it is open, else the city map and the main menu, give
    // way to a popup over the city (their cover bytes and panels), and back.
    void (*coverScreensBelow)() = nullptr;
    void (*uncoverScreensBelow)() = nullptr;
    bool (*mapShopShown)() = nullptr;
    // The mouse rests on the panel of a screen or a window over the city (the
    // main menu's, the map's, the view's small panel), whatever the city's
    // input switch says: what lies under the panel is not what the player
    // points at.
    bool (*pointerOnPanel)() = nullptr;
    // The city map is open with nothing over it and no count running: a
    // tip of the map queued now is due, and shows after its pause.
    bool (*mapOpenToTips)() = nullptr;
    // The boxes of the panels that stand over the city now, as drawn (the
    // main menu's, the map's, the view's small panel): the city's captions
    // keep clear of them.
    std::vector<zest::DrawnBounds> (*screenPanels)() = nullptr;
};

// Kept over game resets: set once, at start-up.
void setCityHooks(const CityHooks& hooks);

// The calls, each through its hook.
void openBuildingInfo(int buildingId);
void openFinalWindow();
void openMessageWindow(bool onHouse, int placeNumber, const std::string& name, bool beforePlay);
void coverScreensBelow();
void uncoverScreensBelow();
bool mapShopShown();
bool pointerOnPanel();
bool mapOpenToTips();
std::vector<zest::DrawnBounds> screenPanels();
// A tip of the city map is queued and the map would show it now: the city
// waits for it. A map tip queued while a window stands over the map (the
// view) and tips of other screens (the wall's, a level's) hold nothing.
bool mapTipDue();

}  // namespace city
