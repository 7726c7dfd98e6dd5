// The high-score table: the ten best results of game mode 0 under the
// players' names, kept in "high_scores.lua" in the user data folder. The
// file is the game's own data: it is read as data (nothing in it runs, a
// damaged one is kept aside and the defaults are used) and written whole,
// every name quoted so that it reads back as written.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace frontend {

constexpr int kHighScoreRows = 10;
extern const char* const kHighScoresFile;  // "high_scores.lua"

struct HighScoreRow {
    std::string name;
    int score = 0;
};

// Highest score first; equal scores in the order they came in.
struct HighScoreTable {
    std::array<HighScoreRow, kHighScoreRows> rows;
};

// The table of the running game.
HighScoreTable& highScores();

// Every row {the default name (texts.a6_high.a6_default_name), 0}.
void resetHighScores();
// The defaults, then the rows of the file. A row the file lacks, or that is
// not a table, stays the default row. A name reads as a text (a number gives its text, any
// other value the empty one) held as the player list holds it; a score reads
// as a whole number (`shell::RangeReport`: "900" is 900, 12.75 is 12, a
// value that is no number 0), held at the nearer end of 0..INT_MAX (1e300
// too). Each is named in the file's one Warning.
void readHighScores();
// The ten rows to the file, replacing it; logged when it cannot be written.
void writeHighScores();
// The file's text for a table: one line "res_<mode>_<row> = { <name>, <score> };"
// per row, the name as a Lua string literal.
std::string highScoresText(const HighScoreTable& table);

// Enters `score` under `name`: the player's row (the first with exactly that
// name) is replaced when the new score is not lower, and the result goes in
// below every row with the same score or more. The row it took, or none
// (then the table is unchanged: a result that does not get in costs the
// player no entry).
std::optional<int> placeHighScore(HighScoreTable& table, const std::string& name, int score);

// The active player's total score into the file's table (read afresh),
// written back when it got in. None when it did not, or when no player is
// active.
std::optional<int> insertHighScore();

}  // namespace frontend
