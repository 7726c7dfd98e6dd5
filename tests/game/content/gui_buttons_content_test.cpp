// Every button of the shipped content names the hover effects its parts play
// and each is an effect the content has: a name left out reads as an effect
// called "", which logs an Error each time the mouse comes or goes.
#include <gtest/gtest.h>

#include <string>

#include "../level_windows/shipped_content_fixture.h"
#include "z_lua.h"

namespace {

using level_windows::testing_windows::ShippedContentTest;

constexpr int kButtonType = 1;

TEST_F(ShippedContentTest, EveryButtonNamesEachHoverEffectAndEachExists) {
    const char* const kParts[] = {"normal", "txt_normal", "cover", "txt_cover"};
    const zest::Lua::StackValue gui = zest::Lua::State::instance().global("GUI");
    ASSERT_TRUE(gui.isTable());
    int buttons = 0;
    std::string faults;
    for (const std::string& name : gui.keys()) {
        const zest::Lua::StackValue entry = gui[name];
        if (!entry.isTable() || entry["type"].toInt() != kButtonType) continue;
        ++buttons;
        for (const char* part : kParts)
            for (const char* when : {"_cover", "_uncover"}) {
                const std::string key = std::string("fx_") + part + when;
                const std::string fx = entry[key].toString();
                if (!zest::Lua::descriptorEntry("FX", fx).isTable())
                    faults += name + "." + key + " = [" + fx + "]\n";
            }
    }
    EXPECT_GT(buttons, 50);
    EXPECT_EQ(faults, "");
}

}  // namespace
