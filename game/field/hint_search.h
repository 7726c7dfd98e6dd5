// Finds every chain the player could make: a flood fill over same-coloured
// neighbours from each colour chip or trigger. Shows one as a hint after the
// idle time, tells the field when no move is left, and leaves the groups for
// the combo element and the bonus collapse.
#pragma once

namespace field {

enum HintMode : int {
    HintShow = 0,     // search and show one chain
    HintRecount = 1,  // search only; no chain raises the no-moves state
};

// Runs the search. The groups land in GameField::hintChains, their number in
// hintCount; a show sets shownHint and hintShown.
void findHint(int mode);

// The hint timer of the chain input: adds the frame time to the idle time and,
// with no chain held and nothing moving, shows a hint once the level's hint
// time has passed, and steps a hint on show.
void stepHintTimer(int frameMs);

}  // namespace field
