-- Hit areas of the demo screens, in screen pixels of the 1024x768 window.
-- One table per group; each area lists its shapes and the reference point
-- (sx, sy) at which they are drawn here.

-- City map
map = {
    -- the castle's hill and what stands on it
    castle = {
        nr = 1, nc = 0, np = 0, sx = 515, sy = 585,
        rect = { {405, 505, 220, 140} },
    },
    -- the museum above the barn
    museum = {
        nr = 1, nc = 0, np = 0, sx = 640, sy = 172,
        rect = { {568, 118, 144, 108} },
    },
    -- a person, placed at its feet
    man = {
        nr = 1, nc = 0, np = 0, sx = 0, sy = 0,
        rect = { {-12, -36, 24, 37} },
    },
    well = {
        nr = 0, nc = 1, np = 0, sx = 300, sy = 420,
        circ = { {300, 420, 28} },
    },
    -- an L-shaped market square
    market = {
        nr = 0, nc = 0, np = 1, sx = 700, sy = 450,
        polygon = { {6, 640, 400, 800, 400, 800, 450, 690, 450, 690, 520, 640, 520} },
    },
    -- a house with a round garden
    house = {
        nr = 1, nc = 1, np = 0, sx = 180, sy = 560,
        rect = { {150, 530, 60, 60} },
        circ = { {240, 580, 30} },
    },
}

-- Hero wall: one slot, drawn at the first place; callers move it to each place.
wall = {
    hero_slot = {
        nr = 1, nc = 0, np = 0, sx = 0, sy = 0,
        rect = { {-40, -60, 80, 120} },
    },
    medallion = {
        nr = 0, nc = 1, np = 0, sx = 0, sy = 0,
        circ = { {0, 0, 45} },
    },
}

-- In-level panels
panel = {
    hero_button = {
        nr = 0, nc = 1, np = 0, sx = 0, sy = 0,
        circ = { {0, 0, 32} },
    },
    -- a hexagonal task slot
    task_slot = {
        nr = 0, nc = 0, np = 1, sx = 0, sy = 0,
        polygon = { {6, -30, 0, -15, -26, 15, -26, 30, 0, 15, 26, -15, 26} },
    },
}
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_tasks.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_heroes.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_buildings.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_houses.lua")

-- The city's hidden sequence: five small patches of the map, clicked in turn
-- while the view window is open.
for i, p in ipairs({ { 60, 80 }, { 960, 80 }, { 960, 690 }, { 60, 690 }, { 512, 384 } }) do
    map["s_step_" .. i] = { nr = 1, nc = 0, np = 0, sx = p[1], sy = p[2],
                            rect = { { p[1] - 20, p[2] - 20, 40, 40 } } }
end
-- A map message's bubble, drawn at its place: the bubble above the middle
-- of a house or building.
map.msg = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { -34, -112, 68, 74 } } }
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_frontend.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_wall.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_wall_puzzle.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_city_map.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_treasures.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "intersects_city_windows.lua")
