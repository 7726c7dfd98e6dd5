-- The level summary's tables and texts: where its rows sit and when each
-- value appears, the hint range of each level, the puzzle levels' slot
-- machine prizes, the rank names and the summary's own texts. Run at the
-- end of z_game.lua.

-- Positions are in the window's own coordinates (its middle is 0, 0); each
-- `stimer_*` is the delay in ms, from the end of the window's appear, after
-- which that value shows. A row's labels sit at the left, its name (the
-- score, rank, time or chest count) ends at x = 90 and its gold starts at
-- x = 130.
-- rows: { icon key, label key, y }; the last row is the hint's, with a spot
-- only.
local function layout(rows)
    local t = { spot_pos = {} }
    for i, row in ipairs(rows) do
        t.spot_pos[i] = { 0, row[3] }
        if row[1] then
            t["icon_" .. row[1] .. "_pos"] = { -255, row[3] }
            t[row[2] .. "_text_pos"] = { -222, row[3] }
        end
    end
    return t
end

local normal = layout({ { "gold", "gold", -170 }, { "score", "score", -115 },
    { "rank", "rank", -60 }, { "time_remain", "timeremain", -5 },
    { "levelresult_gold", "levelresult", 60 }, { nil, nil, 130 } })
normal.gold_num_pos = { 130, -170 }
normal.score_num_pos = { 130, -115 }
normal.score_name_pos = { 90, -115 }
normal.rank_num_pos = { 130, -60 }
normal.rank_name_pos = { 90, -60 }
normal.timeremain_num_pos = { 130, -5 }
normal.timeremain_name_pos = { 90, -5 }
normal.levelresult_gold_pos = { 130, 60 }
normal.stimer_gold_num = 300
normal.stimer_score_name = 600
normal.stimer_score_num = 800
normal.stimer_rank_name = 1100
normal.stimer_rank_num = 1300
normal.stimer_timeremain_name = 1600
normal.stimer_timeremain_num = 1800
normal.stimer_levelresult_gold = 2300
normal.stimer_hint = 2700

local bonus = layout({ { "gold", "gold", -150 }, { "score", "score", -85 },
    { "chest", "chest", -20 }, { "levelresult_gold", "levelresult", 50 }, { nil, nil, 130 } })
bonus.gold_num_pos = { 130, -150 }
bonus.score_num_pos = { 130, -85 }
bonus.score_name_pos = { 90, -85 }
bonus.chest_num_pos = { 130, -20 }
bonus.chest_name_pos = { 90, -20 }
bonus.levelresult_gold_pos = { 130, 50 }
bonus.stimer_gold_num = 300
bonus.stimer_score_name = 600
bonus.stimer_score_num = 800
bonus.stimer_chest_name = 1100
bonus.stimer_chest_num = 1300
bonus.stimer_levelresult_gold = 1800
bonus.stimer_hint = 2200

a7_levelsummary = { normal = normal, bonus = bonus, hint_pos = { 0, 130 } }

-- The hints a level's summary picks from: { first, last + 1 }. Each hint
-- speaks of the kind of level it closes (the hints below): a level with
-- heroes, a ranked level with a clock, any level with a score, a bonus
-- level with its chests. A puzzle level's summary is its slot machine,
-- which shows no hint; its range names the puzzle's own.
levels_hints = {
    level_0_basic_01 = { 1, 6 },
    level_0_basic_02 = { 1, 6 },
    level_0_basic_03 = { 7, 8 },
    level_0_basic_04 = { 1, 6 },
    level_0_reserve_01 = { 1, 6 },
    level_0_med_01 = { 2, 6 },
    level_extra_bonus_chapter0_01 = { 4, 7 },
}

-- What a puzzle level's slot machine pays: people and gold.
levels_puzzleprizes = {
    level_0_basic_03 = { man = 6, gold = 120 },
}

texts = texts or {}
texts.common = texts.common or {}
texts.common.rank_hero = "Hero"
texts.common.rank_expert = "Expert"
texts.common.rank_master = "Master"
texts.a7_hints = texts.a7_hints or {}
local hints = {
    "Charge your heroes and use their powers.", -- a level with heroes
    "A higher rank pays more gold.",             -- a ranked level
    "Finish early: time left turns into gold.",  -- a ranked level
    "Long chains bring more gold.",              -- a level with a score
    "Plan a chain before you draw it.",          -- any level
    "Chests hold gold for the quick.",           -- a bonus level
    "Every puzzle move counts: look twice.",     -- a puzzle level
}
for i, hint in ipairs(hints) do texts.a7_hints["hint_" .. i] = hint end
texts.a7_levelsummary = texts.a7_levelsummary or {}
texts.a7_levelsummary.puzzle_prize_man_1 = "+%1% settler"
texts.a7_levelsummary.puzzle_prize_man = "+%1% settlers"
texts.a7_levelsummary.puzzle_prize_gold = "+%1% gold"
