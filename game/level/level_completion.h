// Applies a won or skipped level to the player's game: the people it
// earned, the chapter's medallion progress, the chapter's completion with
// its hero wall unlock, the campaign's advance, the city's consumption, and
// the saving of the player list and the profile.
#pragma once

#include <string>

namespace level {

// The results of the last `completeLevel`, read by the level summary and the
// city afterwards (the level's people are `levelContext().levelMen`). Each
// completion makes them afresh.
struct CompletionResults {
    int chapterCompleted = 0;  // the chapter this call completed, else 0
    bool wallPending = false;  // that chapter's hero wall slot was locked
    int levelFoodDec = 0;      // consumption the level added
    int levelDefenceDec = 0;
    int levelCultureDec = 0;
    // The gold the city's profit roll booked (negative for a loss); 0 when
    // nothing was rolled.
    long long mapProfit = 0;
};
CompletionResults& completionResults();

// How the level ended: won, or lost and skipped from the failed window (its
// totals already rolled back), which the gameplay log tells apart.
enum class LevelOutcome { Won, Skipped };
void completeLevel(LevelOutcome outcome = LevelOutcome::Won);

// Whether completing a level at this campaign position rolls the city's
// profits: the campaign's first level (chapter 0, level 1 once advanced)
// brings none, so it has no result to show on the way back either.
bool rollsProfits(int chapter, int levelCommon);

// How much of a resource `people` new people consume with the factor `k`:
// the nearest whole number (a half goes up), at least 1; 0 without people.
int levelConsumption(double k, int people);

// A time in ms as minutes and seconds, "mm:ss" with leading zeros.
std::string minutesAndSeconds(int ms);

}  // namespace level
