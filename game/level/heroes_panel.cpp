/*
 * Runs the level's three hero slots as one panel: each pass goes to the active slots, and the
 * hover popups are handled after them. Loading replaces the whole panel, so nothing of the
 * previous level's slots survives. The field's side comes in through the chip offer and the target
 * call, which act on the first slot that fits.
 */
#include "level/heroes_panel.h"

#include <boost/format.hpp>

#include "level/level_context.h"
#include "level/menu_panels.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "z_lua.h"
#include "z_readers.h"

namespace level {

namespace G_INT_HERO {

namespace {

shell::ModuleState<Panel> g_panel;

const char* const kPopupSet = "g_heroes";

// `levels_hero`[level]["hero_N"]; "" when the level or the key is missing.
std::string heroNameOf(const std::string& level, int slotNumber) {
    // The configuration counts heroes from 1, so slot 0 reads "hero_1" and slot 2 "hero_3".
    zest::Lua::StackValue t = shell::gameConfigLua().global("levels_hero");
    if (!t.isTable() || !t[level].isTable()) return std::string();
    return zest::luaToString(t[level][(boost::format("hero_%1%") % slotNumber).str()]);
}

}  // namespace

Panel& panel() { return *g_panel; }

bool load() {
    shell::assignFresh(panel());
    panel().loaded = true;
    // The popup set is loaded and switched off before the slots, which are handed its address.
    panel().covers.load(kPopupSet);
    panel().covers.setEnabled(false);
    for (int i = 0; i < kHeroSlots; ++i) {
        panel().heroNames[i] = heroNameOf(levelContext().levelName, i + 1);
        panel().slots[i].load(i, panel().heroNames[i], levelContext().levelName, &panel().covers);
    }
    return true;
}

void input() {
    if (G_INT_VIEW::panel().interfaceHidden) return;
    // The charges are banked in the slot's pending count instead of being added on the spot.
    if (shell::debugChord(shell::keyH, shell::keyArrowRight))
        for (HeroSlot& s : panel().slots)
            if (s.active)
                for (int n = 0; n < kCheatCharges; ++n) s.addPendingCharge();
    for (HeroSlot& s : panel().slots)
        if (s.active) s.input();
    panel().covers.update();
}

void update() {
    for (HeroSlot& s : panel().slots)
        if (s.active) s.update();
}

void render() {
    if (!panel().loaded) return;
    for (HeroSlot& s : panel().slots)
        if (s.active) s.render();
    panel().covers.render();
}

void show() {
    for (HeroSlot& s : panel().slots)
        if (s.active) s.show();
}

void hide() {
    for (HeroSlot& s : panel().slots)
        if (s.active) s.hide();
}

void freeTextures() {
    for (HeroSlot& s : panel().slots)
        if (s.active) s.freeTextures();
}

bool offerChipToHeroes(int colour, float x, float y) {
    for (HeroSlot& s : panel().slots) {
        // With two slots of one colour, the second gets chips only once the first has reached rank
        // 3.
        if (!s.active || s.rank >= kHeroTopRank || s.chipColour != colour) continue;
        // Taken even when all of the slot's flights are in use.
        s.startChipFly(x, y);
        return true;
    }
    return false;
}

bool isHeroChipFlying() {
    for (const HeroSlot& s : panel().slots)
        if (s.active && s.isChipFlying()) return true;
    return false;
}

bool isHeroBusy() {
    for (const HeroSlot& s : panel().slots)
        if (s.active && s.isBusy()) return true;
    return false;
}

void fireTargetedHero() {
    for (HeroSlot& s : panel().slots) {
        if (!s.active || !s.isTargeting()) continue;
        // One target serves one hero: the search stops here, and nothing happens when no slot
        // waits.
        s.fire();
        return;
    }
}

}  // namespace G_INT_HERO

}  // namespace level
