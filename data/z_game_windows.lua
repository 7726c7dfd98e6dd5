-- The level windows' tables and texts: the start card's task rows, and the
-- texts of the start card, the failed window and the card's task lines (the
-- failed window's dead skip colour is the hero wall's, in z_game_wall.lua).
-- Run at the end of z_game.lua.

-- The start card's four task rows, positions relative to the card's middle:
-- row i at index i. The prize number sits `prize_num_dposy` lower than its
-- row when the prize has an icon.
local function rows(x)
    return { { x, -95 }, { x, -55 }, { x, -15 }, { x, 25 } }
end
a35_levelstart = {
    normal_task_icon_pos = rows(-250),
    normal_task_desc_pos = rows(-222),
    normal_prize_icon_pos = rows(62),
    normal_prize_num_pos = rows(160),
    normal_prize_desc_pos = rows(168),
    puzzle_task_icon_pos = rows(-250),
    puzzle_task_desc_pos = rows(-222),
    puzzle_prize_icon_pos = rows(62),
    puzzle_prize_num_pos = rows(160),
    puzzle_prize_desc_pos = rows(168),
    prize_num_dposy = 0,
}

texts = texts or {}
texts.a35_levelstart = {
    level = "Chapter %1%, level %2%",
    prize_desc_score_1 = "point",
    prize_desc_score_2 = "points",
    prize_desc_score_3 = "points",
    prize_desc_gold_1 = "gold",
    prize_desc_gold_2 = "gold",
    prize_desc_gold_3 = "gold",
    prize_desc_time_1 = "second",
    prize_desc_time_2 = "seconds",
    prize_desc_time_3 = "seconds",
    prize_desc_coin_1 = "coin",
    prize_desc_coin_2 = "coins",
    prize_desc_coin_3 = "coins",
    prize_desc_man_1 = "settler",
    prize_desc_man_2 = "settlers",
    prize_desc_man_3 = "settlers",
}
texts.a36_levelfailed = {
    normal_skip_text = "Skips left: %1%",
}

-- The start card's task lines share the tasks panel's wording
-- (z_game_tasks.lua, the "_desc2" keys).
