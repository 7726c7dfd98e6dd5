-- The tasks of the levels, what a won level pays into the city, and the
-- texts of the tasks panel. Run at the end of z_game.lua.

-- levels_task[level] = { { type, num, param, optional, prize = { kind, amount } }, ... }
-- type: 0 medallion, 1 tiles, 2 gems, 3 monoliths, 5 chests, 6 phoenixes,
-- 7 coins, 8 chips of colour `param`, 9 stones, 10 uses of hero `param`,
-- 11 bombs and lightnings fired, 12 combo elements, 13 score, 14 gold.
-- num 0 means every one the field holds (100 for score and gold).
-- prize kind: 0 score, 1 gold, 2 phoenixes, 3 time (ms), 4 coins dropped on
-- the field, 5 people (a score of 1000 outside basic levels).
-- The medallion level gets its one task by its mode; the bonus level has
-- none and is won when its time runs out.
levels_task = {
    level_0_basic_01 = {
        { type = 13, num = 300, prize = { 1, 50 } },
    },
    -- A score task stands for "every tile" (type 1, num 0): the monolith
    -- at (11, 7) lies on a tiled cell, and nothing breaks monoliths yet, so
    -- that tile could never be broken.
    level_0_basic_02 = {
        { type = 13, num = 600, prize = { 0, 500 } },
        { type = 9, num = 3, optional = true, prize = { 3, 10000 } },
    },
    level_0_basic_03 = {
        { type = 8, num = 12, param = 0, prize = { 4, 6 } },
    },
    level_0_basic_04 = {
        { type = 13, num = 1500, prize = { 2, 1 } },
        -- Chests and combo elements stay optional: the field does not hand
        -- them out yet.
        { type = 5, num = 1, optional = true, prize = { 1, 100 } },
        { type = 12, num = 2, optional = true, prize = { 5, 3 } },
    },
    -- Far more score than its short clock allows when played slowly.
    level_0_reserve_01 = {
        { type = 13, num = 5000, prize = { 5, 4 } },
    },
}

-- The people a won basic or medallion level brings to the city.
levels_man = {
    level_0_basic_01 = 2,
    level_0_basic_02 = 2,
    level_0_basic_03 = 3,
    level_0_basic_04 = 3,
    level_0_med_01 = 5,
}

-- What each new person adds to the city's consumption (rounded, at least
-- 1), and the people the city keeps at work without any building.
m_common.res_food_dec_k = 0.5
m_common.res_defence_dec_k = 0.3
m_common.res_culture_dec_k = 0.2
m_common.init_man_work = 5

-- The game a completed chapter opens on the hero wall, by chapter:
-- 1 the picture puzzle, 2 the hidden-object game.
a21_wall = a21_wall or {}
a21_wall.heroes_minigames = { 2, 1, 2, 1, 2, 1, 2, 1 }

-- Where the task slots stand, right of the field: hidden off the right edge,
-- shown with their icon and bar in view, and opened far enough for the
-- prize and the description.
-- The prize flies from the slot's position plus dpos_task_slot_coins.
for slot = 1, 4 do
    local y = 150 + (slot - 1) * 100
    g_interface["pos_task_slot_hide_" .. slot] = { 1040, y }
    g_interface["pos_task_slot_show_" .. slot] = { 952, y }
    g_interface["pos_task_slot_open_" .. slot] = { 724, y }
end
g_interface.dpos_task_slot_coins = { 60, 20 }
g_interface.dpos_task_complete_effect = { 45, 0 }

-- The texts of the tasks panel; "%1%" is the number. Counted texts come in
-- three forms: "_1" for one, "_2" for two to four, "_3" from five.
texts = texts or {}
texts.g_int_task_desc = {
    task_med_all_desc = "Find the medallion part",
    task_tile_all_desc = "Break every tile",
    task_tile_num_desc = "Break %1% tiles",
    task_gem_all_desc = "Collect every gem",
    task_gem_num_desc = "Collect %1% gems",
    task_monolith_all_desc = "Break every monolith",
    task_monolith_num_desc = "Break %1% monoliths",
    task_chest_all_desc = "Collect every chest",
    task_chest_num_desc = "Collect %1% chests",
    task_phoenix_all_desc = "Collect every phoenix feather",
    task_phoenix_num_desc = "Collect %1% phoenix feathers",
    task_coin_num_desc = "Collect %1% coins",
    task_stone_all_desc = "Drop every stone",
    task_stone_num_desc = "Drop %1% stones",
    task_bomb_all_desc = "Fire every bomb and lightning",
    task_bomb_num_desc = "Fire %1% bombs or lightnings",
    task_combo_all_desc = "Use every combo element",
    task_combo_num_desc = "Use %1% combo elements",
    task_score_num_desc = "Score %1% points",
    task_gold_num_desc = "Earn %1% gold",
    task_prize_score_num = "+%1%",
    task_prize_gold_num = "+%1%",
    task_prize_time_num = "+%1% s",
    task_prize_coin_num_1 = "%1% coins",
    task_prize_coin_num_2 = "%1% coins!",
    task_prize_man_num_1 = "%1% person",
    task_prize_man_num_2 = "%1% people",
    task_prize_man_num_3 = "%1% people",
}
local colours = { "red", "green", "blue", "yellow", "purple", "orange", "white", "pink",
    "cyan", "brown", "grey", "lime", "navy", "olive", "teal", "gold" }
for c = 1, 16 do
    texts.g_int_task_desc["task_chip_" .. c .. "_num_desc"] = "Collect %1% " .. colours[c] .. " chips"
end
local heroes = { "Zeus", "Prometheus", "Athena", "Poseidon", "the Cyclop", "Heracles",
    "Odysseus", "Aphrodite" }
for h = 1, 8 do
    local d = texts.g_int_task_desc
    d["task_hero_" .. h .. "_num_desc_1"] = "Call " .. heroes[h] .. " once"
    d["task_hero_" .. h .. "_num_desc_2"] = "Call " .. heroes[h] .. " %1% times"
    d["task_hero_" .. h .. "_num_desc_3"] = "Call " .. heroes[h] .. " %1% times"
end
