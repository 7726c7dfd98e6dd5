-- The game configuration of the demo content pack. Each table is read by the
-- part of the game named beside it.

-- Debug switches (read once at start-up).
debug = {
    is_gamelog = false,
    is_bonus_level_collapse = false,
    is_collapse_coins = false,
    is_mapresult = false,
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

-- The chapters: medallion parts, basic and reserve levels, the people a town
-- needs for its two status steps, and (chapter 0) the three buildings offered
-- in the shop at the start of a campaign.
g_interface = {
    -- Field: chips flash every 4..8 s; the tip tiles wave every 6 s.
    effect_chip_flash_time = { 4000, 8000 },
    tip_tile_wavepause = { 6000 },
    chapter_0 = { med_parts = 3, basic_levels = 6,  reserve_levels = 2, town_status_man = { 20, 40 },
                  build_open = { 0, 1, 2 } },
    chapter_1 = { med_parts = 3, basic_levels = 8,  reserve_levels = 2, town_status_man = { 40, 70 } },
    chapter_2 = { med_parts = 4, basic_levels = 8,  reserve_levels = 3, town_status_man = { 70, 110 } },
    chapter_3 = { med_parts = 4, basic_levels = 10, reserve_levels = 3, town_status_man = { 110, 160 } },
    chapter_4 = { med_parts = 5, basic_levels = 10, reserve_levels = 3, town_status_man = { 160, 220 } },
    chapter_5 = { med_parts = 5, basic_levels = 12, reserve_levels = 4, town_status_man = { 220, 290 } },
    chapter_6 = { med_parts = 5, basic_levels = 12, reserve_levels = 4, town_status_man = { 290, 370 } },
    chapter_7 = { med_parts = 5, basic_levels = 14, reserve_levels = 4, town_status_man = { 370, 460 } },
}

-- Help pages unlocked for a new player.
a44_gamehelp = {
    open_pages = { "mode_normal", "el_coin" },
}
