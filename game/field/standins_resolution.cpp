// STAND-INS: see standins_resolution.h.
#include "field/standins_resolution.h"

#include <algorithm>
#include <utility>

#include "field/chip_skins.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_step.h"
#include "field/hint_search.h"
#include "field/spawn_schedule.h"
#include "level/level_context.h"
#include "level/standins_panels.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/scene_nodes.h"
#include "z_random.h"

namespace field {

namespace {
int g_specialFireCalls = 0;
}  // namespace

shell::EffectPool& interfaceEffects() {
    static shell::EffectPool pool;
    return pool;
}

int& specialFireCalls() { return g_specialFireCalls; }
void fireSpecialElements() { ++g_specialFireCalls; }

void collectAtBottom(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    const int k = e.kind;
    if (!c.present || !c.occupied || !e.hasElement) return;
    if (k != KindGem && k != KindStone && k != KindMedallionPiece && k != KindChest && k != KindKey)
        return;
    if (insideGrid(column, row + 1) && f.cell(column, row + 1).present) return;
    e.hasElement = false;
    c.occupied = false;
    c.vacated = true;
}

void flyElement(int, int, int) {}
void destroyStone(int, int) {}
void destroyBlackChip(int, int) {}
void destroyLock(int, int) {}
void destroyMonolith(int, int) {}
void destroyMegaMonolith(int, int) {}
void awardCellPrize(int, int) {}
void dropCoinsOnField(int, int, int) {}
void landCoin() { gameField().busy.coinsLanding = false; }

}  // namespace field
