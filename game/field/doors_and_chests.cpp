/*
 * Two per-frame steps poll the flight records of keys and chests, and act on each one when its
 * effect has slowed down or gone. Both find the landing point the same way, free the record, and
 * replace the flying effect with a vanishing one there. A key also empties the matching door
 * cells, and a chest reports its prize. When no record is still on its way, the step clears the
 * flag that marks such flights.
 */
#include "field/doors_and_chests.h"

#include <boost/format.hpp>

#include "field/field_model.h"
#include "field/field_reports.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

struct FlightEnd {
    bool arrived = false;
    float x = 0, y = 0;
};

// Where the flight with `key` is and whether it has slowed down enough. A
// flight whose effect left the pool has arrived; it is then taken to be in
// the middle of the field.
FlightEnd flightEnd(int key) {
    GameField& f = gameField();
    FlightEnd end;
    const zest::NodePtr node = f.flightEffects.nodeAt(f.flightEffects.slotOfKey(key));
    const zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
    // A node without an effect counts as arrived too. At speed 4.0 the flight goes on; at 3.9 it
    // has arrived.
    if (fx && fx->getVelocity() >= kFlightArrivedBelow) return end;
    end.arrived = true;
    if (node) {
        // The effect moves the node; it is a frame ahead of the node itself.
        const zest::hgeVector p = fx ? fx->getPosition() : node->getPosition();
        end.x = p.x;
        end.y = p.y;
    } else {
        const PixelPos middle = cellCentre(f.originX, f.originY, kColumns / 2, kRows / 2);
        end.x = static_cast<float>(middle.x);
        end.y = static_cast<float>(middle.y);
    }
    return end;
}

PendingFlight* freePendingFlight() {
    for (PendingFlight& p : gameField().pendingFlights)
        if (!p.used) return &p;
    return nullptr;
}

// Opens every door of the key's number; true when one opened.
bool openDoorsOf(int number) {
    GameField& f = gameField();
    bool opened = false;
    forEachCellByRows([&](int column, int row) {
        FieldCell& c = f.cell(column, row);
        FieldElement& e = f.element(column, row);
        // Keys carry the number too; only a door opens.
        if (!c.present || !c.occupied || e.kind != KindDoor || e.pairNumber != number) return;
        // The record is taken before the cell is touched, so when none is free the door stays
        // whole and shut.
        PendingFlight* pending = freePendingFlight();
        if (!pending) return;
        opened = true;
        f.busy.doorWaitingForRefill = true;
        pending->used = true;
        pending->effectKey = f.flightEffects.playAt(
            "rom_otkriv_dver", (boost::format("rom_otkriv_dver_%1%") % number).str(),
            static_cast<float>(c.x), static_cast<float>(c.y));
        // The cell is emptied at once while the opening effect still plays. Clearing the kind and
        // number keeps a later key from matching this door again.
        e.hasElement = false;
        c.occupied = false;
        e.pairNumber = 0;
        e.kind = 0;
    });
    return opened;
}

void payPrize(const ChestFlight& chest, float x, float y) {
    GameField& f = gameField();
    const int amount = zest::randomInRange(chest.low, chest.high);
    switch (chest.prizeKind) {
        case PrizeScore:
            reportScoreAt(kFromBox, amount, x, y);
            break;
        case PrizeGold:
            reportGoldAt(kFromBox, amount, x, y);
            break;
        case PrizePhoenix:
            reportGoldAt(kFromPhoenix, amount, x, y);
            break;
        case PrizeTime:
            reportTimeAt(kTimeBox, amount, x, y);
            break;
        case PrizeCoins:
            // Coin prizes add up: chests paying 5 and 7 before the drop leave 12 coins to rain.
            // The other prizes are reported straight away.
            f.prizeCoinCount += amount;
            f.prizeCoinDrop = true;
            reportPrizeTextAt(kFromBox, amount, x, y);
            break;
        default:
            break;
    }
}

}  // namespace

void openDoor() {
    GameField& f = gameField();
    int pending = 0;
    bool opened = false;
    for (KeyFlight& key : f.keyFlights) {
        if (!key.used) continue;
        // The position is read before the effect is removed, since a missing effect would give the
        // middle of the field instead.
        const FlightEnd end = flightEnd(key.effectKey);
        if (!end.arrived) {
            ++pending;
            continue;
        }
        key.used = false;
        if (openDoorsOf(key.pairNumber)) opened = true;
        f.flightEffects.remove(key.effectKey);
        f.flightEffects.playAt((boost::format("rom_klyuch_%1%") % key.pairNumber).str(), "key_dis",
                               end.x, end.y);
        zest::playSound("g_chest_dis", zest::kDefaultFade);
    }
    // This also holds when no key was flying at all, so the flag cannot stay up without a flight
    // to wait for.
    if (pending == 0) f.busy.keyWaitingForDoor = false;
    // The sound plays once per frame, however many doors and keys were involved.
    if (opened) zest::playSound("g_door_open", zest::kDefaultFade);
}

void openChest() {
    GameField& f = gameField();
    int pending = 0;
    for (ChestFlight& chest : f.chestFlights) {
        if (!chest.used) continue;
        const FlightEnd end = flightEnd(chest.effectKey);
        if (!end.arrived) {
            ++pending;
            continue;
        }
        zest::playSound("g_chest_prize", zest::kDefaultFade);
        chest.used = false;
        // The prize text or score appears where the chest ended its flight, so this uses the same
        // point as the vanishing effect.
        payPrize(chest, end.x, end.y);
        f.flightEffects.remove(chest.effectKey);
        f.flightEffects.playAt("sunduk_dis", "sunduk_dis", end.x, end.y);
        zest::playSound("g_chest_dis", zest::kDefaultFade);
    }
    if (pending == 0) f.chestOpening = false;
}

}  // namespace field
