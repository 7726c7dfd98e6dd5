// The game started on a saved file that a 150-byte trick fills with one
// 2 MB text named 200 000 times: the file runs within the data files'
// limits, and the copy of what it left into the game is bounded like the run
// (bytes, values, the same deadline). Every file the game reads at the start
// is tried: the start stays within a few seconds of a normal one (unbounded,
// each such file held it for 30 to 50 s), the file is kept aside as a
// damaged one and its defaults are used.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "game_run_fixture.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using game_run_testing::kOnePlayer;
using game_run_testing::kUserDir;

// The trick: "<global> = t" after it.
const std::string kLongTextTable =
    "local s = \"xxxxxxxxxxxxxxxx\" for i = 1, 17 do s = s .. s end "
    "local t = {} for i = 1, 200000 do t[i] = s end ";

class CopyBombRun : public game_run_testing::GameRunTest {
protected:
    // Runs the game from `data` until its loading has ended; the time from
    // the start to the first frame (the files are read before it).
    std::chrono::duration<double> startToFirstFrame(const std::string& data) {
        frames = 0;
        const auto start = std::chrono::steady_clock::now();
        auto first = start;
        const int status = run(data, [&](zest::platform::Platform&) {
            if (frames == 1) first = std::chrono::steady_clock::now();
            if (loadingDone()) zest::requestQuit();
        });
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loadingDone()) << "the loading never ended";
        return first - start;
    }
    bool userFileExists(const std::string& name) {
        return fs::exists(home.file(kUserDir + "/" + name));
    }
    void clearUserFolder() {
        const fs::path folder = home.file(kUserDir);
        if (!fs::exists(folder)) return;
        for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    }
};

TEST_F(CopyBombRun, AFileThatNamesOneLongTextOverAndOverIsKeptAsideWithoutHoldingTheStart) {
    const std::string data = contentWith("");
    struct Case {
        const char* file;
        std::string text;
        const char* playerList;  // the list the start has besides
    };
    const Case cases[] = {
        {"config.lua", kLongTextTable + "CONFIG = t", kOnePlayer},
        {"options.lua", kLongTextTable + "sound_volume = t", kOnePlayer},
        {"profile_list.lua", kLongTextTable + "name = t", nullptr},
        {"profile_0.lua", kLongTextTable + "castle_name = t", kOnePlayer},
    };

    // A normal start first, with the same player.
    writeUserFile("profile_list.lua", kOnePlayer);
    const double normal = startToFirstFrame(data).count();
    const std::string config = configLua;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        clearUserFolder();
        configLua = std::string(c.file) == "config.lua" ? "" : config;
        if (c.playerList) writeUserFile("profile_list.lua", c.playerList);
        writeUserFile(c.file, c.text);
        ::testing::internal::CaptureStderr();
        const double took = startToFirstFrame(data).count();
        ::testing::internal::GetCapturedStderr();
        // Loose for a loaded machine or a sanitizer build: the point is the
        // half minute each such file used to hold the start.
        EXPECT_LT(took, normal + 5.0) << "normal start " << normal << " s";
        RecordProperty(std::string(c.file) + "_start_ms", static_cast<int>(took * 1000));
        EXPECT_EQ(readUserFile(std::string(c.file) + ".damaged-1"), c.text);
        const std::string log = readUserFile("game.log");
        EXPECT_TRUE(log.find("bytes of text to copy") != std::string::npos ||
                    log.find("more than 1000 ms") != std::string::npos)
            << log;
        // The game wrote a fresh file of its own at its end, small as ever.
        ASSERT_TRUE(userFileExists(c.file));
        EXPECT_LT(fs::file_size(home.file(kUserDir + "/" + c.file)), 20000u);
    }
    RecordProperty("normal_start_ms", static_cast<int>(normal * 1000));
}

}  // namespace
}  // namespace shell
