-- Hit areas of the tasks panel, group "g_int": per slot the part in view
-- while the slot is closed (task_slot_N) and the whole slot once it is open
-- (task_full_N). Keep them with the slot positions in z_game_tasks.lua.
g_int = g_int or {}
for slot = 1, 4 do
    local y = 150 + (slot - 1) * 100
    g_int["task_slot_" .. slot] = { nr = 1, nc = 0, np = 0, sx = 900, sy = y,
        rect = { { 900, y - 45, 124, 90 } } }
    g_int["task_full_" .. slot] = { nr = 1, nc = 0, np = 0, sx = 780, sy = y,
        rect = { { 780, y - 45, 244, 90 } } }
end
