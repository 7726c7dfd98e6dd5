// A started hero power carried through to its end: every field step advances
// the targets of the running hero by the frame time. Zeus swaps the colours
// of his pairs of chips in flights across the field, prometheus's fireball
// strikes the aimed cells, the shots of athena, poseidon, cyclop and
// heracles fly down from above the field onto their targets, and aphrodite
// lets coins rain. When the last target is done the power waits its end
// delay, refills the field and ends.
#pragma once

namespace field {

// One step of the running power (`heroCode`); the field step calls it while
// `heroPowerActive` is set.
void updateHeroPowers();

// The time rate of a zeus swap flight over `distance` pixels: the distance
// over the power's rate distance times its top rate, kept within the power's
// lowest and top rates (the top rate when no rate distance is set). A rate
// of 0 or less runs at real time.
float swapFlightRate(int distance);

}  // namespace field
