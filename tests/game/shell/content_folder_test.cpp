#include "shell/content_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace shell {
namespace {

using testing_support::ScopedEnv;
using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

// The log says which content folder the game uses. A TAVOLIA_DATA that holds
// the content is taken; one that does not is passed over for the next
// candidate (the source tree's here), and the log warns of it.
TEST(ContentFolder, TheLogNamesTheFolderUsedAndWarnsOfATavoliaDataPassedOver) {
    const std::string cwd = zest::platform::currentDir();
    TempDir withContent, without;
    withContent.write("zest.lua", "");
    without.write("readme.txt", "no content here");
    struct Case {
        const char* what;
        std::string env;
        bool warned;  // passed over for the next candidate
    };
    const Case cases[] = {
        {"a folder with the content", withContent.path(), false},
        {"a folder without it", without.path(), true},
        {"a folder that is not there", without.file("missing"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedFakePlatform platform;
        ScopedEnv data("TAVOLIA_DATA", c.env);
        const std::string entered = enterContentFolder();
        ASSERT_FALSE(entered.empty());
        EXPECT_EQ(entered, zest::platform::currentDir());
        EXPECT_TRUE(zest::platform::fileExists(entered + "/zest.lua"));
        EXPECT_EQ(std::filesystem::equivalent(entered, withContent.path()), !c.warned);
        EXPECT_EQ(passedOverDataFolder(), c.warned ? c.env : "");
        logContentFolder();
        EXPECT_TRUE(platform->logged("| Notice    | content folder [" + entered + "]."));
        EXPECT_EQ(platform->logged("| Warning   | TAVOLIA_DATA names [" + c.env +
                                   "], which holds no zest.lua: it is passed over."),
                  c.warned);
    }
    // Unset, nothing is passed over.
    {
        ScopedFakePlatform platform;
        ScopedEnv data("TAVOLIA_DATA", nullptr);
        ASSERT_FALSE(enterContentFolder().empty());
        EXPECT_EQ(passedOverDataFolder(), "");
        logContentFolder();
        EXPECT_FALSE(platform->logged("Warning"));
    }
    ASSERT_TRUE(zest::platform::changeDir(cwd));
}

}  // namespace
}  // namespace shell
