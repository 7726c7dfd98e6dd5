// Keys and chests collected at the bottom fly off the field; once a flight
// has slowed down, a key opens every door of its number and a chest pays its
// prize.
#pragma once

namespace field {

// What a chest pays (ChestFlight::prizeKind).
enum ChestPrize : int {
    PrizeScore = 0,
    PrizeGold = 1,
    PrizePhoenix = 2,
    PrizeTime = 3,
    PrizeCoins = 4,
};

// A flight at this speed or more is still on its way.
constexpr float kFlightArrivedBelow = 4.0f;

// One frame of the key flights: an arrived key opens its doors (each leaves
// an effect the refill waits for) and disappears.
void openDoor();

// One frame of the chest flights: an arrived chest pays an amount drawn from
// its range and disappears; coins rain once the field is still.
void openChest();

}  // namespace field
