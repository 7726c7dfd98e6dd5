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

-- The interface of the city by chapter: the three buildings offered in the
-- shop at the start of a campaign.
g_interface = {
    -- Field: chips flash every 4..8 s; the tip tiles wave every 6 s.
    effect_chip_flash_time = { 4000, 8000 },
    tip_tile_wavepause = { 6000 },
    chapter_0 = {
        build_open = { 0, 1, 2 },
    },
}

-- Help pages unlocked for a new player.
a44_gamehelp = {
    open_pages = { "mode_normal", "el_coin" },
}
