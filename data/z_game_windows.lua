-- The level windows' tables and texts: the start card's task rows, the
-- failed window's dead skip colour, and the texts of the start card, the
-- failed window and the card's task lines. Run at the end of z_game.lua.

-- The start card's four task rows, positions relative to the card's middle:
-- row i at index i. The prize number sits `prize_num_dposy` lower than its
-- row when the prize has an icon.
local function rows(x)
    return { { x, -95 }, { x, -55 }, { x, -15 }, { x, 25 } }
end
a35_levelstart = {
    normal_task_icon_pos = rows(-250),
    normal_task_desc_pos = rows(-215),
    normal_prize_icon_pos = rows(95),
    normal_prize_num_pos = rows(147),
    normal_prize_desc_pos = rows(155),
    puzzle_task_icon_pos = rows(-250),
    puzzle_task_desc_pos = rows(-215),
    puzzle_prize_icon_pos = rows(95),
    puzzle_prize_num_pos = rows(147),
    puzzle_prize_desc_pos = rows(155),
    prize_num_dposy = 0,
}

-- The colour {A, R, G, B} of a button that cannot be used.
a21_wall = a21_wall or {}
a21_wall.color_set_no_active = { 160, 110, 110, 110 }

texts = texts or {}
texts.a35_levelstart = {
    level = "Chapter %1%, level %2%",
    prize_desc_score_1 = "points",
    prize_desc_gold_1 = "gold",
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

-- The start card's task lines ("%1%" the number the task asks for).
texts.g_int_task_desc = texts.g_int_task_desc or {}
local task = texts.g_int_task_desc
task.task_tile_all_desc2 = "Break every tile"
task.task_tile_num_desc2 = "Break %1% tiles"
task.task_gem_all_desc2 = "Collect every gem"
task.task_gem_num_desc2 = "Collect %1% gems"
task.task_monolith_all_desc2 = "Free every monolith"
task.task_monolith_num_desc2 = "Free %1% monoliths"
task.task_chest_all_desc2 = "Open every chest"
task.task_chest_num_desc2 = "Open %1% chests"
task.task_phoenix_all_desc2 = "Catch every phoenix"
task.task_phoenix_num_desc2 = "Catch %1% phoenixes"
task.task_coin_num_desc2 = "Collect %1% coins"
local chips = { "red", "green", "blue", "yellow", "purple", "white", "orange" }
for i, colour in ipairs(chips) do
    task["task_chip_" .. i .. "_num_desc2"] = "Collect %1% " .. colour .. " chips"
end
task.task_stone_all_desc2 = "Break every stone"
task.task_stone_num_desc2 = "Break %1% stones"
local heroes = { "Zeus", "Prometheus", "Athena", "Poseidon", "Cyclop", "Heracles", "Odysseus",
                 "Aphrodite" }
for i, hero in ipairs(heroes) do
    task["task_hero_" .. i .. "_num_desc2_1"] = "Call " .. hero .. " once"
    task["task_hero_" .. i .. "_num_desc2_2"] = "Call " .. hero .. " %1% times"
    task["task_hero_" .. i .. "_num_desc2_3"] = "Call " .. hero .. " %1% times"
end
task.task_bomb_all_desc2 = "Set off every bomb"
task.task_bomb_num_desc2 = "Set off %1% bombs"
task.task_combo_all_desc2 = "Make a combo"
task.task_combo_num_desc2 = "Make a combo of %1%"
task.task_score_num_desc2 = "Score %1% points"
task.task_gold_num_desc2 = "Gather %1% gold"
