-- The refill of the levels that show the special elements, and the pause of
-- raining coins. Run at the end of z_game.lua.

-- Coins of a rain each wait a random 0 to 600 ms before they fall.
g_interface.coin_fly_pause = { 0, 600 }

-- Bombs, line bonuses and coins keep coming on the reserve level's short
-- clock.
levels_ver["level_0_reserve_01"] = {
    bon_u_r_d_l = { 1, 1, 8, 12, 2 },
    bon_u_d = { 1, 1, 8, 12, 2 },
    bon_d_r_u_l = { 1, 1, 8, 12, 2 },
    bon_krest = { 1, 1, 10, 16, 1 },
    bon_vse = { 1, 1, 14, 20, 1 },
    moneta = { 1, 3, 4, 6, 6 },
    bomba = { 1, 2, 5, 8, 3 },
    mega_bomba = { 1, 1, 12, 20, 1 },
    kamen = { 1, 2, 10, 11, 1 },
}

-- The medallion level: now and then a bomb or a line bonus to help the
-- piece down.
levels_ver["level_0_med_01"] = {
    bon_u_d = { 1, 1, 8, 12, 2 },
    bomba = { 1, 1, 8, 12, 2 },
}
