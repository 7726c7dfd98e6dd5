/*
 * Fills a window with the high-score table and puts a marker beside a result that has just entered
 * it. Opening reads the table from its file and builds the nodes; showNewResult may then insert
 * the active player's score, and closing writes the table back. The nodes keep no scores of their
 * own: layout copies the table into them again after an insertion or a change of mode. The game
 * mode is shared with the rest of the game through the options, so choosing one here changes it
 * there as well.
 */
#include "frontend/a6_high_scores.h"

#include <boost/format.hpp>

#include "frontend/high_scores.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"

namespace frontend {
namespace A6_HIGH_SCORES {

namespace {

const char* const kTable = "a6_high";
// The column order, which the texts and positions in layout() follow by index.
const char* const kRowNodes[3] = {"nt_a6_num", "nt_a6_name", "nt_a6_score"};
// Where the marker waits while no row of the shown mode is new.
constexpr float kOffScreen = -5000;

void closed();
shell::Dialog highScoresDialog() {
    shell::Dialog d(shell::WindowId::A6_HIGH_SCORES);
    d.closeFx = "windows_disappear_normal";
    d.covers = shell::WindowId::A2_MAIN_MENU;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = highScoresDialog();
    HighScoresWindow window;
};
shell::ModuleState<WindowState> g_state;

float number(const char* key) {
    return static_cast<float>(shell::configValue(kTable, key).toNumber());
}
int integer(const char* key) { return shell::configValue(kTable, key).toInt(); }

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    HighScoresWindow& w = g_state->window;
    shell::createDialogNodes(d, "a6_win");
    w.marker = shell::createSceneNode("a6_new_result");
    d.window->addChild(w.marker, false);
    for (auto& row : w.rows)
        for (int k = 0; k < 3; ++k) {
            row[k] = shell::getTextNode(kRowNodes[k]);
            d.window->addChild(row[k], false);
        }
    shell::addDialogMenu(d, kTable, {{"a6_ok", onOk}});
    w.mode = shell::getMenuItem<zest::Gui::List>(d.menu, "a6_mode");
    if (w.mode) {
        w.mode->setSelectCallback([](zest::Gui::List*, int index) { onMode(index); });
        // Selecting runs onMode and with it layout(), so the rows and the marker are created
        // before this point. The call to layout() below still fills the rows when there is no mode
        // list.
        w.mode->select(shell::gameOptions().gameMode);
    }
    layout();
}

// The close end: the table goes back to its file.
void closed() { writeHighScores(); }

}  // namespace

bool open() {
    HighScoresWindow& w = g_state->window;
    // Drops the nodes and the new-result mark of the last opening. So showNewResult belongs after
    // open(), which also reads the table that the score goes into.
    w = HighScoresWindow();
    readHighScores();
    return shell::openDialog(g_state->dialog, createNodes);
}

void showNewResult() {
    HighScoresWindow& w = g_state->window;
    // No value means the score took no row: newRow then keeps its old number, which layout()
    // ignores while newResult is false.
    const std::optional<int> row = insertHighScore();
    w.newResult = row.has_value();
    if (row) {
        w.newRow = *row;
        w.newRowMode = shell::gameOptions().gameMode;
    }
    layout();
}

void layout() {
    HighScoresWindow& w = g_state->window;
    const HighScoreTable& t = highScores();
    const float dy = number("dy");
    const float xs[3] = {number("num_x"), number("name_x"), number("score_x")};
    const int ys[3] = {integer("num_y"), integer("name_y"), integer("score_y")};
    for (int u = 0; u < kHighScoreRows; ++u) {
        const std::string texts[3] = {(boost::format("%1%") % (u + 1)).str(),
                                      (boost::format("%1%") % t.rows[u].name).str(),
                                      (boost::format("%1%") % t.rows[u].score).str()};
        for (int k = 0; k < 3; ++k) {
            const zest::TextNodePtr& n = w.rows[u][k];
            // A missing text node leaves a gap in its row, and the others are still placed.
            if (!n) continue;
            n->setText(texts[k]);
            // Rows count from 0 here while the printed number counts from 1: with num_y at 100 and
            // dy at 20, the row numbered 4 has u = 3 and stands at 160.
            n->setPosition(xs[k], ys[k] + u * dy);
        }
    }
    if (!w.marker) return;
    // The table holds mode 0 only: another mode shows it without a marker.
    if (w.newResult && w.newRowMode == shell::gameOptions().gameMode)
        w.marker->setPosition(number("new_x"), integer("new_y") + w.newRow * dy);
    else
        w.marker->setPosition(kOffScreen, kOffScreen);
}

void onOk() { shell::beginClose(g_state->dialog); }

// The mark of a new result outlives the switch: leaving the mode it was made in moves the marker
// off the screen, and coming back restores it to the same row.
void onMode(int index) {
    shell::gameOptions().gameMode = index;
    layout();
}

shell::Dialog& dialog() { return g_state->dialog; }
const HighScoresWindow& window() { return g_state->window; }

}  // namespace A6_HIGH_SCORES
}  // namespace frontend
