/*
 * Each call turns a wanted number of coins into flights that land on free chips picked at random.
 * Targets are chosen one at a time and marked through heroTarget, so no two coins share a chip. A
 * target then needs an unused flight record, which keeps its cell and the key of its paused
 * effect.
 */
#include "field/coin_rain.h"

#include <cmath>

#include "field/chain_input.h"
#include "field/field_model.h"
#include "field/played_level.h"
#include "field/special_elements.h"
#include "shell/game_config.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

constexpr int kCoinHeroCode = 8;
constexpr int kChipsLeftFree = 5;
constexpr float kStartY = -100.0f;
constexpr double kFallAngle = 1.0471999645233154;  // 60 degrees

// heroTarget is not looked at here, so the count of free chips includes those already chosen;
// chooseTarget leaves them out itself.
bool freeChip(const FieldCell& c, const FieldElement& e) {
    return c.present && c.occupied && isChipKind(e.kind) && c.lockHits == 0 && !e.blackShell;
}

int countFreeChips() {
    const GameField& f = gameField();
    int n = 0;
    forEachCellByIndex([&](int i) { n += freeChip(f.cells[i], f.elements[i]) ? 1 : 0; });
    return n;
}

// A free chip no coin has chosen yet, marked as chosen; -1 when none is left.
int chooseTarget() {
    GameField& f = gameField();
    int candidates[kCellCount];
    int count = 0;
    forEachCellByRows([&](int column, int row) {
        const int i = cellIndex(column, row);
        if (freeChip(f.cells[i], f.elements[i]) && !f.elements[i].heroTarget)
            candidates[count++] = i;
    });
    if (count == 0) return -1;
    // The draw is used directly as an index, which relies on the upper bound being excluded.
    const int i = candidates[zest::randomInRange(0, count)];
    f.elements[i].heroTarget = true;
    return i;
}

void launchCoin(CoinFlight& flight, int cell, int delayMs) {
    GameField& f = gameField();
    const FieldCell& c = f.cells[cell];
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    float sx = 0, sy = 0;
    coinStart(x, y, &sx, &sy);
    playedLevel().levelCalls.add([] { zest::playSound("g_coin_fly", zest::kDefaultFade); },
                                 delayMs);
    f.busy.coinsLanding = true;
    flight.used = true;
    flight.effectKey = f.flightEffects.playMoving("moneta_fly", "moneta_fly", sx, sy, x, y);
    pauseEffectEntry(f.flightEffects, flight.effectKey, delayMs);
    // This undoes cellIndex, where the cells of one column lie next to each other.
    flight.column = cell / kRows;
    flight.row = cell % kRows;
}

CoinFlight* freeFlight() {
    for (CoinFlight& flight : gameField().coinFlights)
        if (!flight.used) return &flight;
    return nullptr;
}

}  // namespace

// For a target at (400, 300) the coin falls 400 px, so it starts at 400 - 400 / 1.732, about x =
// 169.
void coinStart(float x, float y, float* startX, float* startY) {
    *startX = static_cast<float>(x - (y - kStartY) / std::tan(kFallAngle));
    *startY = kStartY;
}

void dropCoinsOnField(float, float, int count) {
    GameField& f = gameField();
    if (f.heroPowerActive && f.heroCode != kCoinHeroCode) return;
    clearChainSelection();
    // Without the pauses in the configuration every coin falls at once.
    zest::Lua::StackValue pause = shell::gameConfigLua().global("g_interface")["coin_fly_pause"];
    const bool paused = pause.isTable();
    const int lo = paused ? pause[1].toInt() : 0, hi = paused ? pause[2].toInt() : 0;
    const int free = countFreeChips();
    // With 12 free chips and 10 coins wanted, 2 would remain, so n becomes 7. With 3 free chips n
    // is -2 and the loop does not run.
    const int n = free - count < kChipsLeftFree ? free - kChipsLeftFree : count;
    for (int k = 0; k < n; ++k) {
        const int cell = chooseTarget();
        if (cell < 0) return;
        CoinFlight* flight = freeFlight();
        // Every record busy: the chip stays chosen, no coin falls on it.
        if (!flight) continue;
        launchCoin(*flight, cell, zest::randomInRange(lo, hi));
    }
}

}  // namespace field
