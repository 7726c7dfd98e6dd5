// The demo content's test dialog: every element type from data/gui_demo.lua,
// driven by the mouse and drawn on the headless screen.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "z_core.h"
#include "z_gui_factory.h"
#include "z_gui_list.h"
#include "z_gui_menu.h"
#include "z_input.h"
#include "z_sprite.h"
#include "z_texture.h"

namespace zest {
namespace {

// Runs the engine script from the data folder and stays there, as textures
// load at their first use; the folder is restored when the test ends.
class DemoFolder {
public:
    DemoFolder() : previous_(platform::currentDir()) {
        initTextures();
        EXPECT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        EXPECT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    }
    ~DemoFolder() { platform::changeDir(previous_); }

private:
    std::string previous_;
};

TEST(GuiDemo, EveryElementOfTheDialogLoads) {
    testing_support::ScopedFakePlatform fake;
    DemoFolder folder;
    fake->logLines.clear();
    auto dialog =
        std::dynamic_pointer_cast<Gui::Menu>(createTypedGuiElement(kGuiMenu, "gui_demo_dialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(fake->logLines.empty()) << fake->logLines.front();
    EXPECT_EQ(dialog->getItems().size(), 6u);
    for (const char* name : {"title", "level", "sound", "fullscreen", "player", "ok"})
        EXPECT_TRUE(dialog->getItem(name)) << name;
    auto list = std::dynamic_pointer_cast<Gui::List>(dialog->getItem("level"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getCount(), 3);
}

// The OK button's plate in its three looks, on the real headless screen.
TEST(GuiDemo, ButtonLooksOnScreen) {
    platform::Platform* previous = platformInterface();
    std::unique_ptr<platform::Platform> screen = platform::createPlatform();
    ASSERT_TRUE(screen);
    platform::Settings settings;
    settings.width = 1024;
    settings.height = 768;
    screen->setSettings(settings);
    ASSERT_TRUE(screen->initiate()) << screen->errorMessage();
    setPlatformInterface(screen.get());
    std::unique_ptr<DemoFolder> folder(new DemoFolder);
    // Fonts live for the whole run under their names; this screen's own.
    ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(),
                            "FONTS.gui_screen_plain20 = FONTS.plain20\n"
                            "NODES.gui_demo_caption.font = 'gui_screen_plain20'\n"
                            "NODES.gui_demo_fullscreen_label.font = 'gui_screen_plain20'"),
              0);
    ElementPtr dialog = createTypedGuiElement(kGuiMenu, "gui_demo_dialog");
    ASSERT_TRUE(dialog);
    // Each frame's effects run to their end.
    screen->setFixedDelta(0.5f);

    // One frame of the game's loop: input and the dialog's update pass, then
    // a scene cleared to black with the dialog drawn on it.
    platform::Callbacks callbacks;
    callbacks.frame = [&] {
        updateInput();
        dialog->processInput();
        return false;
    };
    callbacks.render = [&] {
        if (!screen->beginScene()) return false;
        Image black(0, 0, 0, 1024, 768);
        black.setColor(0xFF000000);
        black.render(0, 0);
        drawNode(dialog);
        screen->endScene();
        return false;
    };
    screen->setCallbacks(callbacks);
    auto frame = [&](float x, float y, bool left) {
        screen->injectMouse(x, y);
        screen->injectKey(1, left);
        ASSERT_FALSE(screen->step());
    };
    auto pixel = [&](int x, int y) {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(screen->readFrame(pixels, w, h));
        return w > x && h > y ? pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF : 0u;
    };
    // The plate spans 432..591 x 534..573; probe near its top-left corner.
    const int px = 440, py = 540;
    auto near = [](std::uint32_t c, std::uint32_t want) {
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((c >> shift) & 0xFF),
                      b = static_cast<int>((want >> shift) & 0xFF);
            if (std::abs(a - b) > 6) return false;
        }
        return true;
    };
    // Away from the dialog: until the dialog is first placed its elements'
    // rectangles lie around the origin.
    frame(1000, 700, false);
    frame(1000, 700, false);
    EXPECT_TRUE(near(pixel(px, py), 0x465A8C)) << std::hex << pixel(px, py);  // normal
    frame(512, 554, false);
    frame(512, 554, false);
    EXPECT_TRUE(near(pixel(px, py), 0x6E8CD2)) << std::hex << pixel(px, py);  // covered
    frame(512, 554, true);
    EXPECT_TRUE(near(pixel(px, py), 0x28325A)) << std::hex << pixel(px, py);  // pressed
    frame(512, 554, false);
    EXPECT_TRUE(near(pixel(px, py), 0x6E8CD2)) << std::hex << pixel(px, py);

    dialog.reset();
    folder.reset();
    setPlatformInterface(previous);
    screen->shutdown();
}

}  // namespace
}  // namespace zest
