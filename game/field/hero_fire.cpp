#include "field/hero_fire.h"

#include <boost/format.hpp>

#include "field/blink_wave.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/hero_power_steps.h"
#include "field/hero_targets.h"
#include "field/hex_neighbours.h"
#include "shell/game_config.h"
#include "shell/heroes.h"
#include "z_lua.h"
#include "z_random.h"

namespace field {

namespace {

using hero_power::kAphrodite;
using hero_power::kAthena;
using hero_power::kCyclop;
using hero_power::kHeracles;
using hero_power::kPoseidon;
using hero_power::kPrometheus;
using hero_power::kZeus;

// The heroes with a power on the field, by exact name; 0 for any other name.
int powerCodeOf(const std::string& name) {
    static const struct {
        const char* name;
        int code;
    } kPowers[] = {
        {"zeus", kZeus},           {"prometheus", kPrometheus}, {"athena", kAthena},
        {"poseidon", kPoseidon},   {"cyclop", kCyclop},         {"heracles", kHeracles},
        {"aphrodite", kAphrodite},
    };
    for (const auto& p : kPowers)
        if (name == p.name) return p.code;
    return 0;
}

// The hero's tuning `g_heroes[hero][key]` as an integer: the value itself for
// `index` 0, else entry `index` of its list. Whatever is missing or not a
// number reads as 0.
class HeroTuning {
public:
    explicit HeroTuning(const std::string& hero) : hero_(hero) {}

    int value(const char* key, int index = 0) const {
        zest::Lua::StackValue heroes = shell::gameConfigLua().global("g_heroes");
        if (!heroes.isTable()) return 0;
        zest::Lua::StackValue table = heroes[hero_];
        if (!table.isTable()) return 0;
        zest::Lua::StackValue v = table[key];
        if (index == 0) return v.isTable() ? 0 : v.toInt();
        return v.isTable() ? v[index].toInt() : 0;
    }

private:
    std::string hero_;
};

// ---- the prologue ------------------------------------------------------------------

// The hint on show goes at once. Entries a recount has freed may still name
// cells of the hint, so every entry is looked at; an entry naming no cell of
// the grid is passed over, and only cells still showing the hint are touched.
void withdrawShownHint() {
    GameField& f = gameField();
    if (!f.hintShown) return;
    if (f.shownHint >= 0 && f.shownHint < kHintChains) {
        for (HintEntry& entry : f.hintChains[f.shownHint].cells) {
            if (!insideGrid(entry.column, entry.row)) continue;
            FieldCell& c = f.cell(entry.column, entry.row);
            if (c.hintShown) {
                if (c.present && c.occupied) setElementFx(entry.column, entry.row, "nofx");
                c.hintShown = false;
            }
            if (entry.used) {
                c.hintMark = false;
                entry.release();
            }
        }
    }
    f.hintShown = false;
}

// ---- candidates ------------------------------------------------------------------

bool isShotKind(int kind) {
    return isChipKind(kind) || (kind >= KindTimeBonus && kind <= KindCoinBunch);
}

bool holdsElement(const FieldCell& c) { return c.present && c.occupied; }

// A colour chip the powers may take: on a present, occupied cell, unlocked,
// without a black shell.
bool isFreeChip(const FieldCell& c, const FieldElement& e) {
    return holdsElement(c) && isChipKind(e.kind) && c.lockHits == 0 && !e.blackShell;
}

// A chip or a kind 15..36 without a black shell: what a shot may strike.
bool isShotTarget(const FieldCell& c, const FieldElement& e) {
    return holdsElement(c) && isShotKind(e.kind) && !e.blackShell;
}

template <typename Pick>
int listCandidates(Pick pick) {
    GameField& f = gameField();
    f.candidateCount = 0;
    forEachCellByRows([&](int column, int row) {
        if (pick(column, row, f.cell(column, row), f.element(column, row)))
            f.candidateCells[f.candidateCount++] = CellPos{column, row};
    });
    return f.candidateCount;
}

CellPos randomCandidate() {
    const GameField& f = gameField();
    return f.candidateCells[zest::randomInRange(0, f.candidateCount)];
}

int countFreeChips(bool includeTargets) {
    const GameField& f = gameField();
    int n = 0;
    forEachCellByIndex([&](int i) {
        if (isFreeChip(f.cells[i], f.elements[i]) && (includeTargets || !f.elements[i].heroTarget))
            ++n;
    });
    return n;
}

// The element becomes a target with its own first wait, drawn from the shot
// delay range, and the second wait `pause`.
void armTarget(CellPos p, int pause) {
    const GameField& f = gameField();
    FieldElement& e = gameField().element(p.column, p.row);
    e.heroTarget = true;
    e.heroShot[0] = 0;
    e.heroShot[1] = zest::randomInRange(f.heroShotDelayLow, f.heroShotDelayHigh);
    e.heroShot[2] = pause;
    e.heroValue = 0;
}

void readShotDelays(const HeroTuning& tuning) {
    GameField& f = gameField();
    f.heroShotDelayLow = tuning.value("fire_timeout", 1);
    f.heroShotDelayHigh = tuning.value("fire_timeout", 2);
}

// ---- zeus ------------------------------------------------------------------------

void planSwapPairs(const HeroTuning& tuning, int level) {
    GameField& f = gameField();
    if (level >= 1 && level <= 3)
        f.heroFireEffects.play((boost::format("g_hero_zeus_fire_main_%1%") % level).str(), "");
    const long long share = tuning.value("fire_num", level);
    f.swapRateDistance = static_cast<float>(tuning.value("fire_move_pause", 1));
    f.swapRateMin = static_cast<float>(tuning.value("fire_move_pause", 2));
    f.swapRateMax = static_cast<float>(tuning.value("fire_move_pause", 3));
    const int pairs = static_cast<int>(countFreeChips(false) * share / 100 / 2);
    f.heroTargetCount = pairs;
    for (int p = 0; p < pairs; ++p) {
        f.heroShotDelayLow = tuning.value("fire_pause", 1);
        f.heroShotDelayHigh = tuning.value("fire_pause", 2);
        const int firstWait = zest::randomInRange(f.heroShotDelayLow, f.heroShotDelayHigh);
        const int secondWait = zest::randomInRange(f.heroShotDelayLow, f.heroShotDelayHigh);
        for (int chip = 0; chip < 2; ++chip) {
            // A pair is never left with one chip: its first chip needs a
            // partner still free.
            const int needed = chip == 0 ? 2 : 1;
            const int count =
                listCandidates([](int, int, const FieldCell& c, const FieldElement& e) {
                    return isFreeChip(c, e) && !e.heroTarget;
                });
            if (count < needed) return;
            const CellPos pick = randomCandidate();
            FieldElement& e = f.element(pick.column, pick.row);
            e.heroShot[1] = firstWait;
            e.heroShot[2] = secondWait;
            e.heroTarget = true;
            e.swapMark = true;
            e.swapPair = p;
            e.heroShot[0] = 0;
            e.heroValue = 0;
        }
    }
}

// ---- athena ----------------------------------------------------------------------

constexpr int kAthenaPhases = 14;
constexpr int kChipTaskColours = 15;

// Phases whose shot goes at a neighbour, so that the object falls or is
// uncovered, rather than at the object itself.
bool isIndirectPhase(int phase) {
    return phase == 0 || phase == 1 || phase == 3 || phase == 5 || phase == 6 || phase == 9 ||
           phase == 10 || phase == 11;
}

bool chipTaskOpen(int colour) { return openTaskOfKind(TaskChip, colour); }

bool phaseHolds(int phase) {
    switch (phase) {
        case 0:
            return openTaskOfKind(TaskMedallion, 0);
        case 1:
            return openTaskOfKind(TaskGem, 0);
        case 2:
            return openTaskOfKind(TaskTile, 0);
        case 3:
            return openTaskOfKind(TaskChest, 0);
        case 4:
            return openTaskOfKind(TaskPhoenix, 0);
        case 5:
            return openTaskOfKind(TaskStone, 0);
        case 6:
            return openTaskOfKind(TaskMonolith, 0);
        case 7:
            for (int colour = 0; colour < kChipTaskColours; ++colour)
                if (chipTaskOpen(colour)) return true;
            return false;
        case 8:
            return openTaskOfKind(TaskCoin, 0);
        case 9:
            return openTaskOfKind(TaskGem, 0);
        default:
            return true;
    }
}

// A gem with something a shot can strike right below it.
bool gemOverShotTarget(int column, int row) {
    if (row + 1 >= kRows) return false;
    return isShotTarget(gameField().cell(column, row + 1), gameField().element(column, row + 1));
}

bool tiledShotTarget(const FieldCell& c, const FieldElement& e) {
    return c.tileLayers > 0 && isShotTarget(c, e);
}

bool phaseCandidate(int phase, int column, int row, const FieldCell& c, const FieldElement& e) {
    if (!holdsElement(c) || e.heroTarget) return false;
    switch (phase) {
        case 0:
            return e.kind == KindMedallionPiece;
        case 1:
            return e.kind == KindGem && gemOverShotTarget(column, row);
        case 2:
        case 12:
            return tiledShotTarget(c, e);
        case 3:
        case 11:
            return e.kind == KindChest;
        case 4:
            return e.feather && isShotTarget(c, e) && c.lockHits == 0;
        case 5:
            return e.kind == KindStone;
        // A monolith lives in its cell, not in an element: no element is
        // one, and a shot beside it would not damage it.
        case 6:
            return false;
        case 7:
            return isChipKind(e.kind) && !e.blackShell && c.lockHits == 0 && e.skin >= 0 &&
                   e.skin < kChipTaskColours && chipTaskOpen(e.skin);
        case 8:
            return e.kind == KindCoin || e.kind == KindCoinBunch;
        case 9:
            return e.kind == KindGem;
        case 10:
            return e.kind == KindKey;
        default:
            return isFreeChip(c, e);
    }
}

// The neighbours an indirect shot tries, in order: below, lower right, lower
// left, upper right, upper left, above.
constexpr HexDirection kIndirectOrder[] = {HexD, HexDR, HexDL, HexUR, HexUL, HexU};

// Arms the first neighbour of `object` that takes a shot; false when none
// does. The object stays a target so that it is not chosen again.
bool armNeighbourOf(CellPos object, int phase) {
    GameField& f = gameField();
    f.heroTargetWanted = true;
    f.element(object.column, object.row).heroTarget = true;
    neighbourCells(object.column, object.row, 0, RuleGeometry);
    for (HexDirection d : kIndirectOrder) {
        // Below a monolith the shot would only land on what falls into it.
        if (phase == 6 && d == HexD) continue;
        armHeroTargetCell(d);
        if (!f.heroTargetWanted) return true;
    }
    return false;
}

void planAthenaShots(int shotPause) {
    GameField& f = gameField();
    int phase = 0;
    int planned = 0;
    // Each round either plans a shot, uses up a candidate or moves on a
    // phase, and the last phase is never passed: the planning always ends,
    // dropping the shots no free chip is left for.
    while (planned < f.heroTargetCount && phase < kAthenaPhases) {
        if (!phaseHolds(phase)) {
            ++phase;
            continue;
        }
        const int count =
            listCandidates([phase](int column, int row, const FieldCell& c, const FieldElement& e) {
                return phaseCandidate(phase, column, row, c, e);
            });
        if (count == 0) {
            ++phase;
            continue;
        }
        const CellPos pick = randomCandidate();
        if (!isIndirectPhase(phase)) {
            armTarget(pick, shotPause);
            ++planned;
        } else if (armNeighbourOf(pick, phase)) {
            ++planned;
        }
    }
    // The objects were only kept from being chosen twice.
    forEachCellByIndex([&](int i) {
        const int kind = f.elements[i].kind;
        if (holdsElement(f.cells[i]) && (kind == KindMedallionPiece || kind == KindStone ||
                                         kind == KindGem || kind == KindChest || kind == KindKey))
            f.elements[i].heroTarget = false;
    });
}

// ---- poseidon and cyclop -----------------------------------------------------------

void planStoneShots(const HeroTuning& tuning) {
    GameField& f = gameField();
    f.heroFireEffects.play("g_hero_poseidon_fire_thundercloud", "");
    for (int shot = 0; shot < f.heroTargetCount; ++shot) {
        readShotDelays(tuning);
        const int count = listCandidates([](int, int, const FieldCell& c, const FieldElement& e) {
            return holdsElement(c) && e.kind == KindStone && !e.heroTarget;
        });
        if (count > 0) armTarget(randomCandidate(), 0);
    }
}

void planMonolithShots(const HeroTuning& tuning) {
    GameField& f = gameField();
    for (int shot = 0; shot < f.heroTargetCount; ++shot) {
        readShotDelays(tuning);
        int count = listCandidates([](int, int, const FieldCell& c, const FieldElement& e) {
            return c.present && c.monolithGrade >= 0 && !c.megaMonolith && !e.heroTarget;
        });
        if (count == 0) {
            count = listCandidates([](int, int, const FieldCell& c, const FieldElement& e) {
                return c.present && c.lockHits >= 1 && !e.heroTarget;
            });
        }
        if (count > 0) armTarget(randomCandidate(), 0);
    }
}

// ---- the aimed powers --------------------------------------------------------------

// The aim opens: no cell is marked or a mark centre, and nothing has fired.
void openAim() {
    GameField& f = gameField();
    f.heroFired = 0;
    f.heroStage = HeroStage::Aiming;
    for (FieldCell& c : f.cells) c.waveStep = -1;
}

int prometheusCells(int level, int unchanged) {
    switch (level) {
        case 1:
            return 1;
        case 2:
            return 4;
        case 3:
            return 7;
        default:
            return unchanged;
    }
}

}  // namespace

void heroFire(const std::string& heroName, int powerLevel) {
    GameField& f = gameField();
    f.heroPowerLevel = powerLevel;
    stopBlinkWave();
    withdrawShownHint();
    f.fieldIdle = false;

    const int code = powerCodeOf(heroName);
    if (code == 0) return;
    const HeroTuning tuning(heroName);
    f.heroPowerActive = true;
    f.heroCode = code;
    f.heroStage = HeroStage::Striking;
    f.heroStageClock = 0;
    f.heroEndDelay = tuning.value("fire_lasttimeout");
    // The powers that choose their own targets run from now on.
    f.heroFired = 1;

    switch (code) {
        case kZeus:
            planSwapPairs(tuning, powerLevel);
            break;
        case kPrometheus: {
            f.heroTargetCount = prometheusCells(powerLevel, f.heroTargetCount);
            f.heroAimPause = tuning.value("fire_pause");
            // The chain input arms the aimed cells with the shot pause.
            f.heroShotValue = f.heroAimPause;
            f.heraclesPreviewShown = false;
            openAim();
            break;
        }
        case kAthena: {
            f.heroTargetCount = tuning.value("fire_num", powerLevel);
            readShotDelays(tuning);
            f.heroShotValue = tuning.value("fire_pause");
            planAthenaShots(f.heroShotValue);
            break;
        }
        case kPoseidon:
            f.heroTargetCount = tuning.value("fire_num", powerLevel);
            planStoneShots(tuning);
            break;
        case kCyclop:
            f.heroTargetCount = tuning.value("fire_num", powerLevel);
            planMonolithShots(tuning);
            break;
        case kHeracles:
            f.heraclesPreviewShown = true;
            f.heroTargetCount = tuning.value("fire_num", powerLevel);
            readShotDelays(tuning);
            openAim();
            break;
        case kAphrodite: {
            const int coins = tuning.value("fire_num", powerLevel);
            const int free = countFreeChips(true);
            // At least five free chips stay uncovered.
            f.heroTargetCount = free - coins < 5 ? free - 5 : coins;
            readShotDelays(tuning);
            f.coinRainDelay = zest::randomInRange(f.heroShotDelayLow, f.heroShotDelayHigh);
            break;
        }
        default:
            break;
    }
}

}  // namespace field
