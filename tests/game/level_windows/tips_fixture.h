// The tip manager and the tip window on the fake platform: every tip has a
// table naming one window design, each tip's arrow mode and close mode as
// the test sets them, a new player's profile with tips on, a field of
// absent cells, and the window's three passes run by hand.
#pragma once

#include <boost/format.hpp>
#include <string>

#include "field/field_model.h"
#include "level/interface_controller.h"
#include "level/level_stats.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "level_windows_fixture.h"

namespace level_windows {
namespace testing_windows {

// The window design "w": the mentor 40 px left of the window's middle, the
// ok button, and the window's middle for arrow direction d at target +
// (d * 10, d * 100).
inline const char* const kTipTables = R"lua(
a8_tips = {
    common = {
        is_close_by_click = true,
        close_by_click_time = 1000,
        win = { w = { win_node = "a8_win", mentor_pos = { -40, 0 }, button_ok = "a8_ok",
                      arrow_dpos = { { 10, 100 }, { 20, 200 }, { 30, 300 }, { 40, 400 },
                                     { 50, 500 }, { 60, 600 }, { 70, 700 }, { 80, 800 } } } },
    },
}
)lua";

class TipsTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = shell::WindowId::A8_TIPS;
        useDescriptors(R"lua(
for _, name in ipairs({ "win_tip_dis", "a8_arrow_app", "a8_arrow_dis", "extra_loop" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
GUI.a8_ok = { type = 1, name = "a8_ok", width = 100, height = 40,
              node_data = { x = 0, y = 60, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)lua");
        appearFx.insert("a8_win");
        useTables(kTipTables);
        // Every tip: design "w", arrow mode 1 pointing at (700, 100) by
        // default, shown 100 ms after it became the head.
        for (int tip = 0; tip < kTipCount; ++tip)
            useTables((boost::format("a8_tips.%1% = { win_name = 'w', mentor_node = 'a8_mentor', "
                                     "data_node = 'a8_data', show_pause = 100, arrow_mode = 1, "
                                     "pos_win = { 512, 384 }, pos_arrows = { { 700, 100 } } }") %
                       TipManager::tipName(tip))
                          .str());
        shell::playerProfile().is_show_tips = true;
        shell::playerProfile().is_tip.fill(true);
        level::levelContext().levelRunning = true;
        TipManager::setTipCondition([](int, int&, int&) { return true; });
        TipManager::loadConfig();
    }
    void TearDown() override {
        TipManager::setTipCondition(nullptr);
        LevelWindowsTest::TearDown();
    }

    static void useDescriptors(const std::string& text) { useTexts(text); }
    // Sets keys of one tip's table, then reads the configuration again.
    void setTip(int tip, const std::string& keys) {
        useTables((boost::format("for k, v in pairs({ %1% }) do a8_tips.%2%[k] = v end") % keys %
                   TipManager::tipName(tip))
                      .str());
        TipManager::loadConfig();
    }

public:
    // A present cell at a screen position of its own: x = 100 + 10 * column,
    // y = 50 + 10 * row.
    static field::FieldCell& cell(int column, int row) {
        field::GameField& f = field::gameField();
        field::FieldCell& c = f.cells[field::cellIndex(column, row)];
        c.present = true;
        c.x = 100 + 10 * column;
        c.y = 50 + 10 * row;
        return c;
    }
    static void element(int column, int row, int kind) {
        cell(column, row);
        field::gameField().elements[field::cellIndex(column, row)].kind = kind;
    }

protected:
    void tipFrame() { frame(shell::dialogHandlers(shell::WindowId::A8_TIPS)); }
    // Frames of the level screen's tick and the window until the window is
    // open (or `limit` frames).
    int ticksUntilShown(TipContext context = TipContextLevel, int limit = 20) {
        int n = 0;
        while (!isTipWindowOpen() && n < limit) {
            keys({});
            TipManager::tick(context);
            ++n;
        }
        return n;
    }
    int untilLive() {
        return framesUntil(shell::dialogHandlers(shell::WindowId::A8_TIPS),
                           [] { return shell::takesInput(A8_TIPS::dialog()); });
    }
    // Escape, then frames until the window has closed.
    void closeByEscape() {
        untilLive();
        escape(shell::dialogHandlers(shell::WindowId::A8_TIPS));
        framesUntil(shell::dialogHandlers(shell::WindowId::A8_TIPS),
                    [] { return !isTipWindowOpen(); });
    }
    static zest::PointF positionOf(const zest::NodePtr& node) {
        const zest::hgeVector p = node->getPosition();
        return {p.x, p.y};
    }
};

}  // namespace testing_windows
}  // namespace level_windows
