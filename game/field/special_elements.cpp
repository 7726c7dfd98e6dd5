/*
 * Fires the bombs and line bonuses caught in a chain and lays their consequences out on the hit
 * clock. A shot marks cells and schedules hits at once, while its effects are paused or deferred
 * until their time. Lines and blasts share lastScheduledHit, which each resets before it starts.
 * Since a shot can draw further specials into the chain, the search starts over after each one
 * until nothing fires. Scheduled grade and lock hits are counted ahead, so later lines see what
 * earlier ones have already used up.
 */
#include "field/special_elements.h"

#include <boost/bind/bind.hpp>

#include "field/field_reports.h"
#include "field/hex_neighbours.h"
#include "field/point_at_angle.h"
#include "field/scheduled_hits.h"
#include "z_sound.h"

namespace field {

namespace {

// The gap between cells of one line: from a source hit at 300 the line strikes at 450, 600, 750.
constexpr int kLightningStepMs = 150;
constexpr int kBombNeighbourDelayMs = 2;

// The lines a line bonus of kind 20..30 starts, in order; -1 ends a list.
const int kLinesOfKind[11][6] = {
    {HexU, -1},                               // 20
    {HexUR, -1},                              // 21
    {HexDR, -1},                              // 22
    {HexD, -1},                               // 23
    {HexDL, -1},                              // 24
    {HexUL, -1},                              // 25
    {HexUR, HexDL, -1},                       // 26
    {HexU, HexD, -1},                         // 27
    {HexDR, HexUL, -1},                       // 28
    {HexUR, HexDR, HexDL, HexUL, -1},         // 29
    {HexU, HexUR, HexDR, HexD, HexDL, HexUL}  // 30
};

// What each direction draws: bolt node, hit node, where the hit flash sits
// from the struck centre, the edge target code and the bolt's angle.
struct LineLook {
    const char* bolt;
    const char* hit;
    // Screen y grows downwards, so {0, 30} for an upward bolt puts the flash below the centre, on
    // the side the bolt comes from.
    int hitDx, hitDy;
    // Both codes are negative and the pair differs for each direction; launchLightning finds the
    // direction by it.
    int edgeX, edgeY;
    float angle;
};
const LineLook kLooks[kHexDirections] = {
    {"molniya_u", "molniya_popala_u", 0, 30, -1, -2, 270.0f},
    {"molniya_u_r", "molniya_popala_u_r", -20, 20, -2, -2, 330.0f},
    {"molniya_d_r", "molniya_popala_d_r", -20, -20, -2, -3, 30.0f},
    {"molniya_d", "molniya_popala_d", 0, -30, -1, -3, 90.0f},
    {"molniya_d_l", "molniya_popala_d_l", 20, -20, -3, -3, 150.0f},
    {"molniya_u_l", "molniya_popala_u_l", 20, 20, -3, -2, 210.0f},
};

// Must come before the shot itself: specialFired keeps fireCell from choosing the element again.
void countFiredSpecial(FieldElement& e) {
    reportTaskProgress(TaskBomb, 1, 0);
    e.specialFired = true;
    gameField().hitClock = 0;
}

// The bomb's hit on a neighbour at `time`: the slot already holding that
// time, or the first free one, which then breaks tiles.
void scheduleBlastHit(int column, int row, int time) {
    GameField& f = gameField();
    FieldElement& e = f.element(column, row);
    for (int s = 0; s < kHitSlots; ++s) {
        // Two blasts due at the same time count as one hit here, and the slot keeps the source
        // mark it had.
        if (e.hitTimes[s] == time) {
            f.lastScheduledHit = time;
            return;
        }
        if (e.hitTimes[s] == -1) {
            e.hitTimes[s] = time;
            f.cell(column, row).hitSources[s] = true;
            f.lastScheduledHit = time;
            return;
        }
    }
}

void bombBlast(int column, int row) {
    GameField& f = gameField();
    const FieldCell& b = f.cell(column, row);
    const FieldElement& bomb = f.element(column, row);
    // The bomb goes off at its own first hit; with that at 300, the neighbours are hit at 302.
    const int t = bomb.hitTimes[0];
    const bool mega = bomb.kind == KindMegaBomb;
    const float bx = static_cast<float>(b.x), by = static_cast<float>(b.y);
    f.lastScheduledHit = 0;
    if (mega) {
        // The mega bomb's effect is created now and held until t, whereas the plain bomb's effect
        // and sound are created by a deferred call at t.
        const int key = f.flightEffects.playAt("vzriv_megabomba", "vzriv_megabomba", bx, by);
        pauseEffectEntry(f.flightEffects, key, t);
    } else {
        playedLevel().levelCalls.add(boost::bind(&deferredBombBlast, std::string("vzriv_bomba"),
                                                 std::string("vzriv_bomba"), bx, by),
                                     t);
    }
    neighbourCells(column, row, 0, RuleSpecialHit);
    const CellPos* around = neighbourRow(RuleSpecialHit);
    for (int d = 0; d < kHexDirections; ++d) {
        const CellPos p = around[d];
        if (p.column < 0) continue;
        FieldCell& n = f.cell(p.column, p.row);
        FieldElement& ne = f.element(p.column, p.row);
        // A chip already scattered by another blast is left out, so it keeps its first direction.
        if (!n.present || n.scatter || ne.triggerRevealed || ne.kind == KindTrigger) continue;
        n.inChain = true;
        if (isChipKind(ne.kind) && ne.hasElement) {
            n.scatter = true;
            // Measured from the bomb to the neighbour, so the chip flies away from the blast.
            n.scatterDirection = directionBetween(b.x, b.y, n.x, n.y);
        }
        // A mega monolith loses grades only to a mega bomb, an ordinary one only to a plain bomb.
        if (n.monolithGrade >= 0 && n.megaMonolith == mega) {
            ++n.scheduledGradeHits;
            f.monolithUpdatePending = true;
        }
        scheduleBlastHit(p.column, p.row, t + kBombNeighbourDelayMs);
        f.busy.specialHitsPending = true;
        if (n.lockHits > 0) ++n.scheduledLockHits;
    }
}

// Holds no grade once the hits already scheduled on it are taken.
bool noGradeLeft(const FieldCell& c) { return c.monolithGrade - c.scheduledGradeHits <= -1; }

bool ordinaryLineCell(const FieldCell& c, const FieldElement& e) {
    if (!c.present || e.triggerRevealed || !noGradeLeft(c) || e.blackShell) return false;
    return e.kind <= KindChest || e.kind == KindKey ||
           (e.kind == KindTrigger && e.triggerColour == 15);
}

bool monolithLineCell(const FieldCell& c, const FieldElement& e, bool mega) {
    return c.present && !e.triggerRevealed && c.monolithGrade >= 0 && c.megaMonolith == mega &&
           c.monolithGrade - c.scheduledGradeHits >= 0 && e.kind < KindChest && e.kind != KindGem &&
           e.kind != KindMedallionPiece;
}

// The walk of one line, from its source's neighbour outwards.
class LineWalk {
public:
    LineWalk(HexDirection direction, int column, int row, int stepMs)
        : direction_(direction), column_(column), row_(row), step_(stepMs) {}

    void run() {
        GameField& f = gameField();
        FieldElement& source = f.element(column_, row_);
        // With 0 here the first strike counts from the source's own hit, not from the end of the
        // line fired before.
        f.lastScheduledHit = 0;
        const bool unscheduled = source.hitTimes[0] == -1;
        // A source without a hit lends time 0 for the walk; left at -1, it would put the first
        // strike one millisecond early. The slot is freed again at the end.
        if (unscheduled) source.hitTimes[0] = 0;
        t0_ = source.hitTimes[0];
        bool stopped = false;
        for (CellPos p = next(column_, row_); p.column >= 0 && !stopped; p = next(p.column, p.row))
            stopped = visit(p.column, p.row);
        // A line nothing stopped draws its bolt towards the field's edge, given as a direction
        // code instead of a point.
        if (!stopped) {
            const FieldCell& s = f.cell(column_, row_);
            const LineLook& look = kLooks[direction_];
            launchLightning(static_cast<float>(s.x), static_cast<float>(s.y),
                            static_cast<float>(look.edgeX), static_cast<float>(look.edgeY), t0_);
            f.busy.specialHitsPending = true;
        }
        if (unscheduled) source.hitTimes[0] = -1;
    }

private:
    CellPos next(int column, int row) const { return hexNeighbour(column, row, direction_); }

    void strike(int column, int row) {
        scheduleCellHit(gameField().lastScheduledHit != 0, step_, column_, row_, column, row);
    }

    // Call after strike: the flash is timed by lastScheduledHit, while the bolt itself leaves at
    // t0_.
    void stopAt(int column, int row) {
        GameField& f = gameField();
        const FieldCell& s = f.cell(column_, row_);
        const FieldCell& c = f.cell(column, row);
        const LineLook& look = kLooks[direction_];
        f.busy.specialHitsPending = true;
        launchLightning(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(c.x),
                        static_cast<float>(c.y), t0_);
        playedLevel().levelCalls.add(
            boost::bind(&deferredLightningHit, std::string(look.hit), std::string("molniya_popala"),
                        static_cast<float>(c.x + look.hitDx), static_cast<float>(c.y + look.hitDy)),
            f.lastScheduledHit);
    }

    // True when the line stops at the cell.
    bool visit(int column, int row) {
        GameField& f = gameField();
        FieldCell& c = f.cell(column, row);
        FieldElement& e = f.element(column, row);
        if (ordinaryLineCell(c, e)) {
            const bool stone = e.kind == KindStone && c.occupied;
            bool stop = false;
            // The first line to reach a stone marks it and ends there.
            if (stone && !c.inChain) {
                c.inChain = true;
                c.struck = true;
                strike(column, row);
                stop = true;
            } else if (!stone) {
                // A stone marked earlier in this resolution lets the line pass.
                if (!c.inChain) c.struck = true;
                c.inChain = true;
                strike(column, row);
            }
            // With two lock hits and one scheduled, this line takes the second and stops; the next
            // finds none left and goes on.
            if (c.lockHits > 0 && c.lockHits - c.scheduledLockHits > 0) {
                ++c.scheduledLockHits;
                stop = true;
            }
            if (stop) stopAt(column, row);
            return stop;
        }
        if (monolithLineCell(c, e, false)) {
            ++c.scheduledGradeHits;
            f.monolithUpdatePending = true;
        } else if (monolithLineCell(c, e, true)) {
            // A line cannot crack a mega monolith; it only stops there.
        } else if (c.present && !e.triggerRevealed && e.kind == KindDoor) {
        } else if (c.present && !e.triggerRevealed && noGradeLeft(c) && c.occupied &&
                   e.blackShell && e.kind < KindChest && e.kind != KindGem &&
                   e.kind != KindMedallionPiece) {
            c.inChain = true;
            c.struck = true;
        } else if (c.present && !e.triggerRevealed && noGradeLeft(c) && !e.blackShell &&
                   e.kind >= 47) {
        } else {
            // A hole takes a step of time; anything else is passed over.
            if (!c.present)
                f.lastScheduledHit = (f.lastScheduledHit == 0 ? t0_ : f.lastScheduledHit) + step_;
            return false;
        }
        // Shared end of the branches above that stop the line: the cell takes a hit even where no
        // grade is counted.
        strike(column, row);
        stopAt(column, row);
        return true;
    }

    HexDirection direction_;
    int column_, row_, step_;
    // The source's first hit time, set by run and used as the bolt's delay.
    int t0_ = 0;
};

// True when the cell's special fired.
bool fireCell(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    // A special under a lock stays unfired, even when the chain has reached it.
    if (!c.present || !c.inChain || !c.occupied || c.lockHits != 0 || e.specialFired) return false;
    if (e.kind == KindBomb || e.kind == KindMegaBomb) {
        countFiredSpecial(e);
        bombBlast(column, row);
        return true;
    }
    if (e.kind < KindLightningU || e.kind > KindLineAll) return false;
    countFiredSpecial(e);
    // Kind 29 reads row 9 and fires four lines. The last row has no -1 and ends with the array.
    for (int d : kLinesOfKind[e.kind - KindLightningU]) {
        if (d < 0) break;
        lightningHit(static_cast<HexDirection>(d), column, row, kLightningStepMs);
    }
    return true;
}

bool firstDueSpecialFires() {
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (fireCell(column, row)) return true;
    return false;
}

void playBolt(const char* node, float fromX, float fromY, float toX, float toY, int delayMs) {
    GameField& f = gameField();
    const int key = f.flightEffects.playMoving(node, "molniya_move", fromX, fromY, toX, toY);
    pauseEffectEntry(f.flightEffects, key, delayMs);
}

}  // namespace

void fireSpecialElements() {
    // Ends because an element fires once at most.
    while (firstDueSpecialFires()) {
    }
}

void lightningHit(HexDirection direction, int column, int row, int stepMs) {
    LineWalk(direction, column, row, stepMs).run();
}

void launchLightning(float fromX, float fromY, float toX, float toY, int delayMs) {
    // Two negative coordinates are an edge code, not a point; a code without a match draws
    // nothing.
    if (toX < 0 && toY < 0) {
        for (const LineLook& look : kLooks) {
            if (look.edgeX != static_cast<int>(toX) || look.edgeY != static_cast<int>(toY))
                continue;
            const zest::PointF end = pointAtAngle(fromX, fromY, look.angle);
            playBolt(look.bolt, fromX, fromY, end.x, end.y, delayMs);
            return;
        }
        return;
    }
    // Level points have no direction, so no bolt is drawn between them.
    const int d = directionBetween(static_cast<int>(fromX), static_cast<int>(fromY),
                                   static_cast<int>(toX), static_cast<int>(toY));
    if (d >= 0) playBolt(kLooks[d].bolt, fromX, fromY, toX, toY, delayMs);
}

// Runs later from the level's calls, so the strings are bound as copies that outlive the line
// walk.
void deferredLightningHit(const std::string& node, const std::string& effect, float x, float y) {
    gameField().generalEffects.playAt(node, effect, x, y);
}

void deferredBombBlast(const std::string& node, const std::string& effect, float x, float y) {
    gameField().flightEffects.playAt(node, effect, x, y);
    zest::playSound("g_bomb_expl", zest::kDefaultFade);
}

// Goes by the signs of the differences alone: from (100, 100) to (140, 80) is right and above, so
// HexUR.
int directionBetween(int fromX, int fromY, int toX, int toY) {
    if (toY == fromY) return -1;
    const bool above = toY < fromY;
    if (toX == fromX) return above ? HexU : HexD;
    if (toX > fromX) return above ? HexUR : HexDR;
    return above ? HexUL : HexDL;
}

// The effect is already playing when this holds it for `ms`; a failed key or an entry without node
// or effect is passed over.
void pauseEffectEntry(shell::EffectPool& pool, int key, int ms) {
    if (key < 0) return;
    const int slot = pool.slotOfKey(key);
    if (slot < 0) return;
    const zest::NodePtr node = pool.nodeAt(slot);
    if (!node) return;
    const zest::FxPtr fx = node->getFx();
    if (fx) fx->setPause(static_cast<float>(ms), 0.0f);
}

}  // namespace field
