-- The field's tuning, run from z_game.lua once its tables exist.

-- Scores of the knock-off, each times the combo counter: a chain of n links
-- scores score_chain[n + 1] (the last entry for 14 links and more), each of its
-- line bonuses and bombs, tiled cells and locks adds its share; later hits
-- score what they strike.
g_interface.score_chain = { 0, 0, 0, 30, 45, 60, 80, 100, 125, 150, 180, 210, 250, 300, 350 }
g_interface.score_chain_bonus = 20
g_interface.score_chain_tile = 10
g_interface.score_lock = 15
g_interface.score_flying_bomb = 10
g_interface.score_element_combo = 10
g_interface.score_blackchip = 25
g_interface.score_monolith = 50
g_interface.score_megamonolith = 150

-- A field without a move: the message after the first pause, the reshuffle
-- (or a puzzle's end) after the second, in ms.
g_interface.nomoves_pause_1 = 1000
g_interface.nomoves_pause_2 = 2000

-- Tips: every so many ms the monoliths, chests or stones of an open task
-- light up, when no more than so many are left on the field.
g_interface.tip_monolith_time = 9000
g_interface.tip_monolith_num = 4
g_interface.tip_chest_time = 9000
g_interface.tip_chest_num = 3
g_interface.tip_stone_time = 9000
g_interface.tip_stone_num = 3
