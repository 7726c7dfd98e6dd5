/*
 * Drives the texture manager's free functions against a fake platform and checks three things: the
 * handles they return, the textures the platform then holds and the lines logged. The fixture
 * writes small files and describes them in the Lua table `TEXTURES`; a load looks its name up
 * there and ends as an entry in the fake's `textures` map. The manager is reached through free
 * functions, so what it has loaded is shared state that each test must give back at its end.
 * Counts are mostly taken relative to a `before` value, because the built-in placeholder already
 * occupies the map.
 */
#include "z_texture.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"

namespace zest {
namespace {

using testing_support::FakePlatform;
using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

// The engine's Lua state with a fresh `TEXTURES` table; files are named with
// "\" as content does.
class TextureManagerTest : public ::testing::Test {
protected:
    // The ids set up the group tests: "a", "b" and "gone" share group 5, "c" is alone in 6 and "d"
    // names no group. "gone" has a descriptor but no file, and "odd" is a number where a table is
    // expected. The files hold just "x", which is enough because the fake platform does not need a
    // real image.
    void SetUp() override {
        initTextures();
        dir_.write("a.png", "x");
        dir_.write("b.png", "x");
        dir_.write("c.png", "x");
        dir_.write("d.png", "x");
        setTextures("a = { file = [[" + contentPath("a.png") +
                    "]], id = 5 },"
                    "b = { file = [[" +
                    contentPath("b.png") +
                    "]], id = 5 },"
                    "c = { file = [[" +
                    contentPath("c.png") +
                    "]], id = 6 },"
                    "d = { file = [[" +
                    contentPath("d.png") +
                    "]] },"
                    "gone = { file = [[" +
                    contentPath("gone.png") +
                    "]], id = 5 },"
                    "odd = 7");
    }
    // Runs before the fixture's members are destroyed, so the textures are released while `fake_`
    // is still installed.
    void TearDown() override { freeAllTextures(); }

    // The result goes into a Lua long string, `[[...]]`, where a backslash is an ordinary
    // character. In a quoted string the "\t" of a path such as "\tmp" would turn into a tab.
    std::string contentPath(const std::string& name) const {
        std::string p = dir_.path() + "/" + name;
        for (char& c : p)
            if (c == '/') c = '\\';
        return p;
    }
    // Replaces the whole table, so entries left out of `body` are gone afterwards. A failed
    // assertion here leaves only this helper, not the test that called it.
    void setTextures(const std::string& body) {
        std::string code = "TEXTURES = {" + body + "}";
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0);
    }
    // The message part of a log line: "| Level     | text. |".
    bool logged(const std::string& level, const std::string& text) {
        // Pads to ten columns, so "Error" gets five spaces. `level` must not be longer than ten
        // characters, as the unsigned subtraction would wrap.
        std::string padded = level + std::string(10 - level.size(), ' ');
        return fake_->logged("| " + padded + "| " + text + ". | at z_texture:");
    }
    bool hasPlatformTexture(platform::Texture t) { return fake_->textures.count(t) != 0; }

    ScopedFakePlatform fake_;
    TempDir dir_;
};

TEST_F(TextureManagerTest, BuiltInEntries) {
    platform::Texture def = defaultTextureHandle();
    ASSERT_NE(def, 0u);
    EXPECT_EQ(textureHandle("default_texture", false), def);
    // "null_texture" is registered with handle 0 and is not replaced by the
    // placeholder.
    EXPECT_EQ(textureHandle("null_texture", false), 0u);
    EXPECT_EQ(loadTexture("null_texture"), 0u);

    const FakePlatform::FakeTexture& t = fake_->textures.at(def);
    ASSERT_EQ(t.width, 2);
    ASSERT_EQ(t.height, 2);
    EXPECT_EQ(t.pixels,
              (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}));
    // Asking for "null_texture" gives 0 without a warning or an error, unlike a name that failed
    // to load.
    EXPECT_TRUE(fake_->logLines.empty());
}

TEST_F(TextureManagerTest, LoadsByNameOnceThroughTheNativePath) {
    size_t before = fake_->textures.size();
    platform::Texture a = loadTexture("a");
    ASSERT_NE(a, 0u);
    // The descriptor holds backslashes, yet the platform receives the path with "/".
    EXPECT_EQ(fake_->textures.at(a).path, dir_.path() + "/a.png");
    EXPECT_EQ(loadTexture("a"), a);
    EXPECT_EQ(textureHandle("a", true), a);
    EXPECT_EQ(textureHandle("a", false), a);
    // Four requests for "a" add one platform texture; the later three reuse the first handle.
    EXPECT_EQ(fake_->textures.size(), before + 1);
    EXPECT_TRUE(fake_->logLines.empty());
}

TEST_F(TextureManagerTest, MissingDescriptorGivesZeroAndThePlaceholder) {
    // "nope" has no entry and "odd" has one that is not a table; both count as having no
    // descriptor.
    for (const char* name : {"nope", "odd"}) {
        SCOPED_TRACE(name);
        fake_->logLines.clear();
        EXPECT_EQ(loadTexture(name), 0u);
        EXPECT_TRUE(logged("Error", std::string("no such texture descriptor [") + name + "]"));
        // `loadTexture` reports the failure as 0, while `textureHandle` hides it behind the
        // placeholder, so its caller still has something to draw.
        EXPECT_EQ(textureHandle(name, true), defaultTextureHandle());
    }
}

TEST_F(TextureManagerTest, MissingFileIsTriedAgainOnTheNextRequest) {
    EXPECT_EQ(loadTexture("gone"), 0u);
    // Content names the file with "\"; the log names it as the system does.
    EXPECT_TRUE(logged("Error", "can't load texture [" + dir_.path() + "/gone.png]"));
    EXPECT_EQ(textureHandle("gone", true), defaultTextureHandle());

    // The earlier failure must not be remembered: once the file exists, the same name loads
    // without any reset.
    dir_.write("gone.png", "x");
    platform::Texture t = textureHandle("gone", true);
    EXPECT_NE(t, 0u);
    EXPECT_NE(t, defaultTextureHandle());
}

TEST_F(TextureManagerTest, HandleOfUnloadedNameWithoutLoadingWarns) {
    size_t before = fake_->textures.size();
    // The descriptor and the file both exist, but passing false forbids the load, so the texture
    // count stays as it was.
    EXPECT_EQ(textureHandle("a", false), defaultTextureHandle());
    EXPECT_TRUE(logged("Warning", "texture [a] not loaded. Can't return handle"));
    EXPECT_EQ(fake_->textures.size(), before);
}

TEST_F(TextureManagerTest, GroupLoadAndFree) {
    size_t before = fake_->textures.size();
    loadTextureGroup(5);  // a, b and the missing "gone"
    // The entry whose file is missing adds nothing and does not keep the rest of its group from
    // loading.
    EXPECT_EQ(fake_->textures.size(), before + 2);
    platform::Texture a = textureHandle("a", false), b = textureHandle("b", false);
    EXPECT_NE(a, defaultTextureHandle());
    EXPECT_NE(b, defaultTextureHandle());
    loadTextureGroup(5);  // nothing loads twice
    EXPECT_EQ(fake_->textures.size(), before + 2);

    // "c" is in group 6 and shows that freeing group 5 leaves other groups alone.
    platform::Texture c = loadTexture("c");
    freeTextureGroup(5);
    EXPECT_FALSE(hasPlatformTexture(a));
    EXPECT_FALSE(hasPlatformTexture(b));
    EXPECT_TRUE(hasPlatformTexture(c));
    EXPECT_TRUE(hasPlatformTexture(defaultTextureHandle()));
    EXPECT_EQ(textureHandle("c", false), c);

    // Drops what the earlier steps logged, so the check below covers only the three calls that
    // follow: a group already freed, one that never existed and the protected one.
    fake_->logLines.clear();
    freeTextureGroup(5);
    freeTextureGroup(42);
    freeTextureGroup(kProtectedTextureGroup);
    EXPECT_TRUE(fake_->logLines.empty());
    EXPECT_TRUE(hasPlatformTexture(defaultTextureHandle()));
    EXPECT_EQ(textureHandle("default_texture", false), defaultTextureHandle());
    EXPECT_EQ(textureHandle("null_texture", false), 0u);
}

TEST_F(TextureManagerTest, EntryWithoutIdBelongsToGroupZero) {
    loadTextureGroup(0);
    platform::Texture d = textureHandle("d", false);
    EXPECT_NE(d, defaultTextureHandle());
    EXPECT_FALSE(fake_->logged("Warning"));
    freeTextureGroup(0);
    EXPECT_FALSE(hasPlatformTexture(d));
}

TEST_F(TextureManagerTest, GroupIsFixedAtFirstLoad) {
    platform::Texture a = loadTexture("a");
    // "a" was loaded under id 5 and the table now says 9. Loading group 9 finds it already present
    // and keeps both its handle and its old group, so only freeing group 5 releases it.
    setTextures("a = { file = [[" + contentPath("a.png") + "]], id = 9 }");
    loadTextureGroup(9);
    EXPECT_EQ(textureHandle("a", false), a);
    freeTextureGroup(9);
    EXPECT_TRUE(hasPlatformTexture(a));
    freeTextureGroup(5);
    EXPECT_FALSE(hasPlatformTexture(a));
}

TEST_F(TextureManagerTest, FreeByName) {
    platform::Texture a = loadTexture("a");
    freeTexture("a");
    EXPECT_FALSE(hasPlatformTexture(a));
    EXPECT_EQ(textureHandle("a", false), defaultTextureHandle());

    fake_->logLines.clear();
    freeTexture("a");
    // The text passed ends with its own full stop and `logged` appends another, so the line looked
    // for ends in "loaded.. |".
    EXPECT_TRUE(logged("Warning", "can't free texture [a]. texture wasn't loaded."));

    fake_->logLines.clear();
    // Freeing a built-in by name is silently ignored; the placeholder must survive because other
    // lookups fall back on it.
    freeTexture("default_texture");
    freeTexture("null_texture");
    EXPECT_TRUE(fake_->logLines.empty());
    EXPECT_TRUE(hasPlatformTexture(defaultTextureHandle()));
    EXPECT_EQ(textureHandle("default_texture", false), defaultTextureHandle());
}

TEST_F(TextureManagerTest, FreeAllKeepsTheBuiltIns) {
    loadTextureGroup(5);
    loadTexture("c");
    platform::Texture def = defaultTextureHandle();
    freeAllTextures();
    // The one texture left is the placeholder; "null_texture" has handle 0 and takes no place in
    // the map.
    EXPECT_EQ(fake_->textures.size(), 1u);
    EXPECT_TRUE(hasPlatformTexture(def));
    EXPECT_EQ(textureHandle("null_texture", false), 0u);
    EXPECT_EQ(textureHandle("default_texture", false), def);
}

}  // namespace
}  // namespace zest
