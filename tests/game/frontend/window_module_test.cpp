/*
 * Each test builds a menu from a small GUI table that SetUp puts into the shared Lua state, then
 * looks its items up by name and class. TearDown sets the global back to nil, because that state
 * outlives the test.
 */
#include "frontend/window_module.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include "support/fake_platform.h"
#include "z_gui_button.h"
#include "z_gui_checkbox.h"
#include "z_lua.h"

namespace frontend {
namespace {

// Lookups go by the name field, not the table key: t_ok is found as "ok". t_menu lists three
// items, but t_missing has no entry, so two are made.
const char* const kGui = R"(
GUI = {
    t_ok = { type = 1, name = "ok", width = 10, height = 10,
             node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
    t_box = { type = 4, name = "box", width = 10, height = 10,
              node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
    t_menu = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
               "t_ok", "t_box", "t_missing" },
}
)";

class WindowMenuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kGui), 0); }
    void TearDown() override { luaL_dostring(zest::Lua::State::instance().raw(), "GUI = nil"); }
    testing_support::ScopedFakePlatform platform;
};

TEST_F(WindowMenuTest, AMenuIsMadeWithItsItemsByName) {
    const MenuPtr menu = createWindowMenu("t_menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getItems().size(), 2u);  // the missing item is left out
    EXPECT_TRUE(getMenuItem<zest::Gui::Button>(menu, "ok"));
    EXPECT_TRUE(getMenuItem<zest::Gui::CheckBox>(menu, "box"));
}

TEST_F(WindowMenuTest, AMissingOrMistypedMenuGivesAnEmptyHandle) {
    // The first name has no entry at all; the second has one, but of type 1 where t_menu has 6.
    for (const char* name : {"t_nothing", "t_ok"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(createWindowMenu(name));
    }
}

TEST_F(WindowMenuTest, AnItemIsEmptyWhenMissingOfAnotherClassOrWithoutAMenu) {
    const MenuPtr menu = createWindowMenu("t_menu");
    EXPECT_FALSE(getMenuItem<zest::Gui::Button>(menu, "nothing"));
    // "box" exists, but as a CheckBox, so asking for a Button gives an empty handle.
    EXPECT_FALSE(getMenuItem<zest::Gui::Button>(menu, "box"));
    EXPECT_FALSE(getMenuItem<zest::Gui::Button>(MenuPtr(), "ok"));
}

}  // namespace
}  // namespace frontend
