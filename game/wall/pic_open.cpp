/*
 * Holds one picture node, chosen from the hero tube's selected slot, and draws it while the shown
 * flag is set. `init` reads the position that `show` applies, so it must run first. Hiding clears
 * the flag alone; node, slot and name stay until the next `show` or `init`.
 */
#include "wall/pic_open.h"

#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"
#include "wall/tube_hero.h"

namespace wall {

namespace {
shell::ModuleState<PicOpen> g_picture;
}  // namespace

void W_PIC_OPEN::init() {
    PicOpen& p = *g_picture;
    p.shown = false;
    p.slot = -1;
    p.heroName.clear();
    const zest::PointF at = wallPoint("ispy_init_draw_pos");
    // The inner casts cut the fraction off, toward zero: 10.7 becomes 10.
    p.drawPos = {static_cast<float>(static_cast<int>(at.x)),
                 static_cast<float>(static_cast<int>(at.y))};
    p.picture = shell::createSceneNode("empty");
}

void W_PIC_OPEN::show() {
    PicOpen& p = *g_picture;
    p.shown = true;
    p.slot = W_TUBE_HERO::state().selected;
    p.heroName = slotHeroName(p.slot);
    p.picture = shell::createSceneNode(shell::formatText("w_pic_open_%1%", p.heroName));
    p.picture->setPosition(p.drawPos.x, p.drawPos.y);
}

void W_PIC_OPEN::hideWallPanel() { g_picture->shown = false; }

bool W_PIC_OPEN::isShown() { return g_picture->shown; }

void W_PIC_OPEN::render() {
    if (g_picture->shown && g_picture->picture) zest::drawNode(g_picture->picture);
}

const PicOpen& W_PIC_OPEN::state() { return *g_picture; }

}  // namespace wall
