-- Where each kind of city building stands (the foot of its picture on the
-- 1024x768 map) and the size of its picture by level; both levels of a kind
-- share the place, the second replacing the first. The game's configuration,
-- the building nodes and the buildings' hit areas all read this one table,
-- and the content tool draws the pictures at these sizes; the signs'
-- places follow from them.
return {
    places = {
        mill = { 480, 330 },    barn = { 620, 330 },     port = { 790, 250 },    garden = { 930, 250 },
        wall = { 100, 400 },    academy = { 250, 400 },  forge = { 790, 400 },   stable = { 930, 400 },
        theatre = { 100, 550 }, stadium = { 250, 550 },  aqueduct = { 790, 550 }, area = { 930, 550 },
        zeus = { 210, 700 },    nika = { 335, 700 },     oracle = { 649, 700 },  lighthouse = { 830, 700 },
    },
    widths = { 96, 120 },
    heights = { 72, 92 },
    -- How far above the top of its picture a building's sign stands in the
    -- shop: a kind's upgrade is offered beside its first level, so its sign
    -- stands higher, clear of the first one's.
    sign_above = { 14, 50 },
}
