-- Demo levels: where each field sits on the screen, which chip colours it plays
-- with and what its refills produce. Every table is indexed by the level name.
--
-- levels_ver[level][key] = { segments, cap, low, high, weight, ... }: per
-- segment the slot keeps `weight` for low .. high - 1 refill passes, and the
-- kind stops spawning while `cap` of it stand on the field. "cernaya_fishka"
-- and "pero" carry a fourth value per segment: tries per spawn, with `weight`
-- the chance in percent of each try. "bon_global" stands for all five line
-- bonuses at once.

levels_startxy = {
    demo_1 = { 107, 48 },
    demo_2 = { 107, 48 },
    demo_3 = { 107, 48 },
}

-- Idle time in milliseconds before the field shows a hint.
levels_hints_time = {
    demo_1 = 5000,
    demo_2 = 7000,
    demo_3 = 9000,
}

-- Play mode and background of each level.
levels_mode = {
    demo_1 = { name = "normal" },
    demo_2 = { name = "normal" },
    demo_3 = { name = "normal" },
}
levels_back = {
    demo_1 = { name = "g_back_meadow", scenario = 0 },
    demo_2 = { name = "g_back_meadow", scenario = 0 },
    demo_3 = { name = "g_back_meadow", scenario = 0 },
}

levels_chips = {
    -- three colours, the gentlest start
    demo_1 = { num = 3, skin = { 0, 1, 2 } },
    -- five colours in other pictures
    demo_2 = { num = 5, skin = { 3, 4, 5, 6, 7 } },
    -- the full seven
    demo_3 = { num = 7, skin = { 0, 2, 4, 6, 8, 10, 12 } },
}

levels_ver = {
    -- Colours by default; a time bonus now and then and a few coins.
    demo_1 = {
        bon_time = { 1, 1, 8, 12, 4 },
        moneta = { 1, 3, 4, 6, 6 },
    },

    -- Colour 0 thins out in every other stretch, line bonuses all alike, bombs
    -- every other stretch, feathers on a third of the tries.
    demo_2 = {
        el_0 = { 2, 100, 10, 15, 100, 5, 8, 40 },
        bon_global = { 1, 2, 6, 10, 5 },
        bomba = { 2, 1, 5, 8, 0, 3, 5, 10 },
        kamen = { 1, 2, 10, 11, 3 },
        pero = { 1, 2, 1, 2, 30, 2 },
    },

    -- Every special in small doses, black chips creeping in late.
    demo_3 = {
        bon_time = { 1, 1, 6, 9, 5 },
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
}

-- What a chest that the refill brings holds: per prize kind the {weight, low,
-- high} of the draw, as a level file's chest gives them.
levels_chests = {
    demo_3 = {
        score = { 60, 200, 400 },
        gold = { 30, 10, 30 },
        spec = { 0, 0, 0 },
        time = { 10, 5, 10 },
        coins = { 0, 0, 0 },
    },
}
