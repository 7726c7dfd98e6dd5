-- The heroes: which heroes each level has in its three slots, and every
-- hero's tuning. Run at the end of z_game.lua.

-- levels_hero[level] = { hero_1 = name, hero_2 = name, hero_3 = name }; a
-- slot without a name stays empty. Every level needs its entry.
levels_hero = levels_hero or {}
levels_hero["level_0_basic_01"] = { hero_1 = "odysseus" }
-- Poseidon needs stones on the field, the cyclop monoliths or locks.
levels_hero["level_0_basic_02"] = { hero_1 = "zeus", hero_2 = "poseidon", hero_3 = "cyclop" }
levels_hero["level_0_basic_03"] = {}
levels_hero["level_0_basic_04"] = { hero_1 = "prometheus", hero_2 = "heracles", hero_3 = "athena" }
-- Aphrodite and zeus collect the same colour: aphrodite, the first slot,
-- takes every chip until she is full.
levels_hero["level_0_reserve_01"] = { hero_1 = "aphrodite", hero_2 = "zeus" }
levels_hero["level_0_med_01"] = {}
levels_hero["level_extra_bonus_chapter0_01"] = {}

-- The slots' places: shown at the left of the field, hidden off screen.
for slot = 1, 3 do
    local y = 250 + (slot - 1) * 120
    g_interface["pos_show_hero_slot_" .. slot] = { 40, y }
    g_interface["pos_hide_hero_slot_" .. slot] = { -60, y }
end

-- Per hero: the texture group of its pictures, the charges from rank 0 to 1,
-- 1 to 2 and 2 to 3 (1..10 each), the chip colour (skin) it collects,
-- whether its power waits for a target and the cursor it then shows, the
-- time its slot stays firing (ms), and the tuning of its power by level.
g_heroes = g_heroes or {}
g_heroes.remind_start_after_power = 1500
g_heroes.remind_cycle_rank_normal_pause = 9000
g_heroes.remind_cycle_rank_max_pause = 5000

local function hero(index, chip, collect, extra)
    local h = { textures_id = 110 + index, chip = chip, collect = collect, is_ready = false,
        ready_cursor = "", fire_time = 1500, fire_lasttimeout = 500 }
    for k, v in pairs(extra or {}) do h[k] = v end
    return h
end
g_heroes.zeus = hero(0, 5, { 4, 5, 6 }, { fire_num = { 20, 35, 50 }, fire_pause = { 100, 300 },
    fire_move_pause = { 1, 1, 1 } })
g_heroes.prometheus = hero(1, 2, { 4, 5, 6 }, { is_ready = true,
    ready_cursor = "cursor_prometheus", fire_pause = 200, fire_dpos = { -120, 40 } })
g_heroes.athena = hero(2, 10, { 4, 5, 6 }, { fire_num = { 3, 5, 8 }, fire_pause = 200,
    fire_timeout = { 100, 400 }, fire_dpos = { 0, -60 } })
g_heroes.poseidon = hero(3, 3, { 4, 5, 6 }, { fire_num = { 1, 2, 3 },
    fire_timeout = { 100, 400 }, fire_dpos = { 0, -60 } })
g_heroes.cyclop = hero(4, 7, { 4, 5, 6 }, { fire_num = { 1, 2, 3 },
    fire_timeout = { 100, 400 }, fire_dpos = { 0, -60 } })
g_heroes.heracles = hero(5, 8, { 4, 5, 6 }, { is_ready = true,
    ready_cursor = "cursor_heracles", fire_num = { 3, 5, 7 }, fire_timeout = { 50, 200 },
    fire_dpos = { 0, -60 } })
-- Odysseus acts on the clock: fire_num is the time he adds by level (ms).
g_heroes.odysseus = hero(6, 0, { 3, 4, 5 }, { fire_num = { 10000, 20000, 30000 },
    pos_start = { 40, 250 } })
g_heroes.aphrodite = hero(7, 5, { 4, 5, 6 }, { fire_num = { 3, 5, 8 },
    fire_timeout = { 200, 600 } })
