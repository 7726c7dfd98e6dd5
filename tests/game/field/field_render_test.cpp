// The field drawn on the real headless platform: every demo level's cells land
// on the screen where the level places them, holes stay dark, the border
// shows the background's tint on the outer sides, and nothing is drawn far
// outside the field.
#include "field/field_render.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "field_fixture.h"
#include "level_by_name.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "support/headless_screen.h"
#include "z_lua.h"
#include "z_texture.h"

namespace field {
namespace {

using FieldRenderTest = field_testing::FieldTest;

// The meadow background's border tint.
constexpr std::uint32_t kBorderTint = (240u << 16) | (214u << 8) | 140u;

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF);
        const int y = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(x - y) > tolerance) return false;
    }
    return true;
}

TEST_F(FieldRenderTest, EveryDemoLevelDrawsItsCellsHolesAndBorder) {
    testing_support::HeadlessScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok()) << screen.error();
    field_testing::TexturesInUse textures;
    // The content's descriptors in the process-wide state, the game's
    // configuration and the demo levels table in the fixture's.
    field_testing::DemoContent content(lua);
    ASSERT_TRUE(content.ok());

    for (const char* name : {"level_0_basic_01", "level_0_basic_02", "level_0_basic_04"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(field_testing::startLevelByName(name));
        // The level's appearance has run its course: every present cell is shown.
        for (FieldCell& c : gameField().cells) c.shown = c.present;

        ASSERT_TRUE(screen->beginScene());
        screen.fill(0xFF000000);
        renderField();
        screen->endScene();
        ASSERT_TRUE(screen.readFrame());
        ASSERT_EQ(screen.width(), 1024);
        ASSERT_EQ(screen.height(), 768);

        const GameField& f = gameField();
        int present = 0, holes = 0, outerSides = 0;
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const int i = cellIndex(column, row);
                const FieldCell& c = f.cells[i];
                ASSERT_TRUE(c.x >= 0 && c.x < 1024 && c.y >= 0 && c.y < 768) << c.x << "," << c.y;
                if (!c.present) {
                    // A hole inside the field: its centre is left dark.
                    const bool inside =
                        column > 0 && column < kColumns - 1 && row > 0 && row < kRows - 1;
                    if (inside) {
                        ++holes;
                        EXPECT_EQ(screen.rgb(c.x, c.y), 0u) << "hole " << column << "," << row;
                    }
                    continue;
                }
                ++present;
                EXPECT_NE(screen.rgb(c.x, c.y), 0u) << "cell " << column << "," << row;
                // The top side of a top-row cell is open: its piece wears the tint.
                if (row == 0) {
                    ASSERT_TRUE(f.elements[i].borderPresent[HexU]);
                    ++outerSides;
                    EXPECT_TRUE(near(screen.rgb(c.x, c.y - 31), kBorderTint, 24))
                        << std::hex << screen.rgb(c.x, c.y - 31) << " above " << std::dec << column;
                }
            }
        }
        EXPECT_GT(present, 100);
        EXPECT_GT(outerSides, 0);
        if (std::string(name) == "level_0_basic_02") {
            EXPECT_GE(holes, 2);
        }
        // The bottom corners lie well beyond the last column and row.
        EXPECT_EQ(screen.rgb(1015, 760), 0u);
        EXPECT_EQ(screen.rgb(5, 760), 0u);
        field_testing::leaveLevelByName();
    }
}

}  // namespace
}  // namespace field
