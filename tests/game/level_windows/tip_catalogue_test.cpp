/*
 * Checks when a tip may be queued, mainly from a list of cases: one setup makes a tip's condition
 * hold, and small changes on top of it each break one term. The main test replays these from a
 * fresh start and asks the catalogue directly, then checks that the list and the never-queued tips
 * together account for the whole range of ids. Later tests also go through TipManager's queue, to
 * see the place, the order and the refusals. The setups write to shared state (player profile,
 * level context, panels, field, three map flags), so one run must not leak into the next.
 */
#include "level_windows/tip_catalogue.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "level/heroes_panel.h"
#include "level_windows/level_window_hooks.h"
#include "tips_fixture.h"

namespace level_windows {
namespace {

using testing_windows::TipsTest;
using W = shell::WindowId;

using Setup = std::function<void()>;

// Sets name and mode together: a call without a mode puts the level back to "normal". A failing
// term meant to change the name alone must therefore repeat the mode, as tip 19's does with "med".
void inLevel(const char* name, const char* mode = "normal") {
    level::levelContext().levelName = name;
    level::levelContext().levelModeName = mode;
}
// The flag reads the other way round: false in is_tip means the tip has been shown, true that it
// is still to come. Terms named "not shown" therefore set it to true.
void shown(int tip) { shell::playerProfile().is_tip[static_cast<std::size_t>(tip)] = false; }
void campaign(int chapter, int levelCommon) {
    shell::playerProfile().chapter = chapter;
    shell::playerProfile().level_common = levelCommon;
}
// The level's clock: `total` ms with `left` ms remaining.
void clock(int total, float left) {
    level::G_INT_TIMER::panel().ttime = total;
    level::G_INT_TIMER::panel().remaining = left;
}
// Fills one slot and leaves the others as they are, so moving a hero to another slot also means
// switching the old slot off.
void hero(int slot, const char* name, int rank) {
    level::HeroSlot& s = level::G_INT_HERO::panel().slots[static_cast<std::size_t>(slot)];
    s.active = true;
    s.heroName = name;
    s.rank = rank;
}
// What counts for tip 4 is the difference: target 10 with progress 5 leaves 5 to do, with progress
// 4 it leaves 6.
void taskZero(int target, int progress) {
    level::G_INT_TASK::panel().slots[0].target = target;
    level::G_INT_TASK::panel().slots[0].progress = progress;
}

bool g_bubbleShown = false;
bool g_shopShown = false;
bool g_townsmanInView = false;

// What must hold for the tip, and each way one of its terms fails.
struct Case {
    // Also entered in the set of covered ids, which the main test compares with the tips that are
    // never queued.
    int id;
    // Must set everything the condition needs beyond the fixture's neutral start, since it runs
    // right after a fresh start.
    Setup holds;
    // Each change runs after `holds` and should spoil one term only; otherwise the check cannot
    // tell which term made the condition fail. The text names the term in the failure trace. An
    // empty list leaves just the check that the condition holds.
    std::vector<std::pair<const char*, Setup>> fails;
};

class TipCatalogueTest : public TipsTest {
protected:
    // The base is set up first, so that the hooks, flags, level and clock chosen here stand on top
    // of its state.
    void SetUp() override {
        TipsTest::SetUp();
        TipManager::setTipCondition(nullptr);  // the catalogue's own conditions
        LevelWindowHooks h;
        h.mapBubbleShown = [] { return g_bubbleShown; };
        h.mapShopShown = [] { return g_shopShown; };
        h.mapTownsmanInView = [] { return g_townsmanInView; };
        setLevelWindowHooks(h);
        // The flags outlive a single test, so they are cleared here or a map tip could hold
        // because of an earlier test.
        g_bubbleShown = g_shopShown = g_townsmanInView = false;
        // A neutral start: a level name that none of the cases asks for, and below a clock with
        // all its time left, so conditions on little time do not hold by accident.
        inLevel("level_x");
        clock(100000, 100000);
    }
    // The program's own wiring comes back for the tests after this one.
    void TearDown() override {
        app::wireSubsystems();
        TipsTest::TearDown();
    }

    // Asks the condition alone, past the queue and its own rules. The position a condition may
    // fill in is dropped here; the test of the coin and lightning tips checks it.
    static bool holds(int id) {
        int x = kNoTipPosition, y = kNoTipPosition;
        return catalogueConditionHolds(id, x, y);
    }
};

// Builds the list in four parts: cases written out by hand, the hero tips of the third slot, the
// named tips made from the catalogue's own table, and the tips that hold without any setup.
std::vector<Case> cases() {
    std::vector<Case> out = {
        {0, [] { inLevel("level_0_basic_01"); }, {{"another level", [] { inLevel("l"); }}}},
        {1,
         [] {
             // The "another level" term changes the name only and leaves three chains counted, so
             // it is the level that makes it fail.
             inLevel("level_0_basic_01");
             level::LevelStats::counters().chains = 3;
         },
         {{"two chains", [] { level::LevelStats::counters().chains = 2; }},
          {"another level", [] { inLevel("level_0_basic_02"); }}}},
        {2,
         [] {
             inLevel("level_0_basic_02");
             level::LevelStats::counters().chains = 2;
         },
         {{"one chain", [] { level::LevelStats::counters().chains = 1; }}}},
        {3,
         [] { hero(0, "zeus", 1); },
         {{"rank 0", [] { hero(0, "zeus", 0); }},
          {"the slot empty", [] { level::G_INT_HERO::panel().slots[0].active = false; }},
          {"the medallion level", [] { inLevel("level_0_med_01"); }},
          {"a win requested", [] { level::G_INTERFACE::state().winRequested = true; }},
          {"a failure requested", [] { level::G_INTERFACE::state().failureRequested = true; }}}},
        {4,
         [] {
             // Three terms at once: this level, 5 still to do (10 - 5), and 59 % of the time left.
             // The failing terms mark the edges: 6 to do is too many, 0 too few, and exactly 60 %
             // too much time.
             inLevel("level_0_basic_01");
             taskZero(10, 5);
             clock(100000, 59000);
         },
         {{"six left", [] { taskZero(10, 4); }},
          {"none left", [] { taskZero(10, 10); }},
          {"60 % of the time left", [] { clock(100000, 60000); }},
          {"another level", [] { inLevel("level_0_basic_02"); }}}},
        {6,
         [] { TipsTest::element(3, 2, field::KindCoin); },
         {{"no coin", [] { field::gameField().cells[field::cellIndex(3, 2)].present = false; }}}},
        {7,
         [] {
             // One millisecond under the limit: 39999 of 100000 is below 40 %, while 40000,
             // exactly 40 %, must fail. The comparison is strict.
             campaign(0, 1);
             clock(100000, 39999);
         },
         {{"the first level", [] { campaign(0, 0); }},
          {"a bonus level", [] { inLevel("l", "bonus"); }},
          {"a puzzle level", [] { inLevel("l", "puzzle"); }},
          {"40 % left", [] { clock(100000, 40000); }}}},
        {10,
         [] { TipsTest::element(5, 5, field::KindLineCross); },
         {{"a bomb is no lightning",
           [] { field::gameField().elements[field::cellIndex(5, 5)].kind = field::KindBomb; }}}},
        {19,
         [] {
             // The mode is given here and in the failing term alike, so that only the level's name
             // differs.
             inLevel("level_0_med_03", "med");
             TipsTest::element(1, 1, field::KindMedallionPiece);
         },
         {{"no piece", [] { field::gameField().cells[field::cellIndex(1, 1)].present = false; }},
          {"another level", [] { inLevel("level_0_med_01", "med"); }}}},
        {22,
         [] {
             campaign(0, 2);
             clock(100000, 29000);
         },
         {{"the second level", [] { campaign(0, 1); }},
          {"a bonus level", [] { inLevel("l", "bonus"); }},
          {"30 % left", [] { clock(100000, 30000); }}}},
        {24,
         [] {
             // 74999 ms left means 25001 ms used, just over the limit; with 75000 left exactly 25
             // s are used and the tip must still wait.
             inLevel("level_2_basic_02");
             clock(100000, 74999);
         },
         {{"25 s used", [] { clock(100000, 75000); }}}},
        {27,
         [] {
             inLevel("level_2_basic_01");
             level::LevelStats::counters().chains = 6;
         },
         {{"five chains", [] { level::LevelStats::counters().chains = 5; }}}},
        {36,
         [] {
             // The condition wants exactly one trigger: the failing terms add a second one at (4,
             // 4) or take away the only one.
             inLevel("level_1_med_03", "med");
             TipsTest::element(2, 2, field::KindTrigger);
         },
         {{"two triggers", [] { TipsTest::element(4, 4, field::KindTrigger); }},
          {"none", [] { field::gameField().cells[field::cellIndex(2, 2)].present = false; }}}},
        {37,
         [] { inLevel("level_2_basic_03"); },
         {{"a trigger left", [] { TipsTest::element(2, 2, field::KindTrigger); }}}},
        {51,
         [] { hero(1, "prometheus", 2); },
         {{"in another slot", [] { hero(1, "zeus", 2); }},
          {"rank 0", [] { hero(1, "prometheus", 0); }}}},
        // The city map's tips.
        {67,
         [] { campaign(0, 1); },
         {{"the second chapter", [] { campaign(1, 1); }},
          {"the new people window open", [] { shell::openWindow(W::A39_NEW_MAN); }}}},
        {69,
         [] {
             // Tips 67, 69 and 70 follow one another: each later one also needs the one before to
             // have been shown.
             campaign(0, 1);
             shown(67);
         },
         {{"67 not shown", [] { shell::playerProfile().is_tip[67] = true; }},
          {"a later level", [] { campaign(0, 2); }}}},
        {70,
         [] {
             campaign(0, 1);
             shown(69);
         },
         {{"69 not shown", [] { shell::playerProfile().is_tip[69] = true; }}}},
        {72,
         [] {
             campaign(0, 1);
             g_shopShown = true;
         },
         {{"no shop", [] { g_shopShown = false; }}}},
        {74,
         [] {
             // Needs both the bubble in view and tip 72 shown; each failing term takes back one of
             // them.
             campaign(0, 1);
             g_bubbleShown = true;
             shown(72);
         },
         {{"no bubble in view", [] { g_bubbleShown = false; }},
          {"72 not shown", [] { shell::playerProfile().is_tip[72] = true; }}}},
        {75,
         [] {
             campaign(0, 1);
             shown(74);
         },
         {{"the message window open", [] { shell::openWindow(W::A40_MESSAGE); }}}},
        {78,
         [] { campaign(0, 3); },
         {{"the new people window open", [] { shell::openWindow(W::A39_NEW_MAN); }}}},
        {83, [] { campaign(0, 5); }, {{"chapter 1", [] { campaign(1, 0); }}}},
        {86,
         [] {
             campaign(1, 2);
             g_townsmanInView = true;
         },
         {{"the new people window open", [] { shell::openWindow(W::A39_NEW_MAN); }},
          {"chapter 0", [] { campaign(0, 2); }},
          {"no townsman in view", [] { g_townsmanInView = false; }}}},
        {87,
         [] {
             campaign(1, 2);
             shown(86);
         },
         {{"86 not shown", [] { shell::playerProfile().is_tip[86] = true; }}}},
        {90, [] {}, {}},
        {91,
         [] {
             // The same buildings 0, 1 and 2 that the main test's script table lists for
             // chapter_0. Taking one away fails, and so does chapter 1, for which that table has
             // no list.
             for (int b : {0, 1, 2}) shell::playerProfile().is_map_build[b] = true;
         },
         {{"a building missing", [] { shell::playerProfile().is_map_build[1] = false; }},
          {"a reserve level", [] { shell::playerProfile().level_type = 1; }},
          {"a chapter without its list", [] { campaign(1, 0); }}}},
        // The hero wall's.
        {106,
         [] { shown(105); },
         {{"105 not shown", [] { shell::playerProfile().is_tip[105] = true; }}}},
        {112,
         [] { shown(111); },
         {{"111 not shown", [] { shell::playerProfile().is_tip[111] = true; }}}},
    };
    // These heroes' tips look at slot 2, the third. The failing term empties it and puts the same
    // hero at the same rank in slot 1, so only the place differs.
    for (const auto& r : std::vector<std::pair<int, const char*>>{{53, "athena"},
                                                                  {55, "poseidon"},
                                                                  {57, "cyclop"},
                                                                  {60, "heracles"},
                                                                  {62, "odysseus"},
                                                                  {64, "aphrodite"}}) {
        // The lambdas keep this pointer after the loop's temporary list is gone; that works
        // because it points to a string literal.
        const char* name = r.second;
        out.push_back({r.first,
                       [name] { hero(2, name, 1); },
                       {{"in slot 1", [name] {
                             level::G_INT_HERO::panel().slots[2].active = false;
                             hero(1, name, 1);
                         }}}});
    }
    for (const NamedTip& t : namedTips()) {
        // The lambdas capture this copy by value, since they run after this function has returned.
        const NamedTip tip = t;
        Case c{tip.id,
               [tip] {
                   inLevel(tip.level);
                   // A negative `after` means that no tip has to come before this one.
                   if (tip.after >= 0) shown(tip.after);
               },
               {{"another level", [] { inLevel("level_9_basic_01"); }}}};
        // Only a tip with a predecessor gets this term; without the check a negative number would
        // be used as an index.
        if (tip.after >= 0)
            c.fails.push_back(
                {"the tip before not shown", [tip] {
                     shell::playerProfile().is_tip[static_cast<std::size_t>(tip.after)] = true;
                 }});
        out.push_back(c);
    }
    // Tips whose condition must hold from the neutral start, with nothing set and so no term to
    // break.
    for (int id : {92, 94, 95, 96, 97, 98, 99, 100, 101, 104, 105, 107, 108, 109, 110, 111})
        out.push_back({id, [] {}, {}});
    return out;
}

TEST_F(TipCatalogueTest, EachConditionHoldsAndFailsWithEachOfItsTerms) {
    useTables("g_interface = { chapter_0 = { build_open = { 0, 1, 2 } } }");
    std::set<int> covered;
    for (const Case& c : cases()) {
        covered.insert(c.id);
        SCOPED_TRACE(c.id);
        // Each check starts afresh, here and for every failing term below, so that a term is tried
        // on an intact setup and not on what the last one left.
        startAfresh();
        useTables("g_interface = { chapter_0 = { build_open = { 0, 1, 2 } } }");
        c.holds();
        EXPECT_TRUE(holds(c.id));
        for (const auto& f : c.fails) {
            SCOPED_TRACE(f.first);
            startAfresh();
            useTables("g_interface = { chapter_0 = { build_open = { 0, 1, 2 } } }");
            c.holds();
            f.second();
            EXPECT_FALSE(holds(c.id));
        }
    }
    // Every tip has its case, or is one that nothing queues.
    for (int id = 0; id < kTipCount; ++id) {
        SCOPED_TRACE(id);
        // The two sides must differ: a tip with no case that is not marked as never queued fails,
        // and so does one that has a case and is marked as well.
        EXPECT_NE(covered.count(id) > 0, isTipNeverQueued(id));
    }
}

TEST_F(TipCatalogueTest, TipsWithoutAConditionAreNeverQueued) {
    // Everything any condition could ask for, at once.
    shell::playerProfile().is_tip.fill(false);
    shell::playerProfile().is_map_build.fill(true);
    g_bubbleShown = g_shopShown = true;
    for (int id : {5,  11, 15, 26, 30, 47, 65, 66, 68, 71, 73,  76,
                   77, 79, 80, 81, 82, 84, 85, 88, 89, 93, 102, 103}) {
        SCOPED_TRACE(id);
        // Marked as not shown yet, so that a refusal cannot come from the tip having been shown
        // already.
        shell::playerProfile().is_tip[static_cast<std::size_t>(id)] = true;
        EXPECT_TRUE(isTipNeverQueued(id));
        EXPECT_FALSE(holds(id));
        TipManager::offerTip(id, TipContextLevel);
        EXPECT_EQ(TipManager::queueCount(), 0);
    }
    // Ids just outside the range at both ends count as never queued, so asking about them needs no
    // check beforehand.
    EXPECT_TRUE(isTipNeverQueued(-1));
    EXPECT_TRUE(isTipNeverQueued(kTipCount));
}

TEST_F(TipCatalogueTest, ChapterBuildingsOutsideTheRangeCountAsNotBuilt) {
    shell::playerProfile().is_map_build.fill(true);
    for (const char* list : {"{ 0, 28 }", "{ -1 }", "{ 27, 0 }"}) {
        SCOPED_TRACE(list);
        useTables(std::string("g_interface = { chapter_0 = { build_open = ") + list + " } }");
        // Although all buildings are up, one number out of range spoils the whole list: 28 and -1
        // fail, while 27 is still accepted. Only the third list may hold.
        EXPECT_EQ(holds(91), std::string(list) == "{ 27, 0 }");
    }
    // A chapter without a list, and below no table at all, must give false and not count as a list
    // with nothing missing.
    useTables("g_interface = { chapter_0 = {} }");
    EXPECT_FALSE(holds(91));
    useTables("g_interface = nil");
    EXPECT_FALSE(holds(91));
}

TEST_F(TipCatalogueTest, TheCoinAndLightningTipsQueueTheirElementsPlace) {
    // Placed so that a wrong search shows: this whole-line cell lies before the line at (4, 3) in
    // reading order, yet its kind is searched later.
    element(6, 2, field::KindLineAll);
    element(9, 1, field::KindLineUD);
    element(4, 3, field::KindLineUD);
    element(2, 4, field::KindCoin);
    TipManager::offerTip(TipCoin, TipContextLevel);
    TipManager::offerTip(TipLightning, TipContextLevel);
    ASSERT_EQ(TipManager::queueCount(), 2);
    // The expected places fit 10 units a cell from (100, 50): column 2, row 4 gives 120 and 90,
    // and the lightning at (9, 1) gives 190 and 60.
    EXPECT_EQ(TipManager::queueEntry(0).x, 120);  // the coin at (2, 4)
    EXPECT_EQ(TipManager::queueEntry(0).y, 90);
    // The kinds are searched in order: the line up-down before the whole
    // line, and of its two cells the first in reading order.
    EXPECT_EQ(TipManager::queueEntry(1).x, 190);
    EXPECT_EQ(TipManager::queueEntry(1).y, 60);
}

TEST_F(TipCatalogueTest, TipFourteenWaitsUntilThirteenWasShownAndClosed) {
    inLevel("level_0_basic_03", "puzzle");
    // Offered too early on purpose: it must be turned away at once, not kept for later, so only 13
    // is in the queue afterwards.
    TipManager::offerTip(14, TipContextLevel);
    TipManager::offerTip(13, TipContextLevel);
    ASSERT_EQ(TipManager::queueCount(), 1);
    EXPECT_EQ(TipManager::queueEntry(0).id, 13);
    ticksUntilShown();
    TipManager::offerTip(14, TipContextLevel);
    // The count is zero for two reasons: 13 left the queue when it was shown, and 14 was refused
    // again.
    EXPECT_EQ(TipManager::queueCount(), 0);  // 13 is showing, not closed
    closeByEscape();
    TipManager::offerTip(14, TipContextLevel);
    ASSERT_EQ(TipManager::queueCount(), 1);
    EXPECT_EQ(TipManager::queueEntry(0).id, 14);
}

TEST_F(TipCatalogueTest, TipThreeNeedsNoRunningLevelButNoEndRequested) {
    hero(0, "zeus", 1);
    level::levelContext().levelRunning = false;
    TipManager::offerTip(3, TipContextLevel);
    EXPECT_EQ(TipManager::queueCount(), 1);
    // Empties the queue so that the zero below can only mean that the second offer was refused.
    TipManager::clearQueue();
    level::G_INTERFACE::state().winRequested = true;
    TipManager::offerTip(3, TipContextLevel);
    EXPECT_EQ(TipManager::queueCount(), 0);
}

}  // namespace
}  // namespace level_windows
