-- Hit areas of the city's houses in the group "map", "house_1" .. : the box
-- of each house's picture standing on its foot (shared/house_places.lua).
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local places = dofile(here .. "house_places.lua")
for n, p in ipairs(places) do
    map["house_" .. n] = { nr = 1, nc = 0, np = 0, sx = p[1], sy = p[2],
        rect = { { p[1] - 24, p[2] - 44, 48, 44 } } }
end
