/*
 * Takes collectable elements off the field at the bottom of their columns and turns finished coin
 * flights into coins. collectAtBottom checks the cell, empties it and branches by kind: stones,
 * gems and medallion pieces report their gain at once, while chests and keys take a free slot in a
 * flight pool and fly out. landCoin works through the coin flights in the same way, slot by slot.
 * All of it acts on the shared game field, and refillField is called once cells have been emptied
 * or the coins are down.
 */
#include "field/bottom_collection.h"

#include <boost/format.hpp>

#include "field/cell_hits.h"
#include "field/chain_input.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/refill.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

// Chests and keys are both sent to this one point, wherever their column is.
constexpr float kFlyOutX = 512.0f;
constexpr float kFlyOutY = 400.0f;
// Left of this a chest or key flies out to the right, else to the left.
constexpr int kFlyOutSideX = 400;

bool collectable(int kind) {
    return kind == KindGem || kind == KindStone || kind == KindMedallionPiece ||
           kind == KindChest || kind == KindKey;
}

void collectStone(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    const FieldElement& e = f.element(column, row);
    f.generalEffects.playAt((boost::format("kamen_%1%") % e.stoneVariant).str(), "kamen_vniz",
                            static_cast<float>(c.x), static_cast<float>(c.y));
    reportTaskProgress(TaskStone, 1, 0);
    zest::playSound("g_stone_down", zest::kDefaultFade);
}

void collectChest(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    const FieldElement& e = f.element(column, row);
    for (ChestFlight& flight : f.chestFlights) {
        // The first free slot takes the chest; its effect key, prize kind and prize bounds stay in
        // the slot for the time after the flight.
        if (flight.used) continue;
        f.chestOpening = true;
        flight.used = true;
        reportTaskProgress(TaskChest, 1, 0);
        flight.effectKey = f.flightEffects.playMoving(
            "sunduk_show", c.x < kFlyOutSideX ? "sunduk_show_right" : "sunduk_show_left",
            static_cast<float>(c.x), static_cast<float>(c.y), kFlyOutX, kFlyOutY);
        zest::playSound("g_chest_show", zest::kDefaultFade);
        // Each prize array holds the weight at index 0 and the low and high bounds at 1 and 2. The
        // order of the arrays fixes the meaning of the kind that drawChestPrize returns.
        const int* const prizes[5] = {e.prizeScore, e.prizeGold, e.prizeSpec, e.prizeTime,
                                      e.prizeCoin};
        flight.prizeKind = drawChestPrize(prizes);
        // A kind of -1 means no prize and must not index the array, so both bounds become 0.
        flight.low = flight.prizeKind >= 0 ? prizes[flight.prizeKind][1] : 0;
        flight.high = flight.prizeKind >= 0 ? prizes[flight.prizeKind][2] : 0;
        refillField();
        break;
    }
    resetFlaggedSprites();
}

void collectKey(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    const FieldElement& e = f.element(column, row);
    for (KeyFlight& flight : f.keyFlights) {
        if (flight.used) continue;
        // Raised together with the flight, and the pair number is copied into the slot, so the
        // flight does not depend on the cell's element any more.
        f.busy.keyWaitingForDoor = true;
        flight.used = true;
        flight.pairNumber = e.pairNumber;
        flight.effectKey = f.flightEffects.playMoving(
            (boost::format("rom_klyuch_%1%") % e.pairNumber).str(),
            c.x < kFlyOutSideX ? "key_show_right" : "key_show_left", static_cast<float>(c.x),
            static_cast<float>(c.y), kFlyOutX, kFlyOutY);
        zest::playSound("g_chest_show", zest::kDefaultFade);
        return;
    }
}

}  // namespace

// Walks the running sum of the weights until it passes the draw. Weights 10, 0, 30, 0, 60 total
// 100; a draw of 35 is not below 10 or 10 but is below 40, so kind 2 wins. A weight of 0 adds
// nothing to the sum and so is never picked.
int drawChestPrize(const int* const weights[5]) {
    int total = 0;
    for (int p = 0; p < 5; ++p) total += weights[p][0];
    // Without weights the draw below would never pick: no prize.
    if (total <= 0) return -1;
    const int r = zest::randomInRange(0, total);
    int sum = 0;
    for (int p = 0; p < 5; ++p) {
        sum += weights[p][0];
        if (r < sum) return p;
    }
    return -1;
}

void collectAtBottom(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    if (!c.present || !c.occupied || !e.hasElement || !collectable(e.kind)) return;
    // The row test comes first, so the last row never looks up a cell below the field.
    if (row < kRows - 1 && f.cell(column, row + 1).present) return;
    // The cell is emptied before the branches, because a refill started inside one must find it
    // free and knockElement ignores a cell that is not vacated. Kind, variant and prizes are left
    // in the element, and the collectors still read them.
    e.hasElement = false;
    c.occupied = false;
    c.vacated = true;
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    switch (e.kind) {
        case KindStone:
            collectStone(column, row);
            break;
        case KindChest:
            collectChest(column, row);
            // Returns here because collectChest starts the refill itself; the key's branch leaves
            // without one.
            return;
        case KindKey:
            collectKey(column, row);
            return;
        case KindGem:
            reportTaskProgress(TaskGem, 1, 0);
            reportGold(GoldFromGem, 100, column, row, e.gemNumber);
            break;
        case KindMedallionPiece:
            fieldHooks().medallionPieceCollected(x, y);
            break;
        default:
            break;
    }
    knockElement(column, row, 0, -1);
    refillField();
}

void landCoin() {
    GameField& f = gameField();
    int pending = 0;
    for (CoinFlight& flight : f.coinFlights) {
        if (!flight.used) continue;
        // A coin whose flight never started lands at once.
        if (!f.flightEffects.isFinished(flight.effectKey)) {
            ++pending;
            continue;
        }
        // The slot is freed as its coin lands, so a later call does not land the same coin again.
        flight.used = false;
        FieldElement& e = f.element(flight.column, flight.row);
        const FieldCell& c = f.cell(flight.column, flight.row);
        // The kind and skin are set before the node is created, and the node must exist before it
        // is placed at the cell.
        e.kind = KindCoin;
        e.skin = -1;
        e.heroTarget = false;
        createElementNode(flight.column, flight.row);
        placeElementNodeAtCell(flight.column, flight.row);
        f.flightEffects.playAt("g_moneta_land", "", static_cast<float>(c.x),
                               static_cast<float>(c.y));
    }
    // Coins that are down have already become elements, but the refill waits for the last one.
    // With three flights and one still in the air, two coins land now and the field refills on a
    // later call.
    if (pending > 0) return;
    refillField();
    f.busy.coinsLanding = false;
}

}  // namespace field
