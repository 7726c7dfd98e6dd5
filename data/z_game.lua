-- The game configuration of the demo content pack. Each table is read by the
-- part of the game named beside it.

-- Debug switches (read once at start-up).
debug = {
    is_gamelog = false,
    is_bonus_level_collapse = false,
    is_collapse_coins = false,
    is_mapresult = true,
    is_newman_window = false,
    is_cheats = false,
}

-- Start values of a new game and the houses of the city.
m_common = {
    init_score = 0,
    init_lives = 3,
    init_gold = 500,
    init_phoenix = 1,
    init_man_total = 20,
    init_food_dec = 1,
    init_defence_dec = 1,
    init_culture_dec = 1,
    init_skips = 3,
    num_houses = 12,
    init_houses = { true, true, true, false, false, false, false, false, false, false, false, false },
    -- A map message posted with a pause waits this long (ms) before its
    -- bubble pops up.
    msg_pause_add = 1500,
}

-- The castle: how many upgrades it has.
m_castle = {
    max_upgrades = 10,
}

-- Word forms of counted texts: the "_num_desc_2" form for counts 2 to 4, the
-- "_num_desc_3" form from 5 upwards ("_num_desc_1" is for a count of 1).
texts_format = {
    nums_rule_1 = { 2, 4 },
    nums_rule_2 = { 5 },
}

-- The chapters: the people a town needs for its two status steps; chapter
-- 0's medallion parts, basic and reserve levels, and the three buildings
-- offered in the shop at the start of a campaign. Chapters 1 to 7 get their
-- levels, and the sizes that count them, from z_game_campaign.lua. The
-- player sees the chapters counted from 1: chapter_0 is the first.
g_interface = {
    -- Field: chips flash every 4..8 s; the tip tiles wave every 6 s.
    effect_chip_flash_time = { 4000, 8000 },
    tip_tile_wavepause = { 6000 },
    -- How many extra bonus levels there are to draw from.
    max_extra_bonus_levels = 1,
    max_extra_bonus_levels_chapter_0 = 1,
    chapter_0 = { med_parts = 1, basic_levels = 4,  reserve_levels = 1, town_status_man = { 20, 40 },
                  build_open = { 0, 2, 6 } },
    chapter_1 = { town_status_man = { 40, 70 } },
    chapter_2 = { town_status_man = { 70, 110 } },
    chapter_3 = { town_status_man = { 110, 160 } },
    chapter_4 = { town_status_man = { 160, 220 } },
    chapter_5 = { town_status_man = { 220, 290 } },
    chapter_6 = { town_status_man = { 290, 370 } },
    chapter_7 = { town_status_man = { 370, 460 } },
}

-- Help pages unlocked for a new player: the first of each tab (the tabs
-- are in z_game_help.lua).
a44_gamehelp = {
    open_pages = { "mode_normal", "el_coin", "hero_odysseus" },
}

-- The levels: play mode, background and music, where each field sits on the
-- screen, which chip colours it plays with and what its refills produce.
-- Every table is indexed by the level name; the level files are in
-- dir_leveldata.
--
-- levels_ver[level][key] = { segments, cap, low, high, weight, ... }: per
-- segment the slot keeps `weight` for low .. high - 1 refill passes, and the
-- kind stops spawning while `cap` of it stand on the field. "cernaya_fishka"
-- and "pero" carry a fourth value per segment: tries per spawn, with `weight`
-- the chance in percent of each try. "bon_global" stands for all five line
-- bonuses at once.

levels_startxy = {
    level_0_basic_01 = { 107, 48 },
    level_0_basic_02 = { 107, 48 },
    level_0_basic_04 = { 107, 48 },
    level_0_basic_03 = { 107, 48 },
    level_0_reserve_01 = { 107, 48 },
    level_0_med_01 = { 107, 48 },
    level_extra_bonus_chapter0_01 = { 107, 48 },
}

-- Idle time in milliseconds before the field shows a hint.
levels_hints_time = {
    level_0_basic_01 = 5000,
    level_0_basic_02 = 7000,
    level_0_basic_04 = 9000,
    level_0_basic_03 = 6000,
    level_0_reserve_01 = 6000,
    level_0_med_01 = 6000,
    level_extra_bonus_chapter0_01 = 4000,
}

-- Play mode and background of each level.
levels_mode = {
    level_0_basic_01 = { name = "normal" },
    level_0_basic_02 = { name = "normal" },
    level_0_basic_04 = { name = "normal" },
    level_0_basic_03 = { name = "puzzle" },
    level_0_reserve_01 = { name = "normal" },
    level_0_med_01 = { name = "med" },
    level_extra_bonus_chapter0_01 = { name = "bonus" },
}
levels_back = {
    level_0_basic_01 = { name = "g_back_meadow", scenario = 1 },
    level_0_basic_02 = { name = "g_back_cave", scenario = 1 },
    level_0_basic_04 = { name = "g_back_lab", scenario = 1 },
    level_0_basic_03 = { name = "g_back_zeus_night", scenario = 1 },
    level_0_reserve_01 = { name = "g_back_meadow", scenario = 2 },
    level_0_med_01 = { name = "g_back_cave", scenario = 1 },
    level_extra_bonus_chapter0_01 = { name = "g_back_sea_boats", scenario = 1 },
}
-- The music each level plays.
levels_music = {
    level_0_basic_01 = { name = "music_level" },
    level_0_basic_02 = { name = "music_level" },
    level_0_basic_04 = { name = "music_level" },
    level_0_basic_03 = { name = "music_level" },
    level_0_reserve_01 = { name = "music_level" },
    level_0_med_01 = { name = "music_level" },
    level_extra_bonus_chapter0_01 = { name = "music_level" },
}

levels_chips = {
    -- three colours, the gentlest start
    level_0_basic_01 = { num = 3, skin = { 0, 1, 2 } },
    -- five colours in other pictures
    level_0_basic_02 = { num = 5, skin = { 3, 4, 5, 6, 7 } },
    -- the full seven
    level_0_basic_04 = { num = 7, skin = { 0, 2, 4, 6, 8, 10, 12 } },
    -- four colours each
    level_0_basic_03 = { num = 4, skin = { 0, 1, 2, 3 } },
    level_0_reserve_01 = { num = 4, skin = { 4, 5, 6, 7 } },
    level_0_med_01 = { num = 5, skin = { 0, 2, 4, 6, 8 } },
    level_extra_bonus_chapter0_01 = { num = 4, skin = { 1, 3, 5, 7 } },
}

levels_ver = {
    -- Colours by default and a few coins.
    level_0_basic_01 = {
        moneta = { 1, 3, 4, 6, 6 },
    },

    -- Colour 0 thins out in every other stretch, line bonuses all alike, bombs
    -- every other stretch, feathers on a third of the tries.
    level_0_basic_02 = {
        el_0 = { 2, 100, 10, 15, 100, 5, 8, 40 },
        bon_global = { 1, 2, 6, 10, 5 },
        bomba = { 2, 1, 5, 8, 0, 3, 5, 10 },
        kamen = { 1, 2, 10, 11, 3 },
        pero = { 1, 2, 1, 2, 30, 2 },
    },

    -- Every special in small doses but the hourglass, which the campaign
    -- brings first in chapter 2's first level, where the mentor tells of
    -- it; black chips creeping in late.
    level_0_basic_04 = {
        bon_u_r_d_l = { 1, 1, 8, 12, 3 },
        bon_u_d = { 1, 1, 8, 12, 3 },
        bon_d_r_u_l = { 1, 1, 8, 12, 3 },
        bon_krest = { 1, 1, 10, 16, 2 },
        bon_vse = { 1, 1, 12, 20, 1 },
        moneta = { 1, 3, 4, 6, 6 },
        moneta_svyazka = { 1, 1, 8, 12, 2 },
        bomba = { 1, 2, 5, 8, 4 },
        mega_bomba = { 1, 1, 12, 20, 1 },
        kamen = { 1, 2, 10, 11, 2 },
        sunduk = { 1, 1, 15, 25, 2 },
        kombo = { 1, 1, 10, 15, 2 },
        cernaya_fishka = { 2, 3, 10, 11, 0, 0, 5, 8, 25, 1 },
        pero = { 1, 1, 6, 9, 20, 1 },
    },

    -- The newer levels: colours only, and coins in the bonus level.
    level_0_basic_03 = {},
    level_0_reserve_01 = {},
    level_0_med_01 = {},
    level_extra_bonus_chapter0_01 = {
        moneta = { 1, 4, 3, 5, 20 },
    },
}

-- What a chest that the refill brings holds: per prize kind the {weight, low,
-- high} of the draw, as a level file's chest gives them (time in ms).
levels_chests = {
    level_0_basic_04 = {
        score = { 60, 200, 400 },
        gold = { 30, 10, 30 },
        spec = { 0, 0, 0 },
        time = { 10, 5000, 10000 },
        coins = { 0, 0, 0 },
    },
}

-- The rest of the configuration lives in files beside this one, one per part
-- of the game. Their folder is this file's own, whatever the working folder
-- (the table `debug` above hides Lua's library of that name).
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local function part(file) dofile(here .. file) end
part("z_game_timer.lua")
part("z_game_tasks.lua")
part("z_game_windows.lua")
part("z_game_help.lua")
part("z_game_field.lua")
part("z_game_refill.lua")
part("z_game_triggers.lua")
part("z_game_summary.lua")
part("z_game_heroes.lua")
part("z_game_tips.lua")
part("z_game_panels.lua")
part("z_game_specials.lua")
part("z_game_hero_powers.lua")
part("z_game_buildings.lua")
part("z_game_city.lua")
part("z_game_frontend.lua")
part("z_game_comics.lua")
part("z_game_treasures.lua")
part("z_game_wall.lua")
part("z_game_wall_puzzle.lua")
part("z_game_wall_ispy.lua")
part("z_game_city_map.lua")
part("z_game_castle.lua")
part("z_game_city_windows.lua")
part("z_game_high_scores.lua")
part("z_game_city_after_level.lua")
part("z_game_people_opinions.lua")
part("z_game_people.lua")
-- Last: it copies every per-level table the parts above filled.
part("z_game_campaign.lua")
