-- Chapters 1 to 7 of the demo campaign. Each chapter has two basic levels, a
-- reserve level and its medallion level; the extra levels after them draw a
-- bonus level or one of those again. Every level of these chapters is made
-- from a chapter 0 level: it takes a copy of that level's entry in every
-- per-level table (levels_mode, levels_timer, levels_task, ...) under its
-- own name, then its own scene, people, tasks and medallion. Its field is
-- its own file in dir_leveldata. Run last by z_game.lua, once every
-- per-level table is filled.
--
-- The people of the levels raise the town status one step a chapter, ahead
-- of the chapter's buildings: a chapter's build message needs one of the
-- buildings its status opens, and the message hands out the medallion
-- level that ends the chapter and opens the next hero's slot on the wall.

-- The five scenes the chapters' levels stand on, in turn; the bonus scene
-- is the extra bonus level's.
local scenes = { "g_back_atlant", "g_back_coast", "g_back_pompeii", "g_back_poseidon", "g_back_ship" }
-- The hero whose medallion a chapter's medallion level plays: the hero of
-- the wall's slot that the chapter opens.
local heroes = { "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite", "player" }

local function copy(v)
    if type(v) ~= "table" then return v end
    local t = {}
    for k, x in pairs(v) do t[k] = copy(x) end
    return t
end

-- A level's own message belongs to that level alone.
local notCopied = { levels_custom_msg = true, levels_build_msg = true }

-- `name` takes a copy of every per-level entry of `template`.
local function levelLike(name, template)
    for key, tbl in pairs(_G) do
        if type(key) == "string" and key:sub(1, 7) == "levels_" and not notCopied[key]
            and type(tbl) == "table" and tbl[template] ~= nil then
            tbl[name] = copy(tbl[template])
        end
    end
end

local function numbered(chapter, kind)
    return "level_" .. chapter .. "_" .. kind .. "_01"
end

for c = 1, 7 do
    local chapter = g_interface["chapter_" .. c]
    chapter.med_parts = 1
    chapter.basic_levels = 2
    chapter.reserve_levels = 1

    local names = {
        basic_1 = "level_" .. c .. "_basic_01",
        basic_2 = "level_" .. c .. "_basic_02",
        reserve = numbered(c, "reserve"),
        med = numbered(c, "med"),
    }
    levelLike(names.basic_1, "level_0_basic_01")
    -- Chapter 1's second level is a puzzle, the second one a player meets
    -- after chapter 0's: the words at its start tell of its turns and of a
    -- puzzle lost.
    levelLike(names.basic_2, c == 1 and "level_0_basic_03" or "level_0_basic_02")
    levelLike(names.reserve, "level_0_reserve_01")
    levelLike(names.med, "level_0_med_01")

    -- Each level on its own scene, the chapters going round the five.
    local order = { names.basic_1, names.basic_2, names.reserve, names.med }
    for i, name in ipairs(order) do
        levels_back[name] = { name = scenes[(c + i - 2) % #scenes + 1], scenario = 1 }
        levels_startxy[name] = { 107, 48 }
    end

    -- More people the further the campaign goes: each chapter's first
    -- level reaches the status its buildings need.
    local people = 5 + 5 * c
    levels_man[names.basic_1] = people
    levels_man[names.basic_2] = people
    levels_man[names.med] = people

    -- Short score tasks; the first level pays a phoenix, which the single
    -- buildings of the last chapters cost.
    levels_task[names.basic_1] = { { type = 13, num = 300 + 50 * c, prize = { 2, 1 } } }
    -- Chapter 2's first level lasts past the six chains after which the
    -- mentor tells of the hourglass it brings, even for a player of long
    -- chains.
    if c == 2 then levels_task[names.basic_1][1].num = 1500 end
    levels_task[names.basic_2] = {
        { type = 13, num = 400 + 50 * c, prize = { 1, 100 } },
        { type = 9, num = 3, optional = true, prize = { 3, 10000 } },
    }
    if c == 1 then
        levels_task[names.basic_2] = { { type = 8, num = 15, param = 1, prize = { 4, 6 } } }
        levels_timer[names.basic_2] = { ttime = 14 }
    end
    levels_task[names.reserve] = { { type = 13, num = 500 + 50 * c, prize = { 1, 150 } } }
    levels_timer[names.reserve] = { ttime = 120, rank_expert_per = 55, rank_master_per = 25,
        rank_prize_gold = { 150, 100, 50 } }

    -- The first level brings the word on the hero whose medallion the
    -- chapter before won (prometheus's, chapter 0's, in chapter 1): that
    -- hero stands in the third slot, prometheus in the second and odysseus,
    -- or zeus when odysseus is the hero won, in the first, as the words on
    -- a full bar ask. The level deals every colour its heroes collect, and
    -- a chip colour more from chapter 3 on.
    local won = c > 1 and heroes[c - 1] or nil
    local first = won == "odysseus" and "zeus" or "odysseus"
    levels_hero[names.basic_1] = { hero_1 = first, hero_2 = "prometheus", hero_3 = won }
    local skins = c >= 3 and { 0, 1, 2, 3 } or { 0, 1, 2 }
    for _, h in ipairs({ first, "prometheus", won }) do
        local chip, dealt = g_heroes[h].chip, false
        for _, s in ipairs(skins) do dealt = dealt or s == chip end
        if not dealt then skins[#skins + 1] = chip end
    end
    levels_chips[names.basic_1] = { num = #skins, skin = skins }
    -- Poseidon breaks stones: his level keeps bringing them.
    if won == "poseidon" then levels_ver[names.basic_1].kamen = { 1, 2, 10, 11, 3 } end
    -- The hourglass comes first in chapter 2's first level, where the
    -- mentor tells of it once six chains are made (its field holds one from
    -- the start); from there on the first level of a chapter brings one now
    -- and then.
    if c >= 2 then levels_ver[names.basic_1].bon_time = { 1, 1, 6, 9, 5 } end

    -- The medallion level places the one part of the chapter hero's
    -- medallion, so its finale shows it whole.
    local hero = heroes[c]
    levels_med[names.med] = { name = hero, num = 0 }
    g_interface["med_" .. hero].num_parts = 1
    texts.g_med["title_" .. hero] = texts.g_med["title_" .. hero]
        or ("The Medallion of " .. texts.hero_names.in_text[c + 2])
end

-- The extra bonus level of the chapters after the first.
levelLike("level_extra_bonus_01", "level_extra_bonus_chapter0_01")
levels_back.level_extra_bonus_01 = { name = "g_back_bonus", scenario = 1 }
