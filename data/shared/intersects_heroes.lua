-- Hit areas of the heroes panel, group "g_int": one circle per hero slot.
-- Keep them with the slot positions in z_game_heroes.lua.
g_int = g_int or {}
for slot = 1, 3 do
    local y = 250 + (slot - 1) * 120
    g_int["hero_slot_" .. slot] = { nr = 0, nc = 1, np = 0, sx = 40, sy = y,
        circ = { { 40, y, 32 } } }
end
