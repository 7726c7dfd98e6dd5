// A chip task's icon, drawn from the shipped content on the real headless
// platform, wears the colour of the chips its task counts: on the start
// card and in the level's task panel alike, the icon the game picks for a
// task of each skin is nearer in colour to that skin's chip, as the field
// draws it, than to any other skin's.
#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level/level_context.h"
#include "level/task_slot.h"
#include "level_windows/a35_level_start.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "support/headless_screen.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_texture.h"

namespace level_windows {
namespace {

// The skins the field deals (data/field_nodes.lua: element_0_0 to _14).
constexpr int kFieldSkins = 15;

struct Colour {
    int r = 0, g = 0, b = 0;
    std::string str() const { return (boost::format("(%1%, %2%, %3%)") % r % g % b).str(); }
};
int distance2(const Colour& a, const Colour& b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

class ChipIconsOnScreen {
public:
    ChipIconsOnScreen() : screen_(256, 256) {}
    ~ChipIconsOnScreen() {
        shell::setGameConfigLua(nullptr);
        zest::freeAllTextures();
        if (!previousDir_.empty()) zest::platform::changeDir(previousDir_);
    }
    // The shipped content, with the field's, the task panel's and the start
    // card's pictures loaded.
    ::testing::AssertionResult start() {
        if (!screen_.ok()) return ::testing::AssertionFailure() << screen_.error();
        zest::initTextures();
        previousDir_ = zest::platform::currentDir();
        if (!zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR) ||
            zest::Lua::State::instance().doFile("zest.lua") != 0 ||
            config_.doFile("z_game.lua") != 0)
            return ::testing::AssertionFailure() << "the shipped content does not load";
        shell::setGameConfigLua(&config_);
        level::levelContext().levelName = "level_0_basic_01";
        for (int group : {1, 35, 100}) zest::loadTextureGroup(group);
        // The platform's first frame comes out darker than the ones after
        // it: one is drawn before any is read.
        colourOf(zest::createNode("element_0_0"), 0, 0, 0);
        return ::testing::AssertionSuccess();
    }
    // The mean colour of the pixels within `radius` of (dx, dy) from the
    // node's place, the node drawn alone at the middle of a black frame.
    Colour colourOf(const zest::NodePtr& node, int dx, int dy, int radius) {
        Colour mean;
        if (!node) return mean;
        const int x = screen_.width() / 2, y = screen_.height() / 2;
        node->setPosition(static_cast<float>(x), static_cast<float>(y), true);
        if (!screen_->beginScene()) return mean;
        screen_.fill(0xFF000000);
        zest::drawNode(node);
        screen_->endScene();
        if (!screen_.readFrame()) return mean;
        int n = 0;
        for (int py = y + dy - radius; py <= y + dy + radius; ++py)
            for (int px = x + dx - radius; px <= x + dx + radius; ++px) {
                const std::uint32_t c = screen_.rgb(px, py);
                mean.r += (c >> 16) & 0xFF;
                mean.g += (c >> 8) & 0xFF;
                mean.b += c & 0xFF;
                ++n;
            }
        mean.r /= n, mean.g /= n, mean.b /= n;
        return mean;
    }

private:
    testing_support::HeadlessScreen screen_;
    zest::Lua::State config_;
    std::string previousDir_;
};

TEST(ChipTaskIcons, EachIconWearsTheColourOfTheChipsItsTaskCounts) {
    ChipIconsOnScreen screen;
    ASSERT_TRUE(screen.start());
    // A chip's body below its symbol, inside its inner rim.
    std::vector<Colour> chips;
    for (int skin = 0; skin < kFieldSkins; ++skin)
        chips.push_back(
            screen.colourOf(zest::createNode("element_0_" + std::to_string(skin)), 0, 17, 1));

    // Where each screen shows a chip task's icon, as its own code picks it.
    struct Place {
        const char* what;
        std::function<zest::NodePtr(int skin)> icon;
    };
    const Place places[] = {
        {"the start card",
         [](int skin) {
             return zest::createNode(
                 taskRow(level::TaskChip, 15, skin, level::PrizeCoins, 6).taskIcon);
         }},
        {"the task panel",
         [](int skin) {
             level::TaskSlot slot;
             slot.setup(0, false, level::TaskChip, 15, false, skin, level::PrizeCoins, 6);
             return slot.iconNode ? slot.iconNode->copy(true) : zest::NodePtr();
         }},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        for (int skin = 0; skin < kFieldSkins; ++skin) {
            SCOPED_TRACE("skin " + std::to_string(skin));
            const Colour icon = screen.colourOf(place.icon(skin), 0, 0, 1);
            ASSERT_GT(icon.r + icon.g + icon.b, 0) << "no icon is drawn";
            int nearest = 0;
            for (int other = 1; other < kFieldSkins; ++other)
                if (distance2(icon, chips[other]) < distance2(icon, chips[nearest]))
                    nearest = other;
            EXPECT_EQ(nearest, skin)
                << "the icon's colour " << icon.str() << " is skin " << nearest << "'s "
                << chips[nearest].str() << ", not its chips' " << chips[skin].str();
        }
    }
}

}  // namespace
}  // namespace level_windows
