/*
 * Checks the two halves of putting a picture on the desktop: converting an image to a 24-bit
 * bitmap file, and storing the wallpaper settings and handing the bitmap's path to the desktop's
 * settings program. The bitmap tests paint a texture with a known pattern, convert it and read the
 * written bytes back. The wallpaper tests replace PATH, the desktop's name and the user folder,
 * then compare the outcome with the stored values, the log and the arguments a small script
 * recorded. Those three settings belong to the whole process, so the fixture has to put them back
 * after each test.
 */
#include "z_wallpaper.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_userdir.h"

namespace zest {
namespace {

using testing_support::FakePlatform;
using testing_support::TempDir;

// A fake platform whose loaded images have a chosen file size inside a
// chosen stored size, painted with a pattern that tells pixels apart.
class ImagePlatform : public FakePlatform {
public:
    // Size of the picture itself, which may be smaller than the stored texture; the defaults fit
    // the 3 by 2 tests, and others set both before converting.
    int fileW = 3, fileH = 2;
    // Lets the base class create the texture, then paints all of its stored area, including what
    // lies outside the picture, so a converter that read the wrong row or column would give a
    // different colour. A failed load is passed on as 0 and not counted.
    platform::Texture loadTexture(const std::string& path) override {
        platform::Texture tex = FakePlatform::loadTexture(path);
        if (!tex) return 0;
        FakeTexture& t = textures[tex];
        t.fileWidth = fileW;
        t.fileHeight = fileH;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                t.pixels[static_cast<size_t>(y) * t.width + x] = pattern(x, y);
        ++loads;
        return tex;
    }
    // Puts x in red, y in green and the low byte of their sum in blue, under full alpha. Pixel
    // (57, 23) gives 0xFF391750. Coordinates have to stay below 256, or they would spill into the
    // next channel.
    static std::uint32_t pattern(int x, int y) {
        return 0xFF000000u | (static_cast<std::uint32_t>(x) << 16) |
               (static_cast<std::uint32_t>(y) << 8) | static_cast<std::uint32_t>((x + y) & 0xFF);
    }
    int loads = 0;
};

// Installs the image platform for the lifetime of the object. The previous one is read before the
// constructor's body replaces it, and the destructor puts it back before the member platform is
// destroyed, so the global pointer does not outlive its target.
class ScopedImagePlatform {
public:
    ScopedImagePlatform() : previous_(platformInterface()) { setPlatformInterface(&platform); }
    ~ScopedImagePlatform() { setPlatformInterface(previous_); }
    ImagePlatform platform;

private:
    platform::Platform* previous_;
};

// Reads four bytes, lowest first. Each char goes through uint8_t so that a value above 0x7F is not
// sign-extended, and the top byte is widened to unsigned before its shift by 24, which could
// overflow an int. There is no range check: callers assert the file's size first.
std::uint32_t le32(const std::string& s, size_t at) {
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
           static_cast<std::uint8_t>(s[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}
std::uint32_t le16(const std::string& s, size_t at) {
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8;
}

// The image file holds no real picture, as the pixels come from the fake platform; it only has to
// exist. The order of the members matters, since the image is written into the folder declared
// above it.
class Bitmap : public ::testing::Test {
protected:
    ScopedImagePlatform fake;
    TempDir dir;
    std::string image = dir.write("image.png", "stand-in");
};

TEST_F(Bitmap, HeadersOfTheFile) {
    fake.platform.loadedWidth = 3;
    fake.platform.loadedHeight = 2;
    ASSERT_TRUE(convertImageToBmp(image, dir.file("out.bmp")));
    const std::string bmp = dir.read("out.bmp");
    // Three pixels of 3 bytes make 9, padded to 12 a row, so the file is 54 + 24 = 78 bytes. The
    // assert stops the test before a short file is read past its end.
    ASSERT_EQ(bmp.size(), 54u + 12u * 2u);
    struct Field {
        size_t at;
        int size;
        std::uint32_t value;
    };
    // Offset, width in bytes and expected value of each header field. The first is "BM" read as a
    // little-endian number, the pixels start at 54 after headers of 14 and 40 bytes, and the
    // positive height of 2 means the rows are stored bottom-up.
    const Field fields[] = {
        {0, 2, 0x4D42}, {2, 4, 54 + 24}, {6, 2, 0},  {8, 2, 0},   {10, 4, 54}, {14, 4, 40},
        {18, 4, 3},     {22, 4, 2},      {26, 2, 1}, {28, 2, 24}, {30, 4, 0},  {34, 4, 0},
        {38, 4, 0},     {42, 4, 0},      {46, 4, 0}, {50, 4, 0},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.size == 2 ? le16(bmp, f.at) : le32(bmp, f.at), f.value) << "offset " << f.at;
}

TEST_F(Bitmap, ThreePixelRowsArePaddedToTwelveBytesBottomRowFirst) {
    fake.platform.loadedWidth = 3;
    fake.platform.loadedHeight = 2;
    ASSERT_TRUE(convertImageToBmp(image, dir.file("out.bmp")));
    const std::string bmp = dir.read("out.bmp");
    ASSERT_EQ(bmp.size(), 54u + 24u);
    for (int row = 0; row < 2; ++row) {
        const int textureRow = 1 - row;  // bottom-up
        for (int x = 0; x < 3; ++x) {
            std::uint32_t argb = ImagePlatform::pattern(x, textureRow);
            // Pixel 2 of file row 1 starts at 54 + 12 + 6 = 72. The three bytes there are blue,
            // green and red, the order in which the low bytes of the colour come out.
            size_t at = 54 + row * 12 + x * 3;
            EXPECT_EQ(static_cast<std::uint8_t>(bmp[at]), argb & 0xFF);
            EXPECT_EQ(static_cast<std::uint8_t>(bmp[at + 1]), (argb >> 8) & 0xFF);
            EXPECT_EQ(static_cast<std::uint8_t>(bmp[at + 2]), (argb >> 16) & 0xFF);
        }
        EXPECT_EQ(bmp.substr(54 + row * 12 + 9, 3), std::string(3, '\0'));
    }
}

TEST_F(Bitmap, ImageSmallerThanItsTextureWritesOnlyTheImage) {
    fake.platform.loadedWidth = 128;
    fake.platform.loadedHeight = 64;
    fake.platform.fileW = 100;
    fake.platform.fileH = 50;
    ASSERT_TRUE(convertImageToBmp(image, dir.file("out.bmp")));
    const std::string bmp = dir.read("out.bmp");
    // A row of 100 pixels takes 300 bytes, already a multiple of 4, so no padding is added. Taking
    // the stored width of 128 instead would give rows of 384.
    ASSERT_EQ(bmp.size(), 54u + 300u * 50u);
    EXPECT_EQ(le32(bmp, 18), 100u);
    EXPECT_EQ(le32(bmp, 22), 50u);
    struct Probe {
        int x, textureRow;
    };
    for (Probe p : {Probe{0, 49}, Probe{99, 49}, Probe{0, 0}, Probe{99, 0}, Probe{57, 23}}) {
        // Rows are flipped: texture row 49 is the first in the file, so (99, 49) starts at 54 +
        // 297 = 351, while (0, 0) starts at 54 + 49 * 300 = 14754.
        size_t at = 54 + static_cast<size_t>(49 - p.textureRow) * 300 + p.x * 3;
        std::uint32_t argb = ImagePlatform::pattern(p.x, p.textureRow);
        EXPECT_EQ(static_cast<std::uint8_t>(bmp[at + 2]), (argb >> 16) & 0xFF)
            << p.x << "," << p.textureRow;
        EXPECT_EQ(static_cast<std::uint8_t>(bmp[at + 1]), (argb >> 8) & 0xFF)
            << p.x << "," << p.textureRow;
    }
    EXPECT_TRUE(fake.platform.textures.empty());  // the texture was freed
}

// The bitmap is written whole and renamed into place: whatever stands at
// its name is replaced (a folder stops it), and nothing outside is written.
TEST_F(Bitmap, NothingAtTheBitmapsNameIsWrittenThrough) {
    fake.platform.loadedWidth = 3;
    fake.platform.loadedHeight = 2;
    ASSERT_TRUE(convertImageToBmp(image, dir.file("plain.bmp")));
    // The conversion to an unused name gives the bytes that each replaced obstacle below has to
    // end up with.
    const std::string bitmap = dir.read("plain.bmp");
    for (const auto& k : testing_support::plantedKinds()) {
        SCOPED_TRACE(k.name);
        const std::string path = dir.file(std::string("tavo-") + k.name + ".bmp");
        testing_support::plant(k.kind, path, dir.file("outside"));
        const bool written = convertImageToBmp(image, path);
        EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
        if (k.kind == testing_support::Planted::Folder) {
            EXPECT_FALSE(written);
        } else {
            EXPECT_TRUE(written);
            EXPECT_TRUE(testing_support::isRegularFileWith(path, bitmap));
        }
    }
}

TEST_F(Bitmap, NothingWrittenWhenImageOrTargetFails) {
    EXPECT_FALSE(convertImageToBmp(dir.file("missing.png"), dir.file("a.bmp")));
    EXPECT_FALSE(platform::fileExists(dir.file("a.bmp")));
    // Here the image is good and the target's folder does not exist. The check after it means that
    // a failed conversion must not leave a loaded texture behind either.
    EXPECT_FALSE(convertImageToBmp(image, dir.file("no/such/folder/a.bmp")));
    EXPECT_TRUE(fake.platform.textures.empty());
}

// A stand-in for the desktop's settings program on PATH that records its
// arguments one per line.
class Wallpaper : public ::testing::Test {
protected:
    void SetUp() override {
        desktop_ = std::make_unique<testing_support::ScopedEnv>("XDG_CURRENT_DESKTOP", "GNOME");
        // The old value is copied before PATH is replaced, and a null result is swapped for an
        // empty string because a std::string cannot be built from a null pointer. PATH then names
        // only the test's own bin folder, so a settings program installed on the machine is not
        // found.
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir.path() + "/bin").c_str(), 1);
        setUserFolder(dir.path());
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        setUserFolder("");
        desktop_.reset();
    }
    // Writes a script that appends each argument as a line, then a line of dashes, and ends with
    // the given exit code. The quoted "$@" keeps an argument with spaces in one piece, and the
    // absolute /bin/sh is needed because PATH no longer leads to a shell. A test that skips this
    // call has no settings program at all.
    void installSettingsProgram(int exitCode) {
        std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                             dir.path() + "/calls'; done\necho --- >> '" + dir.path() +
                             "/calls'\nexit " + std::to_string(exitCode) + "\n";
        std::string p = dir.write("bin/gsettings", script);
        ::chmod(p.c_str(), 0755);
    }

    testing_support::ScopedFakePlatform platform;
    TempDir dir;

private:
    std::string oldPath_;
    std::unique_ptr<testing_support::ScopedEnv> desktop_;
};

TEST_F(Wallpaper, ModesStoreTheirValues) {
    installSettingsProgram(0);
    struct Case {
        int mode;
        const char* tile;
        const char* style;
        const char* options;
    };
    // Modes 1 and 2 share style 0, so the tile flag is what tells centred from tiled.
    const Case cases[] = {
        {0, "0", "2", "stretched"}, {1, "0", "0", "centered"}, {2, "1", "0", "wallpaper"}};
    for (const Case& c : cases) {
        EXPECT_EQ(setDesktopWallpaper(dir.path() + "/w.bmp", c.mode), WallpaperOutcome::Set)
            << c.mode;
        EXPECT_EQ(desktopSetting("TileWallpaper"), c.tile) << c.mode;
        EXPECT_EQ(desktopSetting("WallpaperStyle"), c.style) << c.mode;
        // The record grows from case to case, so the test searches it; the three option names
        // differ, so an earlier case cannot satisfy a later one.
        EXPECT_NE(dir.read("calls").find(std::string("picture-options\n") + c.options + "\n"),
                  std::string::npos);
    }
    // Just the values of the last case remain, once each: storing replaces a value instead of
    // adding another line.
    EXPECT_EQ(dir.read("desktop.lua"),
              "DESKTOP = {\nTileWallpaper = \"1\";\nWallpaperStyle = \"0\";\n};\n");
}

TEST_F(Wallpaper, PathReachesTheProgramAsOneArgumentNeverThroughAShell) {
    installSettingsProgram(0);
    const std::string odd = dir.path() + "/a b;$(touch " + dir.path() + "/pwned)'x.bmp";
    ASSERT_EQ(setDesktopWallpaper(odd, 0), WallpaperOutcome::Set);
    EXPECT_FALSE(platform::fileExists(dir.path() + "/pwned"));
    const std::string calls = dir.read("calls");
    // The space, semicolon, dollar sign and bracket are percent-encoded while the slashes stay.
    // The search stops after the encoded "touch ", so the encoding of the rest is not pinned here.
    EXPECT_NE(calls.find("set\norg.gnome.desktop.background\npicture-uri\nfile://" + dir.path() +
                         "/a%20b%3B%24%28touch%20"),
              std::string::npos)
        << calls;
}

TEST_F(Wallpaper, RelativeBitmapPathBecomesAbsolute) {
    installSettingsProgram(0);
    ASSERT_EQ(setDesktopWallpaper(".\\userdata\\tavo.bmp", 1), WallpaperOutcome::Set);
    // The backslashes have become slashes and the leading dot is gone. The newline at the end
    // makes sure the argument stops right after the file name.
    EXPECT_NE(dir.read("calls").find("file://" + platform::currentDir() + "/userdata/tavo.bmp\n"),
              std::string::npos);
}

TEST_F(Wallpaper, WithoutTheDesktopsProgramItIsNotSupported) {
    // The fixture's desktop is GNOME, which does take the setting, so the missing program alone
    // leads to this outcome.
    EXPECT_EQ(setDesktopWallpaper(dir.path() + "/w.bmp", 0), WallpaperOutcome::PictureKept);
    EXPECT_TRUE(platform->logged("| Warning   | setting the desktop wallpaper is not supported"));
    EXPECT_EQ(desktopSetting("WallpaperStyle"), "2");  // the values are kept all the same
}

TEST_F(Wallpaper, FailingProgramIsReported) {
    // A program that runs but exits with 1 counts as a failure, unlike a missing one, which leaves
    // the picture kept.
    installSettingsProgram(1);
    EXPECT_EQ(setDesktopWallpaper(dir.path() + "/w.bmp", 2), WallpaperOutcome::Failed);
    EXPECT_TRUE(platform->logged("| Error     | desktop wallpaper [" + dir.path() +
                                 "/w.bmp] has not been set"));
}

TEST_F(Wallpaper, ValuesCannotBeStored) {
    installSettingsProgram(0);
    setUserFolder("");
    EXPECT_EQ(setDesktopWallpaper(dir.path() + "/w.bmp", 0), WallpaperOutcome::Failed);
    EXPECT_TRUE(platform->logged("reg key \"Control Panel\" has not been opened"));
    // An empty user folder already fails at the outer key, while a folder that does not exist gets
    // as far as the inner one. In both cases the program must not have been called, which the last
    // check confirms.
    setUserFolder(dir.path() + "/missing");
    EXPECT_EQ(setDesktopWallpaper(dir.path() + "/w.bmp", 0), WallpaperOutcome::Failed);
    EXPECT_TRUE(platform->logged("reg key \"Control Panel\\Desktop\" has not been opened"));
    EXPECT_FALSE(platform::fileExists(dir.path() + "/calls"));
}

// Only a desktop that takes its wallpaper from the background settings is
// told to; on any other the calls would succeed and change nothing, so the
// picture is only kept, and the game says where instead of that it was set.
TEST_F(Wallpaper, OnlyADesktopThatReadsTheSettingsIsToldToSetIt) {
    installSettingsProgram(0);
    struct Case {
        const char* desktop;  // null: unset
        bool takes;
    };
    // The variable is a colon-separated list in which one matching entry is enough. Entries are
    // compared whole and without regard to case: "gnome" matches, "GNOMEish" does not.
    const Case cases[] = {
        {"GNOME", true},
        {"ubuntu:GNOME", true},
        {"Budgie:GNOME", true},
        {"GNOME-Flashback:GNOME", true},
        {"gnome", true},
        {"Unity", true},
        {"KDE", false},
        {"XFCE", false},
        {"X-Cinnamon", false},
        {"MATE", false},
        {"LXQt", false},
        {"GNOMEish", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop ? c.desktop : "(unset)");
        testing_support::ScopedEnv desktop("XDG_CURRENT_DESKTOP", c.desktop);
        ::unlink(dir.file("calls").c_str());
        // The log is emptied, as the call record is above, so that lines left by an earlier
        // desktop cannot answer for this one.
        platform->logLines.clear();
        EXPECT_EQ(desktopTakesWallpaper(), c.takes);
        EXPECT_EQ(setDesktopWallpaper(dir.path() + "/tavo.bmp", 1),
                  c.takes ? WallpaperOutcome::Set : WallpaperOutcome::PictureKept);
        EXPECT_EQ(platform::fileExists(dir.file("calls")), c.takes);
        EXPECT_EQ(platform->logged("keeps its own wallpaper: the picture stays in [" + dir.path() +
                                   "/tavo.bmp]"),
                  !c.takes);
        EXPECT_EQ(desktopSetting("WallpaperStyle"), "0");
    }
}

// "desktop.lua" is written as the saves are: whatever stands at its name is
// replaced (a folder stops it), nothing outside is written.
TEST_F(Wallpaper, NothingAtTheSettingsFilesNameIsWrittenThrough) {
    installSettingsProgram(0);
    for (const auto& k : testing_support::plantedKinds()) {
        SCOPED_TRACE(k.name);
        // The previous round leaves a file or a folder at this name; remove_all clears either, and
        // does not mind finding nothing in the first round.
        std::filesystem::remove_all(dir.file("desktop.lua"));
        testing_support::plant(k.kind, dir.file("desktop.lua"), dir.file("outside"));
        const WallpaperOutcome outcome = setDesktopWallpaper(dir.path() + "/w.bmp", 2);
        EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
        if (k.kind == testing_support::Planted::Folder) {
            EXPECT_EQ(outcome, WallpaperOutcome::Failed);
        } else {
            EXPECT_EQ(outcome, WallpaperOutcome::Set);
            EXPECT_TRUE(testing_support::isRegularFileWith(
                dir.file("desktop.lua"),
                "DESKTOP = {\nTileWallpaper = \"1\";\nWallpaperStyle = \"0\";\n};\n"));
        }
    }
}

}  // namespace
}  // namespace zest
