// The running game behind the main menu: a new player's city of 20 shows its
// first three houses, whose windows light up and whose chimneys smoke on
// their own timers, while the houses the population does not reach yet stay
// down; nothing the houses ask for is missing from the content.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "city/houses.h"
#include "game_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"

namespace shell {
namespace {

class HousesRun : public game_run_testing::GameRunTest {};

TEST_F(HousesRun, ANewPlayersCityShowsItsFirstHousesLitAndSmokingBehindTheMainMenu) {
    const std::string data = enterContentFolder();
    ASSERT_FALSE(data.empty());
    game_run_testing::FrontRoad road;
    int menuFrames = 0, lightSwitches = 0, smokeStarts = 0;
    std::array<bool, city::kMaxHouses> lit{}, smoking{};
    bool shownRight = true;
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!game_run_testing::FrontRoad::menuReady()) {
                if (menuFrames == 0) road.step(p);
                return;
            }
            const city::HouseRecords& h = city::M_HOUSES::houses();
            for (int i = 0; i < h.houseCount; ++i) {
                shownRight = shownRight && city::M_HOUSES::isShown(i) == (i < 3);
                lightSwitches += h.lightOn[i] != lit[i];
                smokeStarts += h.smokeOn[i] && !smoking[i];
                lit[i] = h.lightOn[i];
                smoking[i] = h.smokeOn[i];
            }
            // Ten seconds: every light's first off phase (3 to 9 s) is over.
            if (++menuFrames > 500) zest::requestQuit();
        },
        3000);
    EXPECT_GT(menuFrames, 500) << "the main menu never came up";
    EXPECT_EQ(city::M_HOUSES::houses().houseCount, 12);
    EXPECT_TRUE(shownRight) << "houses 1 to 3 up, the others down";
    EXPECT_GE(lightSwitches, 3);
    EXPECT_GE(smokeStarts, 1);
    EXPECT_EQ(playerProfile().men, 20);
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
