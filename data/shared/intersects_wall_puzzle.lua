-- Hero wall: the puzzle tube's help, its charging bar and, once charged, its
-- button (centred at 901, 560, 200x44), at the tube's place in view.
a21_wall.puzzle_help = {
    nr = 1, nc = 0, np = 0, sx = 901, sy = 560,
    rect = { {801, 538, 200, 44} },
}
