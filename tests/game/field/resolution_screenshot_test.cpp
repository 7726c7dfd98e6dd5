// Level 2 on the real headless platform: a chain over its three-layer tiles
// and a one-hit lock is knocked off, and the frame drawn afterwards shows the
// broken layers and the lock gone. The frame is also saved as a picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "field/field_model.h"
#include "field/field_render.h"
#include "field/field_step.h"
#include "field_fixture.h"
#include "level_by_name.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "support/headless_screen.h"
#include "z_lua.h"
#include "z_texture.h"

namespace field {
namespace {

using ResolutionScreenshotTest = field_testing::FieldTest;

std::uint32_t frameAt(testing_support::HeadlessScreen& screen, int x, int y) {
    EXPECT_TRUE(screen->beginScene());
    screen.fill(0xFF000000);
    renderField();
    screen->endScene();
    EXPECT_TRUE(screen.readFrame());
    return screen.rgb(x, y);
}

// Saved into `folder`, and into $TAVOLIA_KEEP_SCREENSHOTS when set.
void keepScreenshot(testing_support::HeadlessScreen& screen, const std::string& folder,
                    const std::string& name) {
    EXPECT_TRUE(screen->snapshot(folder + "/" + name));
    if (const char* keep = std::getenv("TAVOLIA_KEEP_SCREENSHOTS"))
        screen->snapshot(std::string(keep) + "/" + name);
}

TEST_F(ResolutionScreenshotTest, AChainOverTilesAndALockShowsTheirNewState) {
    testing_support::HeadlessScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok()) << screen.error();
    field_testing::TexturesInUse textures;
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());

    ASSERT_TRUE(field_testing::startLevelByName("level_0_basic_02"));
    GameField& f = gameField();
    for (FieldCell& c : f.cells) c.shown = c.present;
    const int column = 9;
    ASSERT_EQ(f.cell(column, 6).tileLayers, 3);
    ASSERT_EQ(f.cell(column, 7).lockHits, 1);
    // The chips cover their tiles: the three-layer tile shows while its
    // cell is empty, as it will be right after the knock.
    const FieldCell& tiled = f.cell(column, 6);
    f.element(column, 6).hasElement = false;
    const std::uint32_t tileBefore = frameAt(screen, tiled.x, tiled.y);
    f.element(column, 6).hasElement = true;
    const std::uint32_t lockBefore = frameAt(screen, f.cell(column, 7).x, f.cell(column, 7).y);

    // The chain as the commit hands it over.
    f.chainLength = 3;
    for (int i = 0; i < 3; ++i) {
        const int row = 6 + i;
        f.chain[i].used = true;
        f.chain[i].column = column;
        f.chain[i].row = row;
        f.cell(column, row).inChain = true;
        f.cell(column, row).chainFree = false;
        f.cell(column, row).hitSources[0] = true;
        f.element(column, row).hitTimes[0] = 0;
    }
    f.hitClock = 0;
    f.chainScorePending = true;
    f.comboCounter = 1;
    f.resolutionPhase = ResolutionPhase::KnockingOff;
    stepField();  // the chain is knocked off; its cells wait for the refill
    EXPECT_FALSE(f.element(column, 6).hasElement);
    EXPECT_EQ(f.cell(column, 6).tileLayers, 2);
    EXPECT_EQ(f.cell(column, 8).tileLayers, 2);
    EXPECT_EQ(f.cell(column, 7).tileLayers, 3);  // the lock took that hit
    EXPECT_EQ(f.cell(column, 7).lockHits, 0);

    const std::uint32_t tileAfter = frameAt(screen, tiled.x, tiled.y);
    EXPECT_NE(tileAfter, tileBefore);
    EXPECT_NE(tileAfter, 0u);
    const std::uint32_t lockAfter = frameAt(screen, f.cell(column, 7).x, f.cell(column, 7).y);
    EXPECT_NE(lockAfter, lockBefore);
    keepScreenshot(screen, dir.path(), "level_0_basic_02_after_knock.png");

    for (int frame = 0; frame < 3; ++frame) stepField();
    EXPECT_EQ(f.resolutionPhase, ResolutionPhase::Idle);
    EXPECT_TRUE(f.element(column, 6).hasElement);
    frameAt(screen, 0, 0);
    keepScreenshot(screen, dir.path(), "level_0_basic_02_refilled.png");
}

}  // namespace
}  // namespace field
