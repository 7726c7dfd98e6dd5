// Zeus: each pair of chips waits its two shared waits, then the two chips
// swap colours, each new colour flying in from the partner's cell; the chips
// are back on the field when their flights land.
#include <utility>

#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/hero_power_steps.h"
#include "field/hero_powers.h"
#include "z_fx.h"
#include "z_geometry.h"

namespace field {
namespace hero_power {

namespace {

// The flights run at their rate for far longer than any flight lasts.
constexpr float kFlightRateMs = 100000.0f;

bool swappableChip(const FieldCell& c, const FieldElement& e) {
    return c.present && c.occupied && isChipKind(e.kind) && !e.blackShell;
}

// The other target of the element's pair, by cell index; -1 when it has
// gone.
int partnerOf(int self) {
    const GameField& f = gameField();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int i = cellIndex(c, r);
            const FieldElement& e = f.elements[i];
            if (i != self && e.heroTarget && swappableChip(f.cells[i], e) &&
                e.swapPair == f.elements[self].swapPair)
                return i;
        }
    }
    return -1;
}

// The element's new picture flies from one cell centre to another in the
// upper effect pool at the swap's rate; a full pool shows no flight.
int flyNewColour(const FieldElement& e, const FieldCell& from, const FieldCell& to, float rate) {
    shell::EffectPool& pool = gameField().flightEffects;
    const int key = pool.playMoving(numbered("element_0_%1%", e.skin), "zeus_padenie",
                                    static_cast<float>(from.x), static_cast<float>(from.y),
                                    static_cast<float>(to.x), static_cast<float>(to.y));
    const zest::NodePtr node = pool.nodeAt(pool.slotOfKey(key));
    const zest::FxPtr fx = node ? node->getFx() : nullptr;
    if (fx) fx->setPause(kFlightRateMs, rate);
    return key;
}

void swapWith(int a, int b) {
    GameField& f = gameField();
    FieldElement& ea = f.elements[a];
    FieldElement& eb = f.elements[b];
    const FieldCell& ca = f.cells[a];
    const FieldCell& cb = f.cells[b];
    ea.heroValue = 2;
    ea.heroShot[0] = 0;
    std::swap(ea.kind, eb.kind);
    std::swap(ea.skin, eb.skin);
    eb.heroShot[0] = 0;
    eb.heroValue = 2;
    const float rate = swapFlightRate(zest::intDistance(ca.x, ca.y, cb.x, cb.y));
    ea.swapEffectId = flyNewColour(ea, cb, ca, rate);
    eb.swapEffectId = flyNewColour(eb, ca, cb, rate);
    for (const int i : {a, b}) {
        f.elements[i].hasElement = false;
        f.cells[i].occupied = false;
    }
}

// A target whose partner has gone takes no part any more.
void release(FieldElement& e) {
    e.heroTarget = false;
    e.swapMark = false;
    e.heroValue = 0;
    e.heroShot[0] = 0;
}

// The target's waits; true when it held a target at the start of the
// step (one that swaps or is let go in this step still counts in it).
bool waitAndSwap(int i) {
    GameField& f = gameField();
    FieldElement& e = f.elements[i];
    if (!e.swapMark || !e.heroTarget || !swappableChip(f.cells[i], e) || f.cells[i].lockHits != 0)
        return false;
    if (e.heroValue == 0 && advance(e.heroShot[0], e.heroShot[1])) {
        e.heroShot[0] = 0;
        e.heroValue = 1;
    }
    if (e.heroValue == 1 && advance(e.heroShot[0], e.heroShot[2])) {
        const int partner = partnerOf(i);
        if (partner < 0) {
            release(e);
            return true;
        }
        swapWith(i, partner);
    }
    return true;
}

// The target's flight; true while it flies and in the step it lands.
bool land(int column, int row) {
    GameField& f = gameField();
    FieldElement& e = f.element(column, row);
    if (e.heroValue != 2) return false;
    if (!f.flightEffects.isFinished(e.swapEffectId)) return true;
    createElementNode(column, row);
    placeElementNodeAtCell(column, row);
    e.hasElement = true;
    f.cell(column, row).occupied = true;
    e.heroValue = 0;
    e.heroTarget = false;
    e.swapMark = false;
    return true;
}

}  // namespace

void stepZeus() {
    GameField& f = gameField();
    if (f.heroStage != HeroStage::Striking) {
        endWait(nullptr);
        return;
    }
    int counted = 0;
    forEachCellByRows([&](int c, int r) {
        if (waitAndSwap(cellIndex(c, r))) ++counted;
        if (land(c, r)) ++counted;
    });
    if (counted > 0) return;
    forEachCellByIndex([&](int i) {
        if (!f.cells[i].present || !f.cells[i].occupied) return;
        // A target that stopped being a free chip is no target any more.
        if (f.elements[i].swapMark) f.elements[i].heroTarget = false;
        f.elements[i].swapMark = false;
    });
    f.heroStage = HeroStage::Ending;
}

}  // namespace hero_power
}  // namespace field
