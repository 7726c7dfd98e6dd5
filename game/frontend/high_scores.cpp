#include "frontend/high_scores.h"

#include <boost/format.hpp>
#include <limits>
#include <vector>

#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/save_data.h"
#include "shell/window_texts.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_safe_file.h"

namespace frontend {

const char* const kHighScoresFile = "high_scores.lua";

namespace {

// Only mode 0 is ever played; the file's names carry the mode all the same.
constexpr int kMode = 0;

shell::ModuleState<HighScoreTable> g_table;

std::string rowName(int row) { return (boost::format("res_%1%_%2%") % kMode % row).str(); }

std::vector<std::string> rowNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kHighScoreRows; ++i) names.push_back(rowName(i));
    return names;
}

}  // namespace

HighScoreTable& highScores() { return *g_table; }

void resetHighScores() {
    const std::string name = shell::displayText("a6_high", "a6_default_name");
    for (HighScoreRow& r : g_table->rows) r = HighScoreRow{name, 0};
}

void readHighScores() {
    resetHighScores();
    const std::string path = shell::userFilePath(kHighScoresFile);
    if (path.empty()) return;
    zest::Lua::State state;
    // Damaged, it is kept aside and the log says so; no box for the scores.
    if (!shell::readPlayerFile(state, path, rowNames(), false)) return;
    shell::RangeReport report(path);
    for (int i = 0; i < kHighScoreRows; ++i) {
        const zest::Lua::StackValue row = state.global(rowName(i));
        // A row the file lacks is the default row, as a key the player's
        // files lack reads as nothing.
        if (!row.isTable()) {
            if (!row.isNil())
                report.note(rowName(i), shell::describeSavedValue(row), "the default row");
            continue;
        }
        HighScoreRow& r = g_table->rows[i];
        // A player's name, read as a text (a number gives its text, any other
        // value the empty one) and held as the player list holds it.
        const zest::Lua::StackValue name = row[1];
        const bool written = name.isNil() || name.isString();
        const std::string was = shell::describeSavedValue(name);
        const std::string read = name.toString();
        r.name = shell::cleanPlayerName(read);
        if (r.name != read || !written)
            report.note((boost::format("%1%[1] (a player's name)") % rowName(i)).str(),
                        written ? shell::describeSavedText(read) : was,
                        shell::describeSavedText(r.name));
        // Scores are a player's total score: 0 up to what an int holds.
        report.holdNumber(rowName(i) + "[2]", row[2], r.score, 0, std::numeric_limits<int>::max());
    }
    report.log();
}

std::string highScoresText(const HighScoreTable& table) {
    std::string text;
    for (int i = 0; i < kHighScoreRows; ++i)
        text += (boost::format("%1% = { %2%, %3% };\n") % rowName(i) %
                 zest::luaQuote(table.rows[i].name) % table.rows[i].score)
                    .str();
    return text;
}

void writeHighScores() {
    const std::string path = shell::userFilePath(kHighScoresFile);
    if (path.empty()) {
        ZLOGF(zest::kLogWarning,
              boost::format("no user folder to write [%1%] in") % kHighScoresFile);
        return;
    }
    shell::writePlayerFile(path, highScoresText(*g_table));
}

std::optional<int> placeHighScore(HighScoreTable& table, const std::string& name, int score) {
    HighScoreTable next = table;
    auto& rows = next.rows;
    for (int i = 0; i < kHighScoreRows; ++i) {
        if (rows[i].name != name) continue;
        if (score < rows[i].score) return std::nullopt;
        for (int k = i; k + 1 < kHighScoreRows; ++k) rows[k] = rows[k + 1];
        rows[kHighScoreRows - 1] = HighScoreRow{"", 0};
        break;
    }
    int j = 0;
    while (j < kHighScoreRows && rows[j].score >= score) ++j;
    if (j == kHighScoreRows) return std::nullopt;
    for (int k = kHighScoreRows - 1; k > j; --k) rows[k] = rows[k - 1];
    rows[j] = HighScoreRow{name, score};
    table = next;
    return j;
}

std::optional<int> insertHighScore() {
    readHighScores();
    const shell::PlayerList& l = shell::playerList();
    if (l.active_num < 0 || l.active_num >= shell::kPlayerSlots) {
        ZLOG(zest::kLogWarning, "no active player: no high score entered");
        return std::nullopt;
    }
    const std::optional<int> row =
        placeHighScore(*g_table, l.name[l.active_num], shell::playerProfile().score);
    if (row) writeHighScores();
    return row;
}

}  // namespace frontend
