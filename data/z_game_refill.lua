-- The refill's content: what the refills of the first levels and of the
-- bonus level produce, what the bonus level's chests hold, and the idle
-- effects' timing. Run at the end of z_game.lua.

-- Colours by default, a few coins, and a feather on a fifth of the tries
-- once the first stretch is over.
levels_ver["level_0_basic_01"] = {
    moneta = { 1, 3, 4, 6, 6 },
    pero = { 2, 2, 3, 4, 0, 0, 6, 9, 20, 1 },
}

-- Colour 0 thins out in every other stretch; line bonuses all alike and
-- bombs every other stretch, for the specials to fire; stones; feathers on a
-- third of the tries; black chips creeping in after the first stretch.
levels_ver["level_0_basic_02"] = {
    el_0 = { 2, 100, 10, 15, 100, 5, 8, 40 },
    bon_global = { 1, 2, 6, 10, 5 },
    bomba = { 2, 1, 5, 8, 0, 3, 5, 10 },
    mega_bomba = { 2, 1, 10, 14, 0, 4, 6, 3 },
    kamen = { 1, 2, 10, 11, 3 },
    pero = { 1, 2, 1, 2, 30, 2 },
    cernaya_fishka = { 2, 3, 6, 9, 0, 0, 8, 12, 20, 1 },
}

-- The bonus level: coins, and chests that close every refill, up to four
-- on the field at once.
levels_ver["level_extra_bonus_chapter0_01"] = {
    moneta = { 1, 4, 3, 5, 20 },
    sunduk = { 1, 4, 2, 4, 10 },
}

-- What a chest of the bonus level holds, {weight, low, high} per prize kind.
levels_chests["level_extra_bonus_chapter0_01"] = {
    score = { 50, 300, 600 },
    gold = { 40, 20, 50 },
    spec = { 0, 0, 0 },
    time = { 10, 5000, 10000 },
    coins = { 0, 0, 0 },
}

-- Tip tiles: while a tile task is open the tiles flash every 4 s with more
-- than 30 left, every 6 s with more than 15, every 8 s with more than 6, and
-- every 10 s below; up to 6 flash at once, more sweep across as a wave.
g_interface.tip_tile_num = { 30, 15, 6 }
g_interface.tip_tile_wavepause = { 4000, 6000, 8000 }
g_interface.tip_tile_flash_time = 10000
g_interface.tip_tile_flashnum = 6
