// The trophy book: decides when the player has earned one of the 27 trophies
// and leads each new one into the treasures hall, where its award is played
// and the trophy becomes the player's (the profile's `is_trophy`, which only
// the hall sets). Screens check a trophy when the thing it rewards happens;
// an earned trophy waits in a queue of at most ten with the delay and the
// screen (context) it is presented on. Each screen steps the queue in its
// own frames; when the delay of the first of its own awards has run out
// there, the book asks for the scene change to the hall. Awards of another
// screen keep their places meanwhile, without holding this screen's back.
// The queue is not saved.
#pragma once

#include <array>
#include <limits>

#include "shell/timers.h"
#include "shell/trophy_ids.h"

namespace frontend {
namespace TrophyBook {

constexpr int kQueueSize = 10;
constexpr int kThresholdCount = 22;

// The keys of `a25_treasures` the thresholds are read from, in their order.
extern const std::array<const char*, kThresholdCount> kThresholdKeys;

struct Book {
    // Until they are read, no threshold is reached.
    Book() { thresholds.fill(std::numeric_limits<int>::max()); }

    // The pending awards, oldest first: entry i of the four
    // arrays belongs to one award.
    std::array<shell::TrophyId, kQueueSize> pendingIds{};
    int pendingCount = 0;
    std::array<int, kQueueSize> pendingDelays{};  // ms before it is presented
    std::array<shell::TrophyContext, kQueueSize> pendingContexts{};
    // Each award's delay, started in the first frame of its screen that
    // finds it the first of that screen's awards.
    std::array<shell::CountdownTimer, kQueueSize> delayTimers{};
    // The number of the trophy being taken to the hall, -1 when none; the
    // hall's award takes it and puts -1 back.
    int current = -1;
    std::array<int, kThresholdCount> thresholds{};
};
// The one book, for the hall and for tests.
Book& book();

// Empties the queue and reads the thresholds; once, at game start. A
// missing key reads 0, which makes its trophy's condition hold at once.
void loadThresholds();
// Queues trophy `id` for `context` when the player does not own it, it is
// not queued yet, the queue has room and its condition holds now. An
// unknown id queues nothing.
void check(shell::TrophyId id, shell::TrophyContext context);
// One frame of the screen of `context`: the delay of the first of that
// screen's awards runs only in the frames of its own screen; when it has
// run out the award is presented, and it leaves the queue only when that
// worked.
void update(shell::TrophyContext context);
// Presents the first award of the screen of `context`: `current` := its id
// and the way to the hall is asked for. False when there is none or it must
// wait (a tip is shown, or one of its own screen is queued, the field is
// busy, or another scene change runs): the award stays.
bool showNext(shell::TrophyContext context);
// A click on the screen of `context` while the first of its awards waits
// out its delay: the delay is over now, and the screen's next step presents
// it. The awards of other screens keep their delays.
void hurry(shell::TrophyContext context);
bool isQueued(shell::TrophyId id);
// Whether some pending award is presented on the screen of `context`: that
// screen holds its input (or its next step) back meanwhile.
bool hasQueuedFor(shell::TrophyContext context);

}  // namespace TrophyBook
}  // namespace frontend
