// Broken content met while the game runs. The Lua binding throws when a value
// that must be a table is not one (a level file's `tiles = 7`, a descriptor
// without its node data, a missing tuning table); game code lets that pass,
// and the game's engine callbacks catch it at their edge, so the program ends
// in order instead of aborting: the engine still shuts down and the player's
// files are still saved.
#pragma once

#include <functional>
#include <string>

namespace zest {
namespace Lua {
class State;
}
}  // namespace zest

namespace shell {

// What the guard asks of the game when content breaks; the game's start-up
// fills it (app/content_errors.h). Unfilled, the reason is kept as it is
// and nothing is rolled back.
struct BrokenContentHooks {
    // Where the game was when content broke, added to the kept reason ("" for
    // nowhere in particular): a broken value in a level's file is met long
    // after the file was read.
    std::string (*whereContentBroke)() = nullptr;
    // Puts back what an unfinished level changed, before the player's files
    // are saved.
    void (*rollBackUnfinished)() = nullptr;
};
void setBrokenContentHooks(const BrokenContentHooks& hooks);

// Runs one step of the game (a frame, a drawing, the initialisation) and
// gives its answer. An exception escaping it is logged at Critical with its
// message, an unfinished level is rolled back (through the hooks), the engine's quit flag is
// raised and the failure is kept for the exit status; the answer is then
// false. Once a failure is kept no further step runs (false at once): the
// game's state can no longer be trusted. The end of the frame loop saves the
// player's files as after any other quit.
bool runGuarded(const char* step, const std::function<bool()>& body);

// Ends the game in order on broken content the game itself found: `message`
// is logged at Critical, then as for a step that threw.
void stopOnBrokenContent(const std::string& message);

// What the absence of a content file means to the one who reads it.
enum class WhenAbsent {
    Broken,  // the game cannot go on without it
    Empty,   // nothing is read from it: logged, and the game goes on
};

// Runs the content file `path` into `lua`; true when it ran. A file that
// does not run (missing, unreadable, a syntax error, an error while it runs,
// in it or in a file it runs) stops the game as above, with `what` followed
// by the file that broke and its first error with that error's line:
// "level [level_0_basic_01] cannot be entered: its content file
// levels/level_0_basic_01.lua is broken at line 24: '}' expected near 'x'".
// Going on would only break later, on a value the error left out, where the
// first error can no longer be told. Only `path` itself missing may be let
// pass (`WhenAbsent::Empty`); a file it runs that is missing is broken
// content all the same.
bool runContentFile(zest::Lua::State& lua, const std::string& path, const std::string& what,
                    WhenAbsent absent = WhenAbsent::Broken);

// Keeps `message` as the reason the game stops when no reason is kept yet;
// for a stop found outside the steps (the game initialisation's checks of
// its configuration), which logs its own Critical line.
void noteStopReason(const std::string& message);

// Whether a step ended on broken content since the last `clearGameFailure`.
bool gameFailed();
// Called when a run begins.
void clearGameFailure();

// What the player reads when the game had to stop: why (the first reason
// kept, with the level file when a level was being played, as a paragraph of
// its own that starts with a capital), and what to do.
std::string stopNotice();

}  // namespace shell
