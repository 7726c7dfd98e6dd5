-- Hit areas of the city's buildings in the group "map", one per building
-- name: the box of its picture standing on its foot (the same places and
-- sizes as buildings_nodes.lua).
local places = {
    mill = { 480, 330 },    barn = { 620, 330 },     port = { 790, 250 },    garden = { 930, 250 },
    wall = { 100, 400 },    academy = { 250, 400 },  forge = { 790, 400 },   stable = { 930, 400 },
    theatre = { 100, 550 }, stadium = { 250, 550 },  aqueduct = { 790, 550 }, area = { 930, 550 },
    zeus = { 210, 700 },    nika = { 410, 700 },     oracle = { 620, 700 },  lighthouse = { 830, 700 },
}
local sizes = { { 96, 72 }, { 120, 92 } }
for kind, p in pairs(places) do
    for level = 1, 2 do
        local w, h = sizes[level][1], sizes[level][2]
        map[kind .. "_" .. level] = {
            nr = 1, nc = 0, np = 0, sx = p[1], sy = p[2],
            rect = { { p[1] - w / 2, p[2] - h, w, h } },
        }
    end
end
