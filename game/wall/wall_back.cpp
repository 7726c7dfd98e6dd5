/*
 * Draws the frame around the hero wall and the selected slot's name. init() makes the nodes,
 * showHeroName() picks the text for a slot, and render() draws borders, then name, then clouds, so
 * the clouds lie over the name. The text changes only when showHeroName() is called, and needs the
 * node from init().
 */
#include "wall/wall_back.h"

#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_config.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"
#include "wall/tube_hero.h"
#include "z_lua.h"
#include "z_readers.h"

namespace wall {

namespace {

shell::ModuleState<WallBack> g_back;

// kBorderDrawOrder holds indexes into this list, so reordering the names changes which piece lies
// on top.
const char* const kBorderNames[] = {"w_back_left", "w_back_right",  "w_back_up_1",
                                    "w_back_up_2", "w_back_down_1", "w_back_down_2"};
const char* const kCloudNames[] = {"w_back_cloud_up_1", "w_back_cloud_down_1",
                                   "w_back_cloud_down_2"};
// The borders are drawn right after left, the second piece of a side under
// its first.
constexpr int kBorderDrawOrder[] = {0, 1, 3, 2, 5, 4};

// Entry slot + 2 of `texts.hero_names.num_b`: hero index slot + 1, counted
// from 1.
std::string heroDisplayName(int slot) {
    // Slot 0 reads entry 2 and slot 3 reads entry 5; entry 1 belongs to no slot from 0 up.
    const zest::Lua::StackValue names = shell::field(
        shell::field(zest::Lua::State::instance().global("texts"), "hero_names"), "num_b");
    return zest::luaToString(shell::field(names, slot + 2));
}

}  // namespace

void W_BACK::init() {
    WallBack& b = *g_back;
    for (int i = 0; i < 6; ++i) b.borders[i] = shell::createSceneNode(kBorderNames[i]);
    for (int i = 0; i < 3; ++i) b.clouds[i] = shell::createSceneNode(kCloudNames[i]);
    b.nameText = shell::getTextNode("nt_w_back_hero_name");
    b.shown = true;
    b.slot = -1;
    b.heroName.clear();
}

void W_BACK::render() {
    const WallBack& b = *g_back;
    if (!b.shown) return;
    for (int i : kBorderDrawOrder)
        if (b.borders[i]) zest::drawNode(b.borders[i]);
    if (b.nameText) zest::drawNode(b.nameText);
    for (const zest::NodePtr& c : b.clouds)
        if (c) zest::drawNode(c);
}

void W_BACK::showHeroName(int slot) {
    WallBack& b = *g_back;
    // Slot and hero name are recorded even when the closed name is shown, so state() tells which
    // slot is meant either way.
    b.slot = slot;
    b.heroName = slotHeroName(slot);
    const TubeHero& tube = W_TUBE_HERO::state();
    // Only the slot being opened keeps the closed name: while slot 2 opens, an unlocked slot 3
    // still shows its hero. Once the opening ends, another call is needed to bring up the real
    // name.
    const bool closed =
        slotState(slot) == WallSlotLocked || (tube.opening && tube.openingSlot == slot);
    const std::string text =
        closed ? shell::frontText("a21_wall", "tube_hero_slot_close_name") : heroDisplayName(slot);
    if (b.nameText) b.nameText->setText(text);
}

const WallBack& W_BACK::state() { return *g_back; }

}  // namespace wall
