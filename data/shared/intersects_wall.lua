-- Hero wall (window 21): a slot of the hero tube, drawn around its middle;
-- the tube moves it to each slot's place (a21_wall.slot_pos). The centre
-- picture, where a locked slot's popup answers.
a21_wall = {
    hero_slot = {
        nr = 1, nc = 0, np = 0, sx = 0, sy = 0,
        rect = { {-50, -62, 100, 124} },
    },
    game_area = {
        nr = 1, nc = 0, np = 0, sx = 389, sy = 396,
        rect = { {26, 86, 726, 620} },
    },
    -- The plate of the play button (a21_wall.play_button_pos), where the
    -- popup of a slot that offers a game answers.
    play_area = {
        nr = 1, nc = 0, np = 0, sx = 389, sy = 396,
        rect = { {239, 336, 300, 120} },
    },
}

-- The hidden-object game, drawn where its nodes stand on the screen (the
-- places of wall_ispy_nodes.lua): one area per hidden object
-- ("w_hidden_<hero>_<n>") and per part ("w_part_<hero>_<o>_<p>", an upright
-- strip of its 80x80 object with a few pixels to spare), the tube's four
-- slots and its hint button.
do
    local function box(x, y, w, h)
        return { nr = 1, nc = 0, np = 0, sx = x, sy = y, rect = { { x - w / 2, y - h / 2, w, h } } }
    end
    local hero = "prometheus"
    local hidden = { { 170, 330, 170, 230 }, { 600, 250, 200, 200 }, { 400, 300, 110, 320 },
        { 640, 560, 90, 180 } }
    for n, h in ipairs(hidden) do
        a21_wall["w_hidden_" .. hero .. "_" .. n] = box(h[1], h[2], h[3], h[4])
    end
    local parts = {
        { { 300, 160 }, { 300, 600 } },
        { { 150, 560 }, { 170, 380 }, { 560, 420 } },
        { { 60, 150 }, { 720, 430 }, { 600, 300 }, { 300, 400 } },
        { { 480, 600 }, { 490, 420 }, { 60, 400 }, { 400, 230 }, { 400, 360 } },
    }
    for o, list in ipairs(parts) do
        for p, at in ipairs(list) do
            a21_wall["w_part_" .. hero .. "_" .. o .. "_" .. p] = box(at[1], at[2], 80 / #list + 8, 88)
        end
    end
    for s = 1, 4 do
        a21_wall["tube_ispy_slot_" .. s] = box(901, 30 + 120 * s, 210, 110)
    end
    a21_wall.tube_ispy_help = box(901, 628, 200, 44)
end
