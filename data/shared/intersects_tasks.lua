-- Hit areas of the tasks panel, group "g_int": per slot the part in view
-- while the slot is closed (task_slot_N) and the whole slot once it is open
-- (task_full_N). Keep them with the slot positions in z_game_tasks.lua.
g_int = g_int or {}
for slot = 1, 4 do
    local y = 42 + (slot - 1) * 80
    g_int["task_slot_" .. slot] = { nr = 1, nc = 0, np = 0, sx = 952, sy = y,
        rect = { { 952, y - 38, 72, 76 } } }
    g_int["task_full_" .. slot] = { nr = 1, nc = 0, np = 0, sx = 724, sy = y,
        rect = { { 724, y - 38, 300, 76 } } }
end
