// Broken content met while the game runs. The Lua binding throws when a value
// that must be a table is not one (a level file's `tiles = 7`, a descriptor
// without its node data, a missing tuning table); game code lets that pass,
// and the game's engine callbacks catch it at their edge, so the program ends
// in order instead of aborting: the engine still shuts down and the player's
// files are still saved.
#pragma once

#include <exception>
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
// The same for broken content found in what `readFrom` holds, or in the
// value of a state that `cause` (the binding's error) was read from: when a
// content file run into that state did not run (runContentFile), what the
// player reads is that file's first error, not the gap it left; the
// Critical line holds both.
void stopOnBrokenContent(const std::string& message, const zest::Lua::State& readFrom);
void stopOnBrokenContent(const std::string& message, const std::exception& cause);

// Runs the content file `path` into `lua`; true when it ran. A file that
// does not run (missing, unreadable, empty, a syntax error, an error while
// it runs, in it or in a file it runs) is logged by the binding, with the
// file that broke, its first error's line and Lua's words, and the game
// goes on with what it left in `lua`: a reader that can do without the
// file goes without it, a level whose file stops with a run-time error after
// its tables plays (a syntax error anywhere means none of the file ran).
// Should the game later stop on something the file left out (a table read
// from `lua` that is not there), the player is told `what` followed by the
// file and its first error: "level [level_0_basic_01] cannot be entered:
// its content file levels/level_0_basic_01.lua is broken at line 24: '}'
// expected near 'x'". That error is kept for `lua` until the next file is
// run into it or the state is forgotten.
bool runContentFile(zest::Lua::State& lua, const std::string& path, const std::string& what);
// Forgets the first error kept for `lua`; called before the state goes, so
// that a later state at its place starts clean.
void forgetContentFile(const zest::Lua::State& lua);

// Logs `message` at Critical and keeps it as the reason the game stops when
// no reason is kept yet, without stopping anything itself: for a stop found
// outside the steps (the game initialisation's checks of its
// configuration). The reason kept is, as for stopOnBrokenContent, the first
// error of a content file run into `readFrom` that did not run.
void noteStopReason(const std::string& message, const zest::Lua::State& readFrom);

// Whether a step ended on broken content since the last `clearGameFailure`.
bool gameFailed();
// Called when a run begins.
void clearGameFailure();

// What the player reads when the game had to stop: why (the first reason
// kept, with the level file when a level was being played, as a paragraph of
// its own that starts with a capital), and what to do. The reason, which
// carries what the content said, shows its control bytes escaped as
// game.log does: a box shows them raw.
std::string stopNotice();

}  // namespace shell
