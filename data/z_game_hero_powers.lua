-- The tuning of the heroes' powers on the field, set by key into each hero's
-- table. Run at the end of z_game.lua, after z_game_heroes.lua.
-- fire_num: by power level 1..3 - zeus the share of free chips that swap
-- (percent), athena, poseidon and cyclop their shots, heracles the chips he
-- marks, aphrodite her coins. fire_pause: zeus the range of each pair's two
-- waits, prometheus and athena the wait between strikes (ms). fire_timeout:
-- the range of each shot's first wait, for aphrodite the wait before her
-- coins fall (ms). fire_move_pause: zeus's swap flight rates (the distance
-- in pixels of the standard flight, the slowest and the fastest rate).
-- fire_lasttimeout: the wait after the last hit before the power ends (ms).
-- fire_dpos: where the shots start, from their target.

local function tune(name, values)
    for k, v in pairs(values) do g_heroes[name][k] = v end
end

tune("zeus", { fire_num = { 20, 35, 50 }, fire_pause = { 100, 400 },
    fire_move_pause = { 100, 1, 2 }, fire_lasttimeout = 400 })
tune("prometheus", { fire_pause = 200, fire_dpos = { -120, 40 }, fire_lasttimeout = 400 })
tune("athena", { fire_num = { 3, 5, 8 }, fire_pause = 200, fire_timeout = { 100, 500 },
    fire_dpos = { 0, -60 }, fire_lasttimeout = 400 })
tune("poseidon", { fire_num = { 1, 2, 3 }, fire_timeout = { 200, 600 }, fire_dpos = { 0, -60 },
    fire_lasttimeout = 400 })
tune("cyclop", { fire_num = { 1, 2, 3 }, fire_timeout = { 100, 400 }, fire_dpos = { 0, -60 },
    fire_lasttimeout = 400 })
tune("heracles", { fire_num = { 3, 5, 7 }, fire_timeout = { 50, 250 }, fire_dpos = { 0, -60 },
    fire_lasttimeout = 400 })
tune("aphrodite", { fire_num = { 3, 5, 8 }, fire_timeout = { 200, 600 }, fire_lasttimeout = 600 })
