// The heroes panel of the level screen: the level's three hero slots, named
// by `levels_hero`, and the hover popups that explain them. The field offers
// it every chip it knocks off, fires the hero that waits for its target, and
// the interface asks it whether a chip still flies or a hero is busy before
// the level may end.
#pragma once

#include <array>
#include <string>

#include "level/hero_slot.h"
#include "shell/hover_popups.h"

namespace level {

namespace G_INT_HERO {

struct Panel {
    bool loaded = false;  // the panel draws nothing before its first load
    std::array<std::string, kHeroSlots> heroNames;
    std::array<HeroSlot, kHeroSlots> slots;
    // The popups of the cover set "g_heroes"; the interface and the in-game
    // menu hide them all at once.
    shell::CoverNodeManager covers;
};
// The panel of the level being played; each load makes it afresh.
Panel& panel();

// Charges every active slot banks when the debug chord is played.
constexpr int kCheatCharges = 50;

// Per-level load: a fresh panel, every popup disabled, then each slot loaded
// with the name `levels_hero`[level]["hero_N"] (empty or missing: the slot
// stays inactive).
bool load();
// Nothing while the interface is hidden; else the debug chord, the slots and
// the popups.
void input();
void update();
void render();
void show();
void hide();
// The level is left: the heroes' texture groups are freed.
void freeTextures();

// The first active slot below rank 3 that collects `colour` takes the chip
// knocked at (x, y): true. A chip no slot collects: false, and the field
// knocks it as usual.
bool offerChipToHeroes(int colour, float x, float y);
bool isHeroChipFlying();
// Some hero waits for its target or fires.
bool isHeroBusy();
// The player has picked the target: the waiting hero fires.
void fireTargetedHero();

}  // namespace G_INT_HERO

}  // namespace level
