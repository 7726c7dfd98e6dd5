// Shared by the GUI element tests: a fake platform whose mouse, left button
// and typed characters a test sets frame by frame, and descriptor tables of
// small elements built on a four-glyph font.
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "z_gui.h"
#include "z_gui_factory.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_texture.h"

namespace zest {
namespace testing_gui {

// Font: unmapped characters advance 4; A, B and e-acute advance 10; the
// digit 1, space, plus, apostrophe and double quote advance 6. Z has no
// glyph. Every element sits at (100, 50); the button's hit rectangle is
// 40 x 20, so x 80..120 and y 40..60.
const char* const kGuiTables = R"(
IMAGES = IMAGES or {}
IMAGES.gt_cells = { tex = 'null_texture', x = 0, y = 0, w = 16, h = 20, frames = 4 }
IMAGES.gt_bar = { tex = 'null_texture', x = 10, y = 20, w = 100, h = 10 }
FONTS = FONTS or {}
FONTS.gui_test_font = { num_symbols = 4, fw = 16, fh = 20, dh = 4, image = 'gt_cells',
  w = { 4, 10, 10, 6 }, k = { 0, 0, 0, 0 },
  char_map = { [65] = 1, [66] = 2, [233] = 1, [49] = 3, [32] = 3, [43] = 3, [39] = 3, [34] = 3 } }
local white = { 255, 255, 255, 255 }
local function at(x, y) return { x = x, y = y, hscale = 1, vscale = 1, color = white } end
NODES = {
  gt_visual = { node_data = at(0, 0) },
  gt_text = { type = 4, node_data = at(0, 0), font = 'gui_test_font', h_al = 1, v_al = 1, text = 'B' },
  gt_bar = { type = 1, node_data = at(0, 0), image = 'gt_bar' },
}
FX = {
  gt_grow = { stopflags = 1, lifetime = 1000, hscale = { type = 1, param = 0, data = { 0, 1, 1, 1000, 2, 2 } } },
  gt_shrink = { stopflags = 1, lifetime = 1000, hscale = { type = 1, param = 0, data = { 0, 2, 2, 1000, 1, 1 } } },
  gt_glow = { stopflags = 1, lifetime = 1000, vscale = { type = 1, param = 0, data = { 0, 1, 1, 1000, 2, 2 } } },
  gt_fade = { stopflags = 1, lifetime = 1000, vscale = { type = 1, param = 0, data = { 0, 2, 2, 1000, 1, 1 } } },
}
local function button(x, y, name)
  return { type = 1, name = name, node_data = at(x, y), width = 40, height = 20,
    cover_sound = 'gt_cover', uncover_sound = 'gt_uncover', down_sound = 'gt_down', up_sound = 'gt_up',
    normal_visual = 'gt_visual', cover_visual = 'gt_visual', pressed_visual = 'gt_visual',
    normal_text = 'gt_text', cover_text = 'gt_text', pressed_text = 'gt_text',
    fx_normal_cover = 'gt_grow', fx_txt_normal_cover = 'gt_glow', fx_cover_cover = 'gt_grow', fx_txt_cover_cover = 'gt_glow',
    fx_normal_uncover = 'gt_shrink', fx_txt_normal_uncover = 'gt_fade', fx_cover_uncover = 'gt_shrink', fx_txt_cover_uncover = 'gt_fade',
    text = 'AB' }
end
GUI = {
  gt_button = button(100, 50, 'ok'),
  gt_local_button = button(0, 0, 'local'),
  gt_text = { type = 7, name = 'label', node_data = at(100, 50), text_node = 'gt_text', text = 'AA' },
  gt_blank_text = { type = 7, node_data = at(100, 50), text_node = 'gt_text', text = '' },
  gt_menu = { type = 6, node_data = at(0, 0), 'gt_button', 'gt_text', 'gt_missing', 'gt_button' },
  gt_check = { type = 4, name = 'check', node_data = at(100, 50),
    button_checked = { 'gt_local_button', at(0, 0) }, button_unchecked = { 'gt_local_button', at(0, 0) },
    text = { 'gt_text', at(60, 0) } },
  gt_list = { type = 2, name = 'list', node_data = at(100, 50),
    background = { 'gt_visual', at(0, 0) },
    button_left = { 'gt_local_button', at(-60, 0) }, button_right = { 'gt_local_button', at(60, 0) },
    text = { 'gt_text', at(0, 0) }, caption = { 'A', 'B', 'AB' } },
  gt_bare_list = { type = 2, node_data = at(100, 50), background = 'gt_visual',
    button_left = { 'gt_local_button', at(-60, 0) }, button_right = { 'gt_local_button', at(60, 0) },
    text = { 'gt_text', at(0, 0) }, caption = { 'A' } },
  gt_empty_list = { type = 2, node_data = at(100, 50),
    button_left = { 'gt_local_button', at(-60, 0) }, button_right = { 'gt_local_button', at(60, 0) },
    text = { 'gt_text', at(0, 0) } },
  gt_broken_check = { type = 4, node_data = at(100, 50), button_checked = { 'gt_missing', at(0, 0) },
    button_unchecked = { 'gt_text', at(0, 0) }, text = { 'gt_text', at(0, 0) } },
  gt_edit = { type = 5, node_data = at(100, 50), width = 200, height = 30, max_width = 25,
    background = { 'gt_visual', at(0, 0) }, cursor = 'gt_visual', text = { 'gt_text', at(10, 5) } },
  gt_wide_edit = { type = 5, node_data = at(100, 50), width = 200, height = 30,
    background = { 'gt_visual', at(0, 0) }, cursor = 'gt_visual', text = { 'gt_text', at(0, 0) } },
  gt_slider = { type = 3, name = 'slider', node_data = at(100, 50), width = 200, height = 20,
    button = 'gt_local_button', background = 'gt_bar', foreground = 'gt_bar', min_value = 0, max_value = 100 },
  gt_flat_slider = { type = 3, node_data = at(100, 50), width = 200, height = 20,
    button = 'gt_local_button', background = 'gt_bar', foreground = 'gt_bar', min_value = 5, max_value = 5 },
  gt_wrong_type = { type = 9, node_data = at(0, 0) },
}
)";

// GUI[name] as the class of `type`; empty when the factory made none.
template <class T>
std::shared_ptr<T> make(GuiType type, const std::string& name) {
    return std::dynamic_pointer_cast<T>(createTypedGuiElement(type, name));
}

class GuiTest : public ::testing::Test {
protected:
    GuiTest() {
        initTextures();
        run(kGuiTables);
        platform_->logLines.clear();
    }

    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0)
            << lua_tostring(Lua::State::instance().raw(), -1);
    }

    // One frame of the game's update pass: the input is sampled, the
    // element's tree is updated and placed, then the element reads the mouse.
    void frame(const ElementPtr& e, float x, float y, bool left = false, char16_t typed = 0) {
        platform_->mouseX = x;
        platform_->mouseY = y;
        platform_->keys[1] = left;
        if (typed) {
            platform::InputEvent ev;
            ev.type = platform::kEventKeyDown;
            ev.chr = typed;
            platform_->events.push_back(ev);
        }
        updateInput();
        e->update(true);
        e->updateTransform(true);
        e->processInput();
    }

    // Hover, press and release at one place (the first frame only places the
    // hit rectangle).
    void click(const ElementPtr& e, float x, float y) {
        frame(e, x, y);
        frame(e, x, y);
        frame(e, x, y, true);
        frame(e, x, y, false);
    }

    // The sounds asked for since the last call, in order (no sound is
    // loaded in tests, so each request shows as a miss in the log).
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        const std::string mark = "sound not found [";
        for (const std::string& line : platform_->logLines) {
            const std::size_t at = line.find(mark);
            if (at == std::string::npos) continue;
            const std::size_t start = at + mark.size();
            names.push_back(line.substr(start, line.find(']', start) - start));
        }
        platform_->logLines.clear();
        return names;
    }

    testing_support::ScopedFakePlatform platform_;
};

}  // namespace testing_gui
}  // namespace zest
