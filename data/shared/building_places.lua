-- Where each kind of city building stands (the foot of its picture on the
-- 1024x768 map) and the size of its picture by level; both levels of a kind
-- share the place, the second replacing the first. The game's configuration,
-- the building nodes and the buildings' hit areas all read this one table,
-- and the content tool draws the pictures at these sizes; the signs'
-- places follow from them.
local t = {
    places = {
        mill = { 480, 330 },    barn = { 620, 330 },     port = { 790, 250 },    garden = { 930, 250 },
        wall = { 100, 400 },    academy = { 250, 400 },  forge = { 790, 400 },   stable = { 930, 400 },
        theatre = { 100, 550 }, stadium = { 250, 550 },  aqueduct = { 790, 550 }, area = { 930, 550 },
        zeus = { 210, 700 },    nika = { 335, 700 },     oracle = { 649, 700 },  lighthouse = { 830, 700 },
    },
    widths = { 96, 120 },
    heights = { 72, 92 },
    -- The kinds with one level only.
    single = { zeus = true, nika = true, oracle = true, lighthouse = true },
    -- Where the content tool writes the building's name on its picture, by
    -- level: on the wall between the eaves and the door, `inset` pixels in
    -- from either side of the picture, from `top` to `bottom` pixels below
    -- its top. The city's captions keep clear of these labels.
    labels = { { inset = 12, top = 33, bottom = 55 }, { inset = 12, top = 41, bottom = 75 } },
}

-- Where each building's sign stands in the shop (the middle of the sign;
-- the red sign over a building that does not work stands there too), by
-- name. A first level's stands this far above the top of the picture to
-- come, over its empty site. A second level is on sale only while the first
-- level it upgrades stands, so its sign stands on that building: its middle
-- this far below the top of the first level's picture, on the roof, clear
-- of the label on the wall and of the neighbours above.
local aboveSite, onRoof = 14, 10
t.signs = {}
for kind, p in pairs(t.places) do
    local top = p[2] - t.heights[1]
    t.signs[kind .. "_1"] = { p[1], top - aboveSite }
    if not t.single[kind] then t.signs[kind .. "_2"] = { p[1], top + onRoof } end
end

return t
