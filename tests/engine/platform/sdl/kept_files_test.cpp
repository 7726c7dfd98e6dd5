// Pictures and sounds kept decoded for the process: a file under the kept
// folder is decoded once and served to every later platform and device while
// it stays as it was; a changed file, a file elsewhere, and every file with
// no folder kept, are decoded anew.
#include "platform/sdl/kept_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/platform.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"

namespace zest {
namespace platform {
namespace {

namespace fs = std::filesystem;

class KeptFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.file("kept"));
        fs::create_directories(dir.file("other"));
        keepDecodedFilesUnder(dir.file("kept"));
    }
    // The process's own keeping as it was before the test.
    void TearDown() override { testing_support::keepShippedContentDecoded(true); }

    // A 2x2 picture of one colour; a BMP's size depends on its size alone.
    void writePicture(const std::string& path, std::uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }
    // Rewritten with another colour, its size and time of change as before.
    void repaintUnseen(const std::string& path, std::uint32_t argb) {
        const fs::file_time_type changed = fs::last_write_time(path);
        writePicture(path, argb);
        fs::last_write_time(path, changed);
    }
    // The colour a fresh platform loads from the file.
    std::uint32_t loadedColour(const std::string& path) {
        std::unique_ptr<Platform> platform = createPlatform();
        Settings s;
        s.width = 64;
        s.height = 64;
        platform->setSettings(s);
        EXPECT_TRUE(platform->initiate()) << platform->errorMessage();
        std::uint32_t colour = 0;
        if (const Texture tex = platform->loadTexture(path)) {
            if (const std::uint32_t* px = platform->lockTexture(tex, true)) colour = px[0];
            platform->unlockTexture(tex);
        }
        platform->shutdown();
        return colour;
    }

    testing_support::TempDir dir;
};

TEST_F(KeptFilesTest, APictureUnderTheFolderIsDecodedOnceWhileItStaysAsItWas) {
    constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
    const std::string kept = dir.file("kept/a.bmp"), other = dir.file("other/a.bmp");
    writePicture(kept, kRed);
    writePicture(other, kRed);
    EXPECT_EQ(loadedColour(kept), kRed);
    EXPECT_EQ(loadedColour(other), kRed);

    repaintUnseen(kept, kGreen);
    repaintUnseen(other, kGreen);
    EXPECT_EQ(loadedColour(kept), kRed) << "the kept copy, by a later platform";
    EXPECT_EQ(loadedColour(other), kGreen) << "outside the folder nothing is kept";

    fs::last_write_time(kept, fs::last_write_time(kept) + std::chrono::seconds(5));
    EXPECT_EQ(loadedColour(kept), kGreen) << "changed since: decoded anew";

    keepDecodedFilesUnder("");
    repaintUnseen(kept, kBlue);
    EXPECT_EQ(loadedColour(kept), kBlue) << "no folder kept: every load decodes";
    EXPECT_EQ(loadedColour(dir.file("kept/missing.bmp")), 0u);
}

// A mono 16-bit WAV of a tenth of a second of silence.
std::string silentWav(int rate) {
    const std::string data(static_cast<std::size_t>(rate / 10) * 2, '\0');
    const auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    const auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) +
           u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(data.size())) + data;
}

TEST_F(KeptFilesTest, ASoundIsKeptPerDeviceFormatAndOutlivesTheDevice) {
    const std::string kept = dir.write("kept/a.wav", silentWav(22050));
    const std::string other = dir.write("other/a.wav", silentWav(22050));
    std::unique_ptr<Audio> audio = createAudio();
    ASSERT_TRUE(audio->open(44100));
    ASSERT_NE(audio->loadSample(kept, 1, false), 0u);
    ASSERT_NE(audio->loadSample(other, 1, false), 0u);
    Mix_Chunk* chunk = kept_files::sound(kept);
    ASSERT_NE(chunk, nullptr);
    EXPECT_TRUE(kept_files::isKept(chunk));
    EXPECT_EQ(kept_files::sound(other), nullptr);
    audio->close();

    // Freed by no device: the next one plays the same converted sound.
    ASSERT_TRUE(audio->open(44100));
    ASSERT_NE(audio->loadSample(kept, 1, false), 0u);
    EXPECT_EQ(kept_files::sound(kept), chunk);
    const AudioChannel channel = audio->sampleChannel(audio->loadSample(kept, 1, false));
    EXPECT_TRUE(audio->play(channel, true));
    audio->close();

    // A device of another format converts it for itself.
    ASSERT_TRUE(audio->open(22050));
    EXPECT_EQ(kept_files::sound(kept), nullptr);
    ASSERT_NE(audio->loadSample(kept, 1, false), 0u);
    EXPECT_NE(kept_files::sound(kept), nullptr);
    EXPECT_NE(kept_files::sound(kept), chunk);
    audio->close();
}

}  // namespace
}  // namespace platform
}  // namespace zest
