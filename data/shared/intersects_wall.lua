-- Hero wall (window 21): a slot of the hero tube, drawn around its middle;
-- the tube moves it to each slot's place (a21_wall.slot_pos). The centre
-- picture, where the selected slot's popup answers.
a21_wall = {
    hero_slot = {
        nr = 1, nc = 0, np = 0, sx = 0, sy = 0,
        rect = { {-50, -62, 100, 124} },
    },
    game_area = {
        nr = 1, nc = 0, np = 0, sx = 389, sy = 396,
        rect = { {26, 86, 726, 620} },
    },
}
