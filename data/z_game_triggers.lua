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
levels_fieldappear["level_0_med_01"] = { { 1, 7, 5 } }
levels_fieldappear["level_extra_bonus_chapter0_01"] = { { 2, 7, 0, 8, 10 } }

-- level_0_basic_04 hands out chests and combo elements more often than its
-- other specials: up to two of each at a time.
levels_ver["level_0_basic_04"].sunduk = { 1, 2, 8, 12, 3 }
levels_ver["level_0_basic_04"].kombo = { 1, 2, 6, 10, 3 }
