// The running game behind the main menu: the demo city's people walk, stand
// and face the way they go; the farmhand comes once the mill works and the
// weaver once the town has grown to 24, as won levels bring them; nothing the
// people ask for is missing from the content.
#include <gtest/gtest.h>

#include <string>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city/people.h"
#include "game_run_fixture.h"
#include "shell/content_folder.h"
#include "shell/player_profile.h"

namespace shell {
namespace {

class PeopleRun : public game_run_testing::GameRunTest {};

int personIndex(const std::string& key) {
    for (int i = 0; i < city::M_MAP::peopleCount(); ++i)
        if (city::M_MAN::man(i).key == key) return i;
    return -1;
}

TEST_F(PeopleRun, TheDemoPeopleWalkBehindTheMainMenuAndNewOnesComeAsTheTownGrows) {
    const std::string data = enterContentFolder();
    ASSERT_FALSE(data.empty());
    game_run_testing::FrontRoad road;
    int menuFrames = 0, turns = 0, moves = 0;
    bool farmerAtFirst = true, weaverAtFirst = true, farmerLater = false, weaverLater = false;
    int citizenAtFirst = 0;
    int lastFacing = -1;
    float lastX = -1;
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!game_run_testing::FrontRoad::menuReady()) {
                if (menuFrames == 0) road.step(p);
                return;
            }
            ++menuFrames;
            const int citizen = personIndex("citizen");
            if (citizen < 0) return;
            const city::ManRecord& c = city::M_MAN::man(citizen);
            if (menuFrames == 1) {
                citizenAtFirst = c.visible;
                farmerAtFirst = city::M_MAN::man(personIndex("farmer")).visible;
                weaverAtFirst = city::M_MAN::man(personIndex("weaver")).visible;
            }
            const zest::NodePtr& figure = c.nodes[c.activeNode];
            const float x = figure ? figure->getPosition().x : 0;
            moves += lastX >= 0 && x != lastX;
            turns += lastFacing >= 0 && c.activeNode != lastFacing;
            lastX = x;
            lastFacing = c.activeNode;
            if (menuFrames == 1500) {
                // What the first won levels bring: people, and the mill at work.
                PlayerProfile& pr = playerProfile();
                pr.men = 24;
                const int mill = city::buildingIndexFromName("mill_1");
                pr.is_map_build[mill] = true;
                pr.is_map_build_work[mill] = true;
                city::syncBuildingSlotsFromProfile();
                city::M_MAP::recomputeEconomy();
                farmerLater = city::M_MAN::man(personIndex("farmer")).visible;
                weaverLater = city::M_MAN::man(personIndex("weaver")).visible;
            }
            if (menuFrames > 1600) zest::requestQuit();
        },
        5000);
    EXPECT_GT(menuFrames, 1600) << "the main menu never came up";
    EXPECT_EQ(city::M_MAP::peopleCount(), 8);
    EXPECT_TRUE(citizenAtFirst);
    EXPECT_FALSE(farmerAtFirst);
    EXPECT_FALSE(weaverAtFirst);
    EXPECT_TRUE(farmerLater);
    EXPECT_TRUE(weaverLater);
    EXPECT_GT(moves, 100) << "the townsman walks";
    EXPECT_GE(turns, 1) << "and turns";
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    EXPECT_EQ(log.find("Critical"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
