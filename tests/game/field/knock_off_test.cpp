/*
 * Checks how a committed chain and the hits that follow it clear cells, pay out and move the
 * resolution on. A test hands over a chain or schedules single hits, sets hitClock by hand and
 * calls knockOffChain, which carries out what is due at that time. Monoliths have a pass of their
 * own, updateMonoliths, and hold the phase while their hits are pending. Results are read from the
 * field and from the recorded reports of score, gold, time and task steps. Tests without a chain
 * clear chainScorePending first, so that only the scheduled hits count.
 */
#include "field/knock_off.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "field/cell_hits.h"
#include "field/element_nodes.h"
#include "field/monolith_hits.h"
#include "resolution_fixture.h"
#include "shell/scene_nodes.h"
#include "support/run_headless.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::elementAt;
using field_testing::putElement;

// Remembers the descriptor name of every node the field makes.
class NodeNames {
public:
    // The maker captures this object, so it must be removed before the object dies, which the
    // destructor does. Nodes made before construction are unknown here, hence the tests create it
    // before they place anything whose picture they check.
    NodeNames() {
        shell::setSceneNodeMaker([this](const std::string& name) {
            zest::NodePtr node = std::make_shared<zest::Node>();
            names_[node.get()] = name;
            return node;
        });
    }
    ~NodeNames() { shell::setSceneNodeMaker(nullptr); }
    // An empty string means that the node did not come from this maker, or that there is no node.
    std::string of(const NodePtr& node) const {
        auto it = names_.find(node.get());
        return it == names_.end() ? std::string() : it->second;
    }

private:
    // Keyed by address without owning the node. Should an address be used again, the newer name
    // replaces the old one.
    std::map<const zest::Node*, std::string> names_;
};

class KnockOffTest : public field_testing::ResolutionFixture {
protected:
    // A chain of `length` chips down the columns from (0, 0), row by row.
    void chainOf(int length) {
        // Link i lies at (i / kRows, i % kRows), so column 0 fills up before column 1 begins. The
        // order matters: the last link is where the score is reported and where the search for
        // coins starts.
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < length; ++i) {
            chip(i / kRows, i % kRows);
            cells.emplace_back(i / kRows, i % kRows);
        }
        handOver(cells);
    }
};

// Three links read entry 4 of the table, 40 points, and combo 3 makes that 120. From 14 links on
// the index stays at 15, so 14 and 20 links both score 150. The combo popup is expected at combo 3
// but not at 1.
TEST_F(KnockOffTest, TheChainIsScoredOnceByItsLengthTimesTheCombo) {
    struct Case {
        int length, combo, score;  // score_chain[min(length + 1, 15)] x combo
        bool popup;
    };
    const Case cases[] = {
        {3, 1, 40, false},   {13, 1, 140, false}, {14, 1, 150, false},
        {20, 1, 150, false}, {3, 3, 120, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " links, combo " + std::to_string(c.combo));
        // Each case rebuilds the field inside one test. SetUp and TearDown therefore run in
        // addition to the calls gtest makes, and must bear being repeated on the same fixture
        // object.
        testing_support::freshStart();
        SetUp();
        gameField().comboCounter = c.combo;
        chainOf(c.length);
        knockOffChain();
        // The second pass must add nothing: the first one cleared chainScorePending.
        knockOffChain();
        const auto scores = reports("addScore");
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_EQ(scores[0].source, 5);
        EXPECT_EQ(scores[0].amount, c.score);
        const FieldCell& last = cellAt((c.length - 1) / kRows, (c.length - 1) % kRows);
        EXPECT_EQ(scores[0].x, last.x);
        EXPECT_EQ(scores[0].y, last.y);
        const auto combos = reports("addCombo");
        ASSERT_EQ(combos.size(), c.popup ? 1u : 0u);
        if (c.popup) {
            EXPECT_EQ(combos[0].amount, c.combo);
        }
        EXPECT_FALSE(gameField().chainScorePending);
        TearDown();
    }
}

// Four links read table entry 5, which is 50. The bomb adds 7, the tile 3 and the lock 5, and the
// combo of 2 multiplies the whole sum of 65, not just the table entry.
TEST_F(KnockOffTest, EachLinksBonusTileAndLockShareIsAddedToTheChainScore) {
    gameField().comboCounter = 2;
    chip(0, 0);
    putElement(0, 1, KindBomb);
    chip(0, 2);
    cellAt(0, 2).tileLayers = 1;
    chip(0, 3);
    cellAt(0, 3).lockHits = 2;
    handOver({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    knockOffChain();
    // (50 + 7 + 3 + 5) x 2, the bomb's own hit at time 0 scoring nothing more.
    ASSERT_FALSE(reports("addScore").empty());
    EXPECT_EQ(reports("addScore")[0].amount, 130);
    EXPECT_EQ(sumOf("addScore"), 130);
    EXPECT_EQ(soundsPlayed("g_lightning"), 1);
}

// A lock in the chain is part of the chain's score; the same lock hit again
// by a later source scores score_lock on its own.
TEST_F(KnockOffTest, ALockInTheChainIsScoredByTheChainAndAgainByALaterHit) {
    chip(0, 0);
    chip(0, 1);
    chip(0, 2);
    cellAt(0, 1).lockHits = 2;
    handOver({{0, 0}, {0, 1}, {0, 2}});
    // Due at time 100, so the first pass leaves it waiting and the phase stays at KnockingOff.
    laterHit(0, 1, 1, 100, true);
    knockOffChain();
    // 40 for three links plus 5 for the lock. The later hit brings another 5, for 50 in total.
    EXPECT_EQ(sumOf("addScore"), 45);
    EXPECT_EQ(cellAt(0, 1).lockHits, 1);
    EXPECT_TRUE(elementAt(0, 1).hasElement);  // a locked cell keeps its element
    EXPECT_TRUE(cellAt(0, 1).occupied);
    EXPECT_EQ(gameField().resolutionPhase, ResolutionPhase::KnockingOff);
    gameField().hitClock = 100;
    knockOffChain();
    EXPECT_EQ(sumOf("addScore"), 50);
    EXPECT_EQ(cellAt(0, 1).lockHits, 0);
    // No colour step for the locked chip, none for the lock either.
    int colourSteps = 0;
    for (const FieldReport& r : reports("addTask")) colourSteps += r.source == 8 ? 1 : 0;
    // The two unlocked chips count one step each.
    EXPECT_EQ(colourSteps, 2);
}

// Four kinds survive a hit in place, while a stone, a plain chip and a coin are removed and their
// cell is marked vacated. In both cases the cell becomes chainFree, so a survivor does not keep
// the chain waiting.
TEST_F(KnockOffTest, GemsMedallionPiecesChestsAndKeysStayWhenStruck) {
    const int kinds[] = {KindGem, KindMedallionPiece, KindChest, KindKey, KindStone, 0, KindCoin};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        testing_support::freshStart();
        SetUp();
        putElement(4, 4, kind);
        laterHit(4, 4, 1, 30, true);
        gameField().hitClock = 30;
        // No chain was handed over, so its score step is switched off and the hit is seen alone.
        gameField().chainScorePending = false;
        knockOffChain();
        const bool stays =
            kind == KindGem || kind == KindMedallionPiece || kind == KindChest || kind == KindKey;
        EXPECT_EQ(elementAt(4, 4).hasElement, stays);
        EXPECT_EQ(cellAt(4, 4).occupied, stays);
        EXPECT_EQ(cellAt(4, 4).vacated, !stays);
        EXPECT_TRUE(cellAt(4, 4).chainFree);
        TearDown();
    }
}

// A plain chip scores nothing in a later hit unless its cell is flagged as struck or comboHit. The
// amounts all differ, so the sum shows which rule applied.
TEST_F(KnockOffTest, LaterHitsScoreWhatTheyStrike) {
    struct Case {
        const char* name;
        int kind;
        bool struck, comboHit;
        int score;
        const char* sound;
    };
    const Case cases[] = {
        {"bomb", KindBomb, false, false, 7, "g_lightning"},
        {"chip struck by lightning", 0, true, false, 11, "g_lightning_delete"},
        {"chip of a combo blast", 0, false, true, 13, nullptr},
        {"plain chip", 0, false, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::freshStart();
        SetUp();
        putElement(2, 2, c.kind);
        cellAt(2, 2).struck = c.struck;
        cellAt(2, 2).comboHit = c.comboHit;
        laterHit(2, 2, 3, 40, true);
        gameField().hitClock = 40;
        gameField().chainScorePending = false;
        knockOffChain();
        EXPECT_EQ(sumOf("addScore"), c.score);
        // A case without a sound name leaves the sound unchecked; it does not demand silence.
        if (c.sound) {
            EXPECT_EQ(soundsPlayed(c.sound), 1);
        }
        TearDown();
    }
}

TEST_F(KnockOffTest, CoinsTimeAndFeathersPayAtTheirCell) {
    putElement(1, 1, KindCoin);
    putElement(1, 2, KindCoinBunch);
    putElement(1, 3, KindTimeBonus);
    chip(1, 4);
    elementAt(1, 4).feather = true;
    for (int r = 1; r <= 4; ++r) laterHit(1, r, 1, 10, false);
    gameField().hitClock = 10;
    gameField().chainScorePending = false;
    knockOffChain();
    // Gold is reported in the order of the rows: the coin at row 1, the bunch at row 2 and the
    // feather at row 4. The time bonus at row 3 goes to addTime instead.
    const auto gold = reports("addGold");
    ASSERT_EQ(gold.size(), 3u);
    EXPECT_EQ(gold[0].source, 6);
    EXPECT_EQ(gold[0].amount, 100);
    EXPECT_EQ(gold[1].source, 7);
    EXPECT_EQ(gold[2].source, 8);
    EXPECT_EQ(gold[2].amount, 1);
    EXPECT_EQ(gold[2].y, cellAt(1, 4).y);
    const auto time = reports("addTime");
    ASSERT_EQ(time.size(), 1u);
    EXPECT_EQ(time[0].source, 2);
    EXPECT_EQ(time[0].amount, 100);
    // The feather is spent with its payment.
    EXPECT_FALSE(elementAt(1, 4).feather);
}

// Links are walked from the last: a locked link, an empty one and a special
// are passed over and the walk goes on towards the first.
TEST_F(KnockOffTest, ALongChainTurnsItsLastSuitableLinksIntoCoins) {
    struct Case {
        int length, coins;
    };
    // The first coin comes at 5 links and each further pair of links adds one, up to three: 7
    // links give two, 9 give three and 12 still give three.
    const Case cases[] = {{4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {12, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        testing_support::freshStart();
        SetUp();
        chainOf(c.length);
        knockOffChain();
        int coins = 0;
        for (int i = 0; i < c.length; ++i)
            coins += elementAt(i / kRows, i % kRows).kind == KindCoin ? 1 : 0;
        EXPECT_EQ(coins, c.coins);
        // Ends at the full length even when the chain was too short for a coin.
        EXPECT_EQ(gameField().chainCoinsDone, c.length);
        TearDown();
    }

    testing_support::freshStart();

    SetUp();
    // Sounds are compared as a difference, so coins from the cases above cannot affect the count.
    const int soundsBefore = soundsPlayed("g_coin_app");
    chainOf(9);
    // Nine links earn three coins. Link 8 is still locked and link 7 is a bomb, so the walk passes
    // both and links 6, 5 and 4 become the coins.
    cellAt(0, 8).lockHits = 2;  // still locked after the chain's hit
    elementAt(0, 7).kind = KindBomb;
    elementAt(0, 7).skin = -1;
    knockOffChain();
    for (int r = 0; r < 9; ++r) {
        SCOPED_TRACE(r);
        const bool coin = r >= 4 && r <= 6;
        EXPECT_EQ(elementAt(0, r).kind == KindCoin, coin);
        if (coin) {
            // A knocked chip alone would leave its cell vacated; the coin takes its place, so the
            // cell ends up occupied.
            EXPECT_TRUE(elementAt(0, r).hasElement);
            EXPECT_TRUE(cellAt(0, r).occupied);
        }
    }
    EXPECT_EQ(soundsPlayed("g_coin_app"), soundsBefore + 3);
    int follows = 0;
    for (const FollowEffect& e : gameField().followEffects) follows += e.used ? 1 : 0;
    // One follow effect for each coin.
    EXPECT_EQ(follows, 3);
}

// Nine links would give three coins in a later level, so the level number alone prevents them
// here.
TEST_F(KnockOffTest, NoChainCoinsInTheFirstLevel) {
    shell::playerProfile().level_common = 0;
    chainOf(9);
    knockOffChain();
    for (int r = 0; r < 9; ++r) EXPECT_NE(elementAt(0, r).kind, KindCoin) << r;
}

// With every follow-effect slot taken, or the effect pool full, the coin
// still comes, without its ring.
TEST_F(KnockOffTest, AFullSetOfFollowEffectsOrAFullPoolStillGivesTheCoins) {
    for (FollowEffect& e : gameField().followEffects) e.used = true;
    chainOf(5);
    knockOffChain();
    EXPECT_EQ(elementAt(0, 4).kind, KindCoin);

    testing_support::freshStart();

    SetUp();
    GameField& f = gameField();
    // Plays filler effects until the pool refuses one, which it reports with a negative result.
    while (f.generalEffects.playAt("filler", "", 0, 0) >= 0) {
    }
    chainOf(5);
    knockOffChain();
    EXPECT_EQ(elementAt(0, 4).kind, KindCoin);
    // A coin whose effect found no room must not keep a follow-effect slot either.
    for (const FollowEffect& e : f.followEffects) EXPECT_FALSE(e.used);
    f.generalEffects.clear();
}

// Two equal tiles are hit at the same time and differ only in the last argument of laterHit, so
// the single gold report and task step must come from the first.
TEST_F(KnockOffTest, AThreeLayerTileLosesOneLayerWithGoldAndATaskStep) {
    NodeNames names;
    chip(3, 3);
    cellAt(3, 3).tileLayers = 3;
    chip(3, 4);
    cellAt(3, 4).tileLayers = 3;
    laterHit(3, 3, 1, 20, true);
    laterHit(3, 4, 1, 20, false);  // a hit that breaks no tile
    gameField().hitClock = 20;
    gameField().chainScorePending = false;
    gameField().currentTileBreakLayer = 2;
    knockOffChain();
    EXPECT_EQ(cellAt(3, 3).tileLayers, 2);
    EXPECT_EQ(names.of(cellAt(3, 3).tileNode), "tile_2");
    // Records lie in rows of kTileBreakLayers; this is layer 2 of the first row. It takes over the
    // old picture, tile_3, while the cell already shows tile_2.
    const TileBreakSlot& record = gameField().tileBreakSlots[0 * kTileBreakLayers + 2];
    EXPECT_TRUE(record.active);
    EXPECT_EQ(names.of(record.node), "tile_3");
    EXPECT_TRUE(gameField().tileBreakPending);
    EXPECT_EQ(cellAt(3, 4).tileLayers, 3);
    const auto gold = reports("addGold");
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].source, 4);
    EXPECT_EQ(gold[0].amount, 100);
    int tileSteps = 0;
    for (const FieldReport& r : reports("addTask")) tileSteps += r.source == 1 ? 1 : 0;
    EXPECT_EQ(tileSteps, 1);
}

// One hit is spent on one thing. Even when it removes the last of the lock, the tile beneath keeps
// both layers and the element stays.
TEST_F(KnockOffTest, ALockedTileKeepsItsLayers) {
    chip(3, 3);
    cellAt(3, 3).tileLayers = 2;
    cellAt(3, 3).lockHits = 1;
    laterHit(3, 3, 1, 20, true);
    gameField().hitClock = 20;
    gameField().chainScorePending = false;
    knockOffChain();
    EXPECT_EQ(cellAt(3, 3).tileLayers, 2);
    EXPECT_EQ(cellAt(3, 3).lockHits, 0);
    EXPECT_TRUE(elementAt(3, 3).hasElement);
}

// A combo element at level start knocks with no chain committed: nothing
// is scored for a chain, and the flag is cleared.
TEST_F(KnockOffTest, AKnockOffWithoutAChainScoresNoChain) {
    chip(5, 5);
    laterHit(5, 5, 0, 0, true);
    gameField().chainLength = 0;
    // Deliberately left set with a chain length of 0: the pass has to clear it without reporting a
    // score.
    gameField().chainScorePending = true;
    knockOffChain();
    EXPECT_TRUE(reports("addScore").empty());
    EXPECT_FALSE(gameField().chainScorePending);
}

// The pass that fires the last hit does not end the phase. Only the next one, finding nothing
// pending, moves on to RefillDue, so a change that merges the two would start the refill a pass
// early.
TEST_F(KnockOffTest, ThePhaseMovesOnOnePassAfterTheLastHit) {
    chainOf(3);
    laterHit(0, 1, 1, 50, true);
    knockOffChain();
    EXPECT_EQ(gameField().resolutionPhase, ResolutionPhase::KnockingOff);
    gameField().hitClock = 50;
    knockOffChain();  // the last hit fires
    EXPECT_EQ(gameField().resolutionPhase, ResolutionPhase::KnockingOff);
    // Set here to show that the pass leaving the phase also clears it.
    gameField().busy.specialHitsPending = true;
    knockOffChain();  // nothing pending: on to the refill
    EXPECT_EQ(gameField().resolutionPhase, ResolutionPhase::RefillDue);
    EXPECT_FALSE(gameField().busy.specialHitsPending);
    // Monolith hits still to come hold the phase.
    gameField().resolutionPhase = ResolutionPhase::KnockingOff;
    gameField().monolithUpdatePending = true;
    knockOffChain();
    EXPECT_EQ(gameField().resolutionPhase, ResolutionPhase::KnockingOff);
}

// Hits at 100, 200 and 300 take the grade from 2 to 1, 0 and finally -1, which shows the empty
// picture. The picture name carries the grade and then the content, so grade 1 with content 1 is
// monolit_1_1.
TEST_F(KnockOffTest, AGradeTwoMonolithTakesThreeHitsToItsEnd) {
    NodeNames names;
    FieldCell& c = cellAt(6, 6);
    c.present = true;
    c.monolithGrade = 2;
    elementAt(6, 6).monolithContent = 1;
    c.scheduledGradeHits = 3;
    c.inChain = true;
    for (int s = 0; s < 3; ++s) elementAt(6, 6).hitTimes[s] = 100 * (s + 1);
    gameField().monolithUpdatePending = true;
    const char* pictures[] = {"monolit_1_1", "monolit_0_1", "empty"};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        gameField().hitClock = 100 * (s + 1);
        updateMonoliths();
        EXPECT_EQ(c.monolithGrade, s == 2 ? -1 : 1 - s);
        EXPECT_EQ(names.of(c.monolithNode), pictures[s]);
        // Still set after the third hit. It takes one more pass with nothing left to do to clear
        // it and request the monolith check.
        EXPECT_TRUE(gameField().monolithUpdatePending);
    }
    EXPECT_EQ(sumOf("addScore"), 3 * 19);
    EXPECT_EQ(c.scheduledGradeHits, 0);
    updateMonoliths();
    EXPECT_FALSE(gameField().monolithUpdatePending);
    EXPECT_TRUE(gameField().monolithCheckPending);
    // The knock-off never knocks a monolith cell.
    knockOffChain();
    EXPECT_EQ(sumOf("addScore"), 3 * 19);
}

// The monolith at (1, 1) touches the links (0, 1) and (0, 2), yet it loses one grade and scores 19
// once. The shell beside the chain adds 17, and the one at (3, 3) is out of reach.
TEST_F(KnockOffTest, MonolithsAndBlackShellsBesideTheChainTakeOneHit) {
    NodeNames names;
    chainOf(3);  // (0, 0) .. (0, 2)
    FieldCell& mono = cellAt(1, 1);
    mono.present = true;
    mono.monolithGrade = 1;
    chip(1, 2, 1);  // touches (0, 2) up-left of it
    elementAt(1, 2).blackShell = true;
    chip(3, 3, 1);  // far from the chain
    elementAt(3, 3).blackShell = true;
    hitNeighboursOfChain(0);
    EXPECT_EQ(mono.monolithGrade, 0);
    EXPECT_EQ(names.of(mono.monolithNode), "monolit_0_0");
    EXPECT_FALSE(elementAt(1, 2).blackShell);
    EXPECT_EQ(names.of(elementAt(1, 2).node), "element_0_3");
    EXPECT_TRUE(elementAt(3, 3).blackShell);
    EXPECT_EQ(sumOf("addScore"), 19 + 17);
    // Once the chain's hits fired its cells are no longer waiting.
    for (int r = 0; r < 3; ++r) cellAt(0, r).chainFree = true;
    // With every link marked chainFree the call finds no waiting cell, so the grade stays at 0
    // instead of falling to -1.
    hitNeighboursOfChain(0);
    EXPECT_EQ(mono.monolithGrade, 0);
}

TEST_F(KnockOffTest, ABlackShellBreaksBackToItsChipsPicture) {
    NodeNames names;
    chip(2, 5, 1);  // skin 3
    showBlackChip(2, 5, true);
    // The flag is set by hand next to the picture, so that breakBlackShell finds both in the state
    // of a shelled chip.
    elementAt(2, 5).blackShell = true;
    EXPECT_EQ(names.of(elementAt(2, 5).node), "element_bl_0_3");
    breakBlackShell(2, 5);
    EXPECT_FALSE(elementAt(2, 5).blackShell);
    EXPECT_EQ(names.of(elementAt(2, 5).node), "element_0_3");
    EXPECT_EQ(sumOf("addScore"), 17);
}

// The element starts at y = -40 in its own column with the cell as its target. It already counts
// as present and its cell as occupied while it is still falling.
TEST_F(KnockOffTest, ANewElementFallsInFromAboveTheField) {
    cellAt(7, 4).present = true;
    setCellElement(7, 4, 2, 0);
    const FieldElement& e = elementAt(7, 4);
    EXPECT_EQ(e.kind, 2);
    EXPECT_EQ(e.skin, 4);
    EXPECT_EQ(e.x, cellAt(7, 4).x);
    EXPECT_EQ(e.y, -40);
    EXPECT_EQ(e.targetY, cellAt(7, 4).y);
    EXPECT_TRUE(e.moving);
    EXPECT_TRUE(e.bouncePending);
    EXPECT_TRUE(e.hasElement);
    EXPECT_TRUE(cellAt(7, 4).occupied);
    // Replaces the element in place, so the reference e now reads the bomb. Special elements have
    // no chip skin, hence -1.
    setCellElement(7, 4, KindBomb, 0);
    EXPECT_EQ(e.skin, -1);
}

}  // namespace
}  // namespace field
