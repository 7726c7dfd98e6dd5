/*
 * Every burst goes through one routine that scatters pieces at the cell centre, each with a
 * picture and an effect drawn independently. The public functions differ in the look they pass and
 * the sound they play. Node and effect names are built on first use and kept in static tables.
 * Monoliths also read the cell's grade and a shared count that limits their sounds.
 */
#include "field/debris.h"

#include <boost/format.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "field/field_model.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

constexpr int kDebrisEffects = 10;

// pieces may exceed pieceVariants, because pictures repeat: a stone throws 40 pieces drawn from 6.
struct DebrisLook {
    int pieces;
    const char* pieceName;
    int pieceVariants;
    const char* extraNode;  // nullptr: none
};

// The node names "<pattern % 1>" .. "<pattern % variants>" of a family, made
// once per family: a burst names dozens of pieces in one frame.
const std::vector<std::string>& pieceNames(const char* pattern, int variants) {
    // The key is the pattern alone, so a pattern must come with the same variant count each time;
    // a larger count later would index past the stored names.
    static std::unordered_map<std::string, std::vector<std::string>> families;
    std::vector<std::string>& names = families[pattern];
    if (names.empty())
        for (int piece = 1; piece <= variants; ++piece)
            names.push_back((boost::format(pattern) % piece).str());
    return names;
}

const std::string& debrisEffectName(int effect) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 1; i <= kDebrisEffects; ++i)
            made.push_back((boost::format("g_debris_lock_%1%") % i).str());
        return made;
    }();
    // Effects are numbered from 1, so effect must lie in 1..10.
    return names[static_cast<size_t>(effect - 1)];
}

// `pieces` pieces at the cell centre, each a random variant with a random
// debris effect, then the extra node.
void burst(int column, int row, const DebrisLook& look) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    const std::vector<std::string>& names = pieceNames(look.pieceName, look.pieceVariants);
    for (int i = 0; i < look.pieces; ++i) {
        // Adding 1 turns the draw into the numbering of the node names: with 6 variants, 0..5
        // becomes 1..6.
        const int piece = zest::randomInRange(0, look.pieceVariants) + 1;
        const int effect = zest::randomInRange(0, kDebrisEffects) + 1;
        f.generalEffects.playAt(names[static_cast<size_t>(piece - 1)], debrisEffectName(effect), x,
                                y);
    }
    if (look.extraNode) f.generalEffects.playAt(look.extraNode, "", x, y);
}

}  // namespace

void destroyStone(int column, int row) {
    burst(column, row, {40, "oskolok_kam_%1%", 6, nullptr});
    zest::playSound("g_stone_destroy", zest::kDefaultFade);
}

void destroyLock(int column, int row) {
    burst(column, row, {20, "oskolok_zam_%1%", 6, nullptr});
    zest::playSound("g_lock_destroy", zest::kDefaultFade);
}

void destroyMonolith(int column, int row) {
    GameField& f = gameField();
    const int grade = f.cell(column, row).monolithGrade;
    // Grade 2 and above share one look, while the sound below separates only grade 0 from the
    // rest.
    if (grade >= 2)
        burst(column, row, {36, "oskolok_mono_2_%1%", 8, nullptr});
    else if (grade == 1)
        burst(column, row, {36, "oskolok_mono_1_%1%", 4, nullptr});
    else
        burst(column, row, {27, "oskolok_mono_0_%1%", 13, "g_monolith_expl"});
    const char* sound = grade >= 1 ? "g_monolith_2_destroy" : "g_monolith_1_destroy";
    // A first hit time of 0 does not count as timed, so outside a hero power it uses up the quiet
    // allowance.
    if (f.element(column, row).hitTimes[0] > 0 || f.heroPowerActive) {
        zest::playSound(sound, zest::kDefaultFade);
    } else if (f.monolithSoundCount < kQuietMonolithSounds) {
        zest::playSound(sound, zest::kDefaultFade);
        // The count rises only when a sound plays, so it stops at the limit and later quiet losses
        // show debris in silence.
        ++f.monolithSoundCount;
    }
}

void destroyMegaMonolith(int column, int row) {
    burst(column, row, {27, "oskolok_megamono_%1%", 17, "g_monolith_expl"});
    zest::playSound("g_megamonolith_destroy", zest::kDefaultFade);
}

void destroyBlackChip(int column, int row) {
    burst(column, row, {60, "oskolok_ch_f_%1%", 14, "g_blackchip_dis"});
    zest::playSound("g_black_chip_destroy", zest::kDefaultFade);
}

}  // namespace field
