// Starting a level by name: the level name and its background key become file
// names inside the content's folders, so one that would leave its folder
// starts nothing.
#include "field/standins_level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "field_fixture.h"
#include "platform/system.h"
#include "shell/game_config.h"

namespace field {
namespace {

class StartLevelTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        shell::setGameConfigLua(&lua);
        std::filesystem::create_directory(dir.file("levels"));
        ASSERT_EQ(zest::Lua::State::instance().doFile(
                      dir.write("dirs.lua", "dir_leveldata = '" + dir.file("levels") + "/'")),
                  0);
    }
    void TearDown() override {
        leaveLevel();
        shell::setGameConfigLua(nullptr);
    }
    // A level file that leaves `marker` behind when it runs.
    std::string markingFile(const std::string& name, const std::string& marker) {
        return dir.write(name, "io.open('" + dir.file(marker) + "', 'w'):close()");
    }
};

TEST_F(StartLevelTest, ANameOrBackgroundThatWouldLeaveItsFolderStartsNothing) {
    markingFile("evil.lua", "outside ran");
    markingFile("levels/L.lua", "level ran");
    markingFile("levels/M.lua", "level ran");
    runLua("levels_back = { L = { name = '../../evil' }, M = { name = '..\\\\..\\\\evil' } }");
    struct Case {
        std::string name;
        const char* refused;
    };
    const Case cases[] = {
        {"../evil", "[../evil]"},
        {"sub/../../evil", "[sub/../../evil]"},
        {dir.file("evil"), "is no plain file name"},
        {"L", "[../../evil]"},
        {"M", "[..\\..\\evil]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->logLines.clear();
        EXPECT_FALSE(startLevel(c.name));
        EXPECT_TRUE(platform->logged("| Error     | level [" + c.name + "]: "));
        EXPECT_TRUE(platform->logged(c.refused));
        EXPECT_FALSE(zest::platform::fileExists(dir.file("outside ran")));
        EXPECT_FALSE(zest::platform::fileExists(dir.file("level ran")));
        EXPECT_FALSE(levelContext().levelScript);
    }
}

}  // namespace
}  // namespace field
