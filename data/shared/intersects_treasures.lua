-- Treasures hall (window 25): the arch at the top centre that leads to the
-- hero wall, and each trophy's place (treasures_layout.lua).
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local L = dofile(here .. "treasures_layout.lua")
local w = L.wall
a25_treasures = {
    wall = {
        nr = 1, nc = 0, np = 0, sx = w.x, sy = w.y,
        rect = { { w.x - w.w / 2, w.y - w.h / 2 + 4, w.w, w.h } },
    },
}
for name, p in pairs(L.at) do
    a25_treasures["trophy_" .. name] = { nr = 1, nc = 0, np = 0, sx = p[1], sy = p[2],
        rect = { { p[1] - L.half[1], p[2] - L.half[2], 2 * L.half[1], 2 * L.half[2] } } }
end
