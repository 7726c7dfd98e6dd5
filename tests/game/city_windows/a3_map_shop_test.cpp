/*
 * Checks the shop from the signs on the map to the finished purchase. openShop brings the map into
 * shop mode; the signs show what is offered and affordable, pointing at one opens the building
 * popup, and a click or buyBuilding pays for it. A purchase updates the profile, the building
 * slot, the signs, the purse text, the messages and the button lights together. Signs keep the
 * affordability of their last refresh, while buyBuilding checks the gold again. Tests that loop
 * over cases begin each one from a fresh game, because profile and city are shared state.
 */
#include <boost/format.hpp>
#include <memory>
#include <string>
#include <vector>

#include "../city/map_message_board.h"
#include "city/building_slots.h"
#include "city/city_economy.h"
#include "city_windows/a3_map.h"
#include "frontend/trophy_book.h"
#include "game/city/buildings_fixture.h"
#include "level_windows/tip_manager.h"
#include "map_fixture.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"
#include "z_userdir.h"

namespace city_windows {
namespace {

using testing_map::MapTest;
namespace tips = level_windows::TipManager;

// The signs stand at (10 * id, 280) (the small city's places); the hit area
// "buy" is 8 x 20 round a sign, and the sign's button is drawn there too.
const char* const kShopAreas = R"(
a3_map = {
    all_interface_info = { nr = 1, sx = 0, sy = 0, rect = { { 0, 700, 1024, 68 } } },
    all_interface_shop = { nr = 1, sx = 0, sy = 0, rect = { { 0, 700, 1024, 68 } } },
    buy = { nr = 1, sx = 0, sy = 0, rect = { { -4, -10, 8, 20 } } },
}
)";

// The sign button is as large as the "buy" hit area, 8 by 20. Each price text has its own name as
// id, so a test can tell the plain "need" form from the warning "needw" form.
const char* const kShopContent = R"(
GUI.a3_buy_buy = { type = 1, name = "a3_buy_buy", width = 8, height = 20,
                   node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
FX.a3_bbwin_app = { stopflags = 1, lifetime = 100 }
FX.a3_bbwin_dis = { stopflags = 1, lifetime = 100 }
texts = { builds = { mill_1 = "Mill" }, builds_desc = { mill_1 = "Grinds grain." } }
NODES = NODES or {}
for _, what in ipairs({ "gold", "phoenix" }) do
    for _, form in ipairs({ "need", "needw" }) do
        local name = "nt_a3_bbwin_" .. form .. "_" .. what
        NODES[name] = { type = 4, text = "", id = name }
    end
end
)";

// Icon k of n stands at x = 10 * n + k, so a position tells both numbers: 22 is the second of two
// icons.
const char* const kShopTable = R"(
a3_map.bbwin_icon_pos = { -50, 0 }
for n = 1, 3 do
    for k = 1, n do a3_map["bbwin_res_icon_pos_" .. n .. "_" .. k] = { 10 * n + k, 60 } end
end
m_common.mill_1.bbwin_pos = { 300, 200 }
a8_tips = {
    common = { win = { w = { win_node = "a8_win", button_ok = "a8_ok" } } },
    TIP_M_STATUS = { win_name = "w", show_pause = 100, pos_win = { 512, 384 } },
}
)";

// Starts with 1000 gold and no phoenix in chapter 1, since in chapter 0 opening the map can top up
// the player's gold.
class MapShopTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        useTables(city_testing::kCityConfig);
        // This table adds fields to a3_map and m_common.mill_1 without creating them, so both must
        // exist by now; Lua raises an error on indexing a missing table.
        useTables(kShopTable);
        useTexts(kShopContent);
        areas.write("intersects.lua", kShopAreas);
        // The areas and the building slots are loaded after their files and tables are in place,
        // so that they are built from the test's values.
        shell::loadIntersectAreas();
        nameSceneNodes();
        city::loadBuildingSlots();
        shell::PlayerProfile& p = shell::playerProfile();
        p.gold = 1000;
        p.phoenix = 0;
        p.chapter = 1;
    }

    // What a sign's holder holds, by name.
    std::vector<std::string> signParts(int id) const {
        std::vector<std::string> parts;
        const zest::NodePtr& h = map().shopSlots[id].holder;
        for (int i = 0; i < h->getChildCount(); ++i) {
            const zest::NodePtr c = h->getChild(i);
            const A3_MAP::ShopSlot& s = map().shopSlots[id];
            // The button and the two texts are recognised by being the slot's own nodes;
            // everything else is named by its image. The order of children is kept, so a test
            // compares that as well.
            parts.push_back(c == s.button      ? "button"
                            : c == s.nameText  ? "name"
                            : c == s.priceText ? "price"
                                               : nameOf(c));
        }
        return parts;
    }
    static void offer(std::initializer_list<int> ids) {
        // This opens buildings on offer but leaves gold and prices alone, so an offered building
        // may still be too dear.
        for (int id : ids) shell::playerProfile().is_build_open[id] = true;
    }
    // A fresh game offering one building to a player with this much.
    void startWith(int id, int gold, int phoenix) {
        testing_support::freshStart();
        // SetUp gives 1000 gold and no phoenix, so the offer and the amounts have to be set after
        // it. The caller ends the case with TearDown.
        SetUp();
        offer({id});
        shell::playerProfile().gold = gold;
        shell::playerProfile().phoenix = phoenix;
    }
    // The map in shop mode.
    void openShop() {
        openMap();
        A3_MAP::onBuild();
        framesUntil([] { return A3_MAP::panelMode() == A3_MAP::PanelMode::Shop; });
        // The mode changes when the shop starts to slide in; the extra time lets that movement go
        // on before a test uses the signs.
        runFor(200);
    }
    void pointAtSign(int id) {
        // Signs are 10 apart and their hit areas 8 wide, so neighbours do not overlap: sign 2
        // covers 16 to 24 and sign 3 starts at 26.
        platform->mouseX = 10.f * id;
        platform->mouseY = 280;
    }
    static const A3_MAP::BuyPopup& popup() { return map().buyPopup; }
};

TEST_F(MapShopTest, TheFirstBuildingIsToppedUpOnlyInChapterZeroAfterTheFirstLevel) {
    struct Case {
        const char* when;
        int chapter, levelCommon, gold;
        bool offered;
        int goldAfter;
    };
    // The mill costs 500. With 100 gold in chapter 0 after one level the player is raised to 800,
    // while 600 already covers the price and stays. Each of the last three rows changes one
    // condition and leaves the 100 gold as it was.
    const Case cases[] = {
        {"too little gold", 0, 1, 100, true, 800},        {"enough gold", 0, 1, 600, true, 600},
        {"later levels", 0, 2, 100, true, 100},           {"another chapter", 1, 1, 100, true, 100},
        {"the mill not on offer", 0, 1, 100, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        testing_support::freshStart();
        SetUp();
        shell::PlayerProfile& p = shell::playerProfile();
        p.build_need_res_gold[0] = 500;
        p.chapter = c.chapter;
        p.level_common = c.levelCommon;
        p.gold = c.gold;
        p.is_build_open[0] = c.offered;
        openMap();
        EXPECT_EQ(p.gold, c.goldAfter);
        if (c.goldAfter != c.gold) {
            EXPECT_EQ(textOf(nodes().goldText), std::to_string(c.goldAfter));
        }
        // Affordability is worked out after the top-up, so the first case ends with a sign that
        // can be bought although the player came with 100 gold.
        EXPECT_EQ(map().shopSlots[0].affordable, c.offered && c.goldAfter >= 500);
        TearDown();
    }
}

TEST_F(MapShopTest, ASignIsAffordableWhenGoldAndPhoenixesCoverIt) {
    struct Case {
        const char* when;
        int id, gold, phoenix;
        bool affordable;
    };
    // barn_1 costs 102 gold; zeus_1 124 gold and 2 phoenixes.
    const Case cases[] = {
        {"gold equal to the price", 2, 102, 0, true},
        {"one gold short", 2, 101, 0, false},
        {"phoenixes short", 24, 1000, 1, false},
        {"both covered", 24, 124, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        startWith(c.id, c.gold, c.phoenix);
        openMap();
        const A3_MAP::ShopSlot& s = map().shopSlots[c.id];
        EXPECT_TRUE(s.shown);
        EXPECT_EQ(s.affordable, c.affordable);
        // A sign out of reach has no button node at all, so there is nothing on it to click. Both
        // forms keep the name, the price and the icon.
        const std::vector<std::string> parts =
            c.affordable ? std::vector<std::string>{"a3_shop_but_yes_main", "button", "name",
                                                    "price", "a3_shop_but_icon_multi"}
                         : std::vector<std::string>{"a3_shop_but_no_main", "name", "price",
                                                    "a3_shop_but_icon_multi"};
        EXPECT_EQ(signParts(c.id), parts);
        // The sign prints the gold part alone: zeus_1 reads "124" although it also costs 2
        // phoenixes.
        EXPECT_EQ(textOf(s.priceText), c.id == 2 ? "102" : "124");
        EXPECT_EQ(s.holder->getPosition().x, 10 * c.id);
        EXPECT_EQ(s.holder->getPosition().y, 280);
        // What is not on offer is empty.
        EXPECT_FALSE(map().shopSlots[3].shown);
        EXPECT_EQ(map().shopSlots[3].holder->getChildCount(), 0);
        TearDown();
    }
}

TEST_F(MapShopTest, AnUpgradeIsOfferedOnlyOnceItsFirstLevelStands) {
    // mill_1 (0) and its upgrade mill_2 (1), both opened by the status; the
    // single-level zeus_1 (24) needs nothing under it.
    offer({0, 1, 24});
    shell::PlayerProfile& p = shell::playerProfile();
    // There is plenty of gold and phoenixes, so a missing sign here cannot be put down to the
    // price.
    p.gold = 100000;
    p.phoenix = 10;
    openMap();
    EXPECT_TRUE(map().shopSlots[0].shown);
    EXPECT_FALSE(map().shopSlots[1].shown);
    EXPECT_EQ(map().shopSlots[1].holder->getChildCount(), 0);
    EXPECT_TRUE(map().shopSlots[24].shown);

    // The mill bought: its sign goes and the upgrade's comes.
    A3_MAP::buyBuilding(0);
    EXPECT_TRUE(p.is_map_build[0]);
    EXPECT_FALSE(map().shopSlots[0].shown);
    EXPECT_TRUE(map().shopSlots[1].shown);
    EXPECT_TRUE(map().shopSlots[1].affordable);
}

TEST_F(MapShopTest, ThePopupShowsTheBigIconsOfWhatTheBuildingYields) {
    struct Case {
        int food, defence, culture;
        std::vector<std::string> icons;
        std::vector<float> xs;
    };
    // Icons close up in the order food, defence, culture: food and culture take places 1 and 2 of
    // two, at 21 and 22. If the building yields something, the unused places hold "noimage"; if it
    // yields nothing, no icon is made.
    const Case cases[] = {
        {0, 0, 0, {}, {}},
        {0, 5, 0, {"res_icon_defence_big", "noimage", "noimage"}, {11}},
        {2, 0, 3, {"res_icon_food_big", "res_icon_culture_big", "noimage"}, {21, 22}},
        {1,
         1,
         1,
         {"res_icon_food_big", "res_icon_defence_big", "res_icon_culture_big"},
         {31, 32, 33}},
    };
    offer({0});
    openShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icons.size());
        // The slot is changed directly and the popup shown again, which works because show reads
        // the yields at that moment. resJoy supplies the culture icon.
        city::BuildingSlot& mill = city::buildingSlot(0);
        mill.resFood = c.food;
        mill.resDefence = c.defence;
        mill.resJoy = c.culture;
        A3_BBWIN::hide();
        A3_BBWIN::show(0);
        std::vector<std::string> icons;
        for (const zest::NodePtr& icon : popup().resources)
            if (icon) icons.push_back(nameOf(icon));
        EXPECT_EQ(icons, c.icons);
        for (size_t k = 0; k < c.xs.size(); ++k)
            EXPECT_EQ(popup().resources[k]->getPosition().x, c.xs[k]);
    }
    const zest::NodePtr& node = nodes().buildingPopup;
    EXPECT_EQ(node->getPosition().x, 300);
    // The gold frame has to be the first child of the popup, before the picture and the texts.
    EXPECT_EQ(node->getChild(0), popup().goldFrame);
    EXPECT_EQ(nameOf(popup().picture), "a32_icon_mill_1");
    EXPECT_EQ(popup().picture->getPosition().x, -50);
    EXPECT_EQ(textOf(popup().title), "Mill");
    EXPECT_EQ(textOf(popup().description), "Grinds grain.");
    EXPECT_EQ(fxOf(node), "a3_bbwin_app");
}

// Every part of a price is shown, each warning on its own when the player
// holds less of it.
TEST_F(MapShopTest, ThePopupShowsEveryPartOfThePriceEachWarningWhenShort) {
    struct Part {
        const char *text, *value, *mark;
    };
    struct Case {
        const char* when;
        int id, gold, phoenix;
        Part gold_;
        Part phoenix_;  // text null: the building costs no phoenix
        bool goldWarning;
    };
    const Part none{nullptr, nullptr, nullptr};
    // Gold and phoenixes are judged apart: 1000 gold with 1 phoenix warns about the phoenix alone,
    // and 100 gold with 2 phoenixes about the gold alone. An amount equal to the price is enough.
    const Case cases[] = {
        {"gold equal to the price",
         2,
         102,
         0,
         {"nt_a3_bbwin_need_gold", "102", "empty"},
         none,
         false},
        {"too little gold",
         2,
         50,
         0,
         {"nt_a3_bbwin_needw_gold", "102", "a3_bbwin_need_gold_warn"},
         none,
         true},
        {"gold and phoenixes enough",
         24,
         124,
         2,
         {"nt_a3_bbwin_need_gold", "124", "empty"},
         {"nt_a3_bbwin_need_phoenix", "2", "empty"},
         false},
        {"phoenixes short",
         24,
         1000,
         1,
         {"nt_a3_bbwin_need_gold", "124", "empty"},
         {"nt_a3_bbwin_needw_phoenix", "2", "a3_bbwin_need_phoenix_warn"},
         false},
        {"gold short, phoenixes enough",
         24,
         100,
         2,
         {"nt_a3_bbwin_needw_gold", "124", "a3_bbwin_need_gold_warn"},
         {"nt_a3_bbwin_need_phoenix", "2", "empty"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        startWith(c.id, c.gold, c.phoenix);
        openShop();
        // Shown twice: the need is made afresh, never added twice.
        A3_BBWIN::show(c.id);
        A3_BBWIN::hide();
        A3_BBWIN::show(c.id);
        // An ASSERT inside the lambda leaves the lambda and not the test, so the checks after a
        // failed part still run.
        const auto expectPart = [this](const A3_MAP::PriceNeed& n, const Part& p) {
            SCOPED_TRACE(p.text ? p.text : "no part");
            if (!p.text) {
                EXPECT_FALSE(n.text);
                return;
            }
            ASSERT_TRUE(n.text);
            EXPECT_EQ(n.text->getId(), p.text);
            EXPECT_EQ(textOf(n.text), p.value);
            EXPECT_EQ(nameOf(n.marks[0]), p.mark);
        };
        expectPart(popup().needs[A3_MAP::PriceGold], c.gold_);
        expectPart(popup().needs[A3_MAP::PricePhoenix], c.phoenix_);
        int needs = 0, phoenixMarks = 0;
        const zest::NodePtr& node = nodes().buildingPopup;
        for (int i = 0; i < node->getChildCount(); ++i) {
            // The prefix fits both "need_" and "needw_" names, so a plain and a warning text left
            // side by side would be counted as two.
            needs += node->getChild(i)->getId().rfind("nt_a3_bbwin_need", 0) == 0;
            phoenixMarks += nameOf(node->getChild(i)) == "a3_bbwin_need_phoenix_icon";
        }
        EXPECT_EQ(needs, c.phoenix_.text ? 2 : 1);
        EXPECT_EQ(phoenixMarks, c.phoenix_.text ? 1 : 0);
        // The purse warns for missing gold and stays plain when phoenixes are short. Hiding the
        // popup must bring the plain purse back.
        EXPECT_EQ(nodes().goldWarnText->isVisible(), c.goldWarning);
        EXPECT_EQ(nodes().goldText->isVisible(), !c.goldWarning);
        A3_BBWIN::hide();
        EXPECT_FALSE(nodes().goldWarnText->isVisible());
        EXPECT_TRUE(nodes().goldText->isVisible());
        EXPECT_EQ(fxOf(nodes().buildingPopup), "a3_bbwin_dis");
        TearDown();
    }
}

TEST_F(MapShopTest, ThePopupFollowsTheMouseFromSignToSignOneFrameLater) {
    offer({2, 24});
    // 110 gold covers the barn at 102 but not zeus_1 at 124, so moving between the two signs also
    // changes the purse.
    shell::playerProfile().gold = 110;  // zeus_1 is too dear
    openShop();
    pointAtSign(2);
    runFor(50);
    EXPECT_TRUE(popup().visible);
    EXPECT_EQ(popup().current, 2);
    EXPECT_EQ(soundsPlayed("bbwin_app"), 1);
    EXPECT_FALSE(nodes().goldWarnText->isVisible());
    pointAtSign(24);
    runFor(50);
    // The first frame on the new sign closes the old popup and the second opens the new one, so
    // for one frame none is visible.
    EXPECT_FALSE(popup().visible);
    runFor(50);
    EXPECT_TRUE(popup().visible);
    EXPECT_EQ(popup().current, 24);
    // Too dear: the purse warns, and stops when the mouse leaves.
    EXPECT_TRUE(nodes().goldWarnText->isVisible());
    EXPECT_EQ(fxOf(nodes().goldWarnText), "a3_up_text_warn");
    // y 500 is well outside the signs, which reach 10 to either side of 280.
    platform->mouseY = 500;
    runFor(50);
    EXPECT_FALSE(popup().visible);
    EXPECT_FALSE(nodes().goldWarnText->isVisible());
    EXPECT_TRUE(nodes().goldText->isVisible());
}

TEST_F(MapShopTest, AClickOnAnAffordableSignBuysTheBuilding) {
    // The game log goes to the user folder, so that is pointed at the test's own directory before
    // the purchase and the line can be read back below.
    zest::setUserFolder(areas.path());
    shell::debugFlags().is_gamelog = true;
    offer({2, 4, 24});
    shell::PlayerProfile& p = shell::playerProfile();
    p.gold = 1000;
    p.is_show_tips = true;
    p.is_tip.fill(true);
    tips::loadConfig();
    // One tip alone meets the condition, so the head of the queue must be number 91 if the
    // purchase asked for tips.
    tips::setTipCondition([](int id, int&, int&) { return id == 91; });
    // With a limit of 2 the first purchase must not queue the trophy and the second must.
    frontend::TrophyBook::book().thresholds[20] = 2;  // two purchases between two levels
    // The barn brings the chapter's one medallion level at once.
    useTables(
        "g_interface = g_interface or {} g_interface.chapter_1 = { build_open = { 2, 4 } }\n"
        "levels_build_msg = { chapter_1 = { 0, 0 } }\n"
        "m_common.msg_pause_add = 1500");
    p.chapter = 1;
    shell::gameConfig().chapters[1].med_parts = 1;
    openShop();
    // Unaffordable: no button to click.
    click(240, 280);
    EXPECT_FALSE(p.is_map_build[24]);
    click(20, 280);
    EXPECT_TRUE(p.is_map_build[2]);
    EXPECT_TRUE(city::buildingSlot(2).isBuilt);
    EXPECT_EQ(p.gold, 1000 - 102);
    EXPECT_FALSE(p.is_build_open[2]);
    EXPECT_FALSE(map().shopSlots[2].shown);
    EXPECT_EQ(textOf(nodes().goldText), "898");
    // The panels leave and city input is off after a purchase, while buildTimer runs.
    EXPECT_TRUE(map().buildTimer.running);
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    EXPECT_EQ(fxOf(nodes().shop.node), "a3_hide_shop");
    EXPECT_EQ(p.stat_build_contract, 1);
    EXPECT_FALSE(frontend::TrophyBook::isQueued(shell::TrophyId::BuildingsBought));
    EXPECT_EQ(testing_city::mapMessages(), std::vector<std::string>{"build 2 med 1"});
    ASSERT_GE(tips::queueCount(), 1);
    EXPECT_EQ(tips::queueEntry(0).id, 91);
    EXPECT_NE(areas.read("gameplay.log").find("*** BUY BUILDING: name = barn_1 ***"),
              std::string::npos);

    // 898 gold is left for the second purchase. It is made by a direct call, since the shop is
    // already sliding out after the first.
    A3_MAP::buyBuilding(4);
    EXPECT_EQ(p.stat_build_contract, 2);
    EXPECT_TRUE(frontend::TrophyBook::isQueued(shell::TrophyId::BuildingsBought));
    // Only zeus_1 is left, out of reach: the lights move to Play.
    EXPECT_FALSE(A3_MAP::anyAffordableSlot());
    // The mode is set by hand to avoid running the whole slide back; the lights are then refreshed
    // for the map set.
    map().panelMode = A3_MAP::PanelMode::Map;
    A3_MAP::refreshButtonLights();
    EXPECT_TRUE(nodes().playLight->isVisible());
    EXPECT_FALSE(nodes().buildLight->isVisible());
    // The user folder and the log flag are global, so they are put back for the tests that follow.
    zest::setUserFolder("");
    shell::debugFlags().is_gamelog = false;
}

TEST_F(MapShopTest, ARefusedPurchaseCountsNothingButBringsThePanelsBack) {
    offer({2});
    openShop();
    // The sign was drawn as affordable with 1000 gold. Lowering the gold afterwards makes
    // buyBuilding meet a price it can no longer take.
    shell::playerProfile().gold = 10;  // spent meanwhile
    A3_MAP::buyBuilding(2);
    // Number 99 was never offered and must be refused as quietly as the dear one.
    A3_MAP::buyBuilding(99);
    EXPECT_FALSE(shell::playerProfile().is_map_build[2]);
    EXPECT_EQ(shell::playerProfile().stat_build_contract, 0);
    EXPECT_FALSE(city::M_MSG::anyActive());
    // The timer runs after a refusal too, since it is what brings the panels back. The sign has
    // also been judged again with the 10 gold and is out of reach.
    EXPECT_TRUE(map().buildTimer.running);
    EXPECT_FALSE(map().shopSlots[2].affordable);
}

}  // namespace
}  // namespace city_windows
