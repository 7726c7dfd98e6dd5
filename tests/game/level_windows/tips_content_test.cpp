// The shipped content has what the tips name: the chain tip's table and its
// window design, the mentor, the eight arrows, the effects (each ends by
// itself) and the sound; the chain tip opens and closes with nothing missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/format.hpp>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "level_windows/a8_tips.h"
#include "level_windows/tip_catalogue.h"
#include "level_windows/tip_manager.h"
#include "shell/game_config.h"
#include "shipped_content_fixture.h"

namespace level_windows {
namespace {

class TipsContentTest : public testing_windows::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        TipManager::loadConfig();
    }
    static zest::Lua::StackValue entry(const char* table, const std::string& name) {
        return zest::Lua::descriptorEntry(table, name);
    }
};

TEST_F(TipsContentTest, TheChainTipCanBeShownAndItsPartsAreThere) {
    EXPECT_TRUE(TipManager::settings(TipChain).showable);
    for (int direction = 1; direction <= 8; ++direction) {
        SCOPED_TRACE(direction);
        EXPECT_TRUE(entry("NODES", tipArrowNode(direction)).isTable());
    }
    for (const char* fx : {"win_tip_app", "win_tip_dis", "a8_arrow_app", "a8_arrow_dis"}) {
        SCOPED_TRACE(fx);
        EXPECT_GT(entry("FX", fx)["lifetime"].toInt(), 0);
        EXPECT_EQ(entry("FX", fx)["stopflags"].toInt(), 1);
    }
    EXPECT_TRUE(entry("SOUNDS", "tip").isTable());
    EXPECT_TRUE(entry("NODES", "empty").isTable());
}

TEST_F(TipsContentTest, TheChainTipOpensPointingIntoTheFieldAndClosesWithNothingMissing) {
    platform->logLines.clear();
    platform->frameDelta = 0.05f;
    showTip(TipChain);
    ASSERT_TRUE(isTipShowing(TipChain));
    EXPECT_EQ(A8_TIPS::arrowCount(), 1);
    const zest::hgeVector at = A8_TIPS::arrow(0)->getPosition();
    // The first level's field covers about (107, 48) to (917, 720).
    EXPECT_TRUE(at.x > 200 && at.x < 800 && at.y > 150 && at.y < 600);
    EXPECT_TRUE(A8_TIPS::okButton());
    for (int i = 0; i < 10; ++i) {
        shell::dialogHandlers(shell::WindowId::A8_TIPS).frame();
        shell::dialogHandlers(shell::WindowId::A8_TIPS).render();
    }
    A8_TIPS::beginClose();
    for (int i = 0; i < 10 && isTipWindowOpen(); ++i) {
        shell::dialogHandlers(shell::WindowId::A8_TIPS).frame();
        shell::dialogHandlers(shell::WindowId::A8_TIPS).render();
    }
    EXPECT_FALSE(isTipWindowOpen());
    EXPECT_EQ(errors(), "");
}

// Every tip has its table, naming a window design the common table holds
// and words that are there: no tip is left that could not be shown, and
// reading the tips logs nothing.
TEST_F(TipsContentTest, EveryTipCanBeShownWithItsWords) {
    platform->logLines.clear();
    TipManager::loadConfig();
    for (int tip = 0; tip < kTipCount; ++tip) {
        SCOPED_TRACE(TipManager::tipName(tip));
        EXPECT_TRUE(TipManager::settings(tip).showable);
        const std::string words = zest::Lua::State::instance()
                                      .global("a8_tips")[TipManager::tipName(tip)]["data_node"]
                                      .toString();
        EXPECT_TRUE(entry("NODES", words).isTable()) << words;
    }
    EXPECT_EQ(platform->logLines.size(), 0u);
    EXPECT_EQ(errors(), "");
}

// Every tip the demo campaign reaches says something of its own: a tip that
// pauses a level to say what any other would is a tip the player learns to
// close unread. A tip is reached unless the catalogue never queues it or
// ties it to what the campaign never has: a level it does not start, a tip
// before it that is not reached, a hero its levels never put in that slot
// of the heroes panel.
TEST_F(TipsContentTest, EveryTipTheCampaignReachesHasWordsOfItsOwn) {
    zest::Lua::State& lua = zest::Lua::State::instance();
    const zest::Lua::StackValue modes = lua.global("levels_mode");
    std::set<std::string> levels;
    for (int c = 0; c < shell::kChapterCount; ++c) {
        const shell::ChapterInfo& info = shell::gameConfig().chapters[c];
        const auto add = [&](const char* kind, int count) {
            for (int n = 1; n <= count; ++n)
                levels.insert((boost::format("level_%1%_%2%_%3$02d") % c % kind % n).str());
        };
        add("basic", info.basic_levels);
        add("reserve", info.reserve_levels);
        add("med", std::min(info.med_parts, shell::kChapterMedSlots));
        const char* bonus =
            c == 0 ? "level_extra_bonus_chapter0_%1$02d" : "level_extra_bonus_%1$02d";
        for (int n = 1; modes[(boost::format(bonus) % n).str()].isTable(); ++n)
            levels.insert((boost::format(bonus) % n).str());
    }
    // The heroes each slot of the heroes panel holds over the campaign.
    std::array<std::set<std::string>, 3> heroes;
    for (const std::string& level : levels) {
        ASSERT_TRUE(modes[level].isTable()) << level << " is started but has no mode";
        const zest::Lua::StackValue panel = lua.global("levels_hero")[level];
        for (int slot = 0; slot < 3; ++slot) {
            const std::string hero =
                panel.isTable() ? panel[(boost::format("hero_%1%") % (slot + 1)).str()].toString()
                                : std::string();
            if (!hero.empty()) heroes[static_cast<std::size_t>(slot)].insert(hero);
        }
    }
    std::function<bool(int)> reached = [&](int tip) {
        if (isTipNeverQueued(tip)) return false;
        const TipBinding b = tipBinding(tip);
        if (b.level && !levels.count(b.level)) return false;
        if (b.after >= 0 && !reached(b.after)) return false;
        if (b.heroSlot < 0) return true;
        const std::set<std::string>& in = heroes[static_cast<std::size_t>(b.heroSlot)];
        return b.hero ? in.count(b.hero) > 0 : !in.empty();
    };

    const auto words = [&](int tip) {
        return lua.global("a8_tips")[TipManager::tipName(tip)]["data_node"].toString();
    };
    std::map<std::string, int> sharing;
    for (int tip = 0; tip < kTipCount; ++tip) ++sharing[words(tip)];
    std::string without;
    for (int tip = 0; tip < kTipCount; ++tip)
        if (reached(tip) && sharing[words(tip)] > 1)
            without += TipManager::tipName(tip) + " (" + words(tip) + ") ";
    EXPECT_EQ(without, "") << "tips the campaign reaches without words of their own";
}

// A tip that comes right after another, as the shop's after the first level
// does, says something else: with the same words the player takes the new
// tip for the old one that did not answer the click.
TEST_F(TipsContentTest, TipsThatFollowOneAnotherSayDifferentThings) {
    const std::pair<int, int> chains[] = {{67, 69}, {69, 70}, {70, 72},   {72, 74},
                                          {74, 75}, {86, 87}, {105, 106}, {111, 112}};
    const auto words = [](int tip) {
        return zest::Lua::State::instance()
            .global("a8_tips")[TipManager::tipName(tip)]["data_node"]
            .toString();
    };
    for (const auto& chain : chains) {
        SCOPED_TRACE(TipManager::tipName(chain.second));
        EXPECT_NE(words(chain.first), words(chain.second));
    }
}

}  // namespace
}  // namespace level_windows
