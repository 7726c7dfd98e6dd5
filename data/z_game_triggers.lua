-- The field's waves and the content of level_0_basic_04, run from z_game.lua
-- once its tables exist.

-- Each level builds up from its seed cells {count, column, row, ...}, one
-- breadth-first step every time_do_poyavlenie_tile ms; the closing wave
-- runs from the same seeds at twice the pace.
levels_fieldappear = levels_fieldappear or {}
levels_fieldappear.time_do_poyavlenie_tile = 55
levels_fieldappear["level_0_basic_01"] = { { 1, 7, 5 } }
levels_fieldappear["level_0_basic_02"] = { { 2, 3, 2, 12, 8 } }
-- From the diamond's left tip, so the wave rolls across the whole field.
levels_fieldappear["level_0_basic_03"] = { { 1, 1, 5 } }
levels_fieldappear["level_0_basic_04"] = { { 2, 0, 0, 15, 0 } }
levels_fieldappear["level_0_reserve_01"] = { { 1, 7, 10 } }
levels_fieldappear["level_0_med_01"] = { { 1, 8, 5 } }
levels_fieldappear["level_extra_bonus_chapter0_01"] = { { 2, 7, 0, 8, 10 } }

-- level_0_basic_04: every special in small doses, chests and combo elements
-- from the refill, black chips creeping in late.
levels_ver["level_0_basic_04"] = {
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
    sunduk = { 1, 2, 8, 12, 3 },
    kombo = { 1, 2, 6, 10, 3 },
    cernaya_fishka = { 2, 3, 10, 11, 0, 0, 5, 8, 25, 1 },
    pero = { 1, 1, 6, 9, 20, 1 },
}
