-- Hit areas of the city's buildings in the group "map", one per building
-- name: the box of its picture standing on its foot (the places and sizes
-- every building file shares).
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local layout = dofile(here .. "building_places.lua")
for kind, p in pairs(layout.places) do
    for level = 1, 2 do
        local w, h = layout.widths[level], layout.heights[level]
        map[kind .. "_" .. level] = {
            nr = 1, nc = 0, np = 0, sx = p[1], sy = p[2],
            rect = { { p[1] - w / 2, p[2] - h, w, h } },
        }
    end
end
