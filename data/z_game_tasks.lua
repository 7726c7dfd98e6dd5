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
    -- The first chapter's sprint: on its short clock, a player who links a
    -- good chain of plain chips every two seconds reaches the score on most
    -- tries, one who plays slower or spends chains on short ones misses it.
    level_0_reserve_01 = {
        { type = 13, num = 2000, prize = { 5, 4 } },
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
-- 1); what the city makes without any building is with the city scene
-- (z_game_city.lua).
m_common.res_food_dec_k = 0.5
m_common.res_defence_dec_k = 0.3
m_common.res_culture_dec_k = 0.2

-- Where the task slots stand, in the top of the strip right of the field
-- (the timer's tube stands under them): hidden off the right edge, shown
-- with their icon and bar in view, and opened far enough for the prize and
-- the description. The slots are 76 px high, 80 px apart.
-- The prize flies from the slot's position plus dpos_task_slot_coins.
for slot = 1, 4 do
    local y = 42 + (slot - 1) * 80
    g_interface["pos_task_slot_hide_" .. slot] = { 1040, y }
    g_interface["pos_task_slot_show_" .. slot] = { 952, y }
    g_interface["pos_task_slot_open_" .. slot] = { 724, y }
end
g_interface.dpos_task_slot_coins = { 60, 20 }
g_interface.dpos_task_complete_effect = { 45, 0 }

-- The texts of the tasks: one wording per task for the tasks panel
-- ("_desc" keys) and the start card ("_desc2" keys) alike. "%1%" is the
-- number. A counted text takes its word form by the count (the shell's
-- rule): "_1" for one thing, and the plain key, or "_2" for two to four and
-- "_3" from five where the words differ.
texts = texts or {}
texts.g_int_task_desc = {
    task_med_all_desc = "Find the medallion part",
    task_prize_score_num = "+%1%",
    task_prize_gold_num = "+%1%",
    task_prize_time_num = "+%1% s",
    task_prize_coin_num_1 = "%1% coin",
    task_prize_coin_num_2 = "%1% coins",
    task_prize_coin_num_3 = "%1% coins",
    task_prize_man_num_1 = "%1% person",
    task_prize_man_num_2 = "%1% people",
    task_prize_man_num_3 = "%1% people",
}
-- { every one on the field, one, more than one }
local wordings = {
    tile = { "Break every tile", "Break %1% tile", "Break %1% tiles" },
    gem = { "Collect every gem", "Collect %1% gem", "Collect %1% gems" },
    monolith = { "Break every monolith", "Break %1% monolith", "Break %1% monoliths" },
    chest = { "Open every chest", "Open %1% chest", "Open %1% chests" },
    phoenix = { "Catch every phoenix feather", "Catch %1% phoenix feather",
        "Catch %1% phoenix feathers" },
    coin = { nil, "Collect %1% coin", "Collect %1% coins" },
    stone = { "Drop every stone", "Drop %1% stone", "Drop %1% stones" },
    bomb = { "Fire every bomb and lightning", "Fire %1% bomb or lightning",
        "Fire %1% bombs or lightnings" },
    combo = { "Use every combo element", "Use %1% combo element", "Use %1% combo elements" },
    score = { nil, "Score %1% point", "Score %1% points" },
    gold = { nil, "Earn %1% gold", "Earn %1% gold" },
}
-- The chips by their skin, as the field draws them.
local colours = { "red", "orange", "yellow", "green", "cyan", "blue", "violet", "pink", "pearl",
    "brown", "lime", "teal", "dark red", "navy", "olive", "gold" }
for c = 1, 16 do
    wordings["chip_" .. c] = { nil, "Collect %1% " .. colours[c] .. " chip",
        "Collect %1% " .. colours[c] .. " chips" }
end
local d = texts.g_int_task_desc
for kind, w in pairs(wordings) do
    for _, card in ipairs({ "", "2" }) do
        if w[1] then d["task_" .. kind .. "_all_desc" .. card] = w[1] end
        d["task_" .. kind .. "_num_desc" .. card .. "_1"] = w[2]
        d["task_" .. kind .. "_num_desc" .. card] = w[3]
    end
end
-- The heroes as a sentence names them, in hero order (the first, index 0,
-- at entry 1): the tasks below and the medallions' titles
-- (z_game_campaign.lua) say them so.
texts.hero_names = texts.hero_names or {}
texts.hero_names.in_text = { "Zeus", "Prometheus", "Athena", "Poseidon", "the Cyclops",
    "Heracles", "Odysseus", "Aphrodite" }
-- A hero's task has no plain text: its three forms.
local heroes = texts.hero_names.in_text
for h = 1, 8 do
    for _, card in ipairs({ "", "2" }) do
        local key = "task_hero_" .. h .. "_num_desc" .. card
        d[key .. "_1"] = "Call " .. heroes[h] .. " once"
        d[key .. "_2"] = "Call " .. heroes[h] .. " %1% times"
        d[key .. "_3"] = "Call " .. heroes[h] .. " %1% times"
    end
end
