-- The city's 28 buildings: where each stands, what it costs, employs and
-- produces, which nodes draw it (an image at the depth of its own foot, and
-- on a few a work flag and a free flag) and where its picture bears its
-- name; the status thresholds of each chapter; the people each castle
-- upgrade needs; and the buildings each chapter offers. The economy's start
-- values are with the city scene (z_game_city.lua).

-- Where each kind stands on the map, its picture sizes by level and where
-- the pictures bear their names.
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local layout = dofile(here .. "shared/building_places.lua")
local places, widths, heights, signs = layout.places, layout.widths, layout.heights, layout.signs
-- Kinds with a flag that shows whether the building works.
local flagged = { mill = true, barn = true, port = true, garden = true }

-- { gold, phoenix, workers, food, defence, culture } per building. The
-- barn, offered from the campaign's start, is chapter 0's one building that
-- also costs a phoenix (a new player holds one).
--
-- Each new person eats and asks for more (m_common.res_*_dec_k), and the
-- later chapters bring many more people than the first, from fewer
-- buildings: what a status offers yields about what the people of its
-- chapters consume, so a city that buys what the shop offers stays out of
-- the red to the campaign's end, and one that leaves a status's buildings
-- unbought falls into it. Only the stable adds food in the two statuses
-- after the port, so the port feeds the town ahead of them; the last
-- buildings carry the last chapters, which bring a third of the people. A
-- second level yields what its first does once more.
local values = {
    mill_1 = { 60, 0, 3, 5, 0, 0 },        mill_2 = { 90, 0, 2, 5, 0, 0 },
    barn_1 = { 70, 1, 2, 4, 0, 0 },        barn_2 = { 100, 0, 2, 4, 0, 0 },
    port_1 = { 110, 0, 4, 24, 2, 0 },      port_2 = { 150, 0, 3, 24, 2, 0 },
    garden_1 = { 80, 0, 2, 3, 0, 4 },      garden_2 = { 110, 0, 2, 3, 0, 4 },
    wall_1 = { 90, 0, 3, 0, 8, 0 },        wall_2 = { 130, 0, 2, 0, 8, 0 },
    academy_1 = { 100, 0, 2, 0, 2, 3 },    academy_2 = { 140, 0, 2, 0, 2, 3 },
    forge_1 = { 90, 0, 3, 0, 7, 0 },       forge_2 = { 130, 0, 2, 0, 7, 0 },
    stable_1 = { 100, 0, 3, 13, 7, 0 },    stable_2 = { 140, 0, 2, 13, 7, 0 },
    theatre_1 = { 110, 0, 2, 0, 0, 7 },    theatre_2 = { 150, 0, 2, 0, 0, 7 },
    stadium_1 = { 120, 0, 3, 0, 3, 5 },    stadium_2 = { 160, 0, 2, 0, 3, 5 },
    aqueduct_1 = { 120, 0, 3, 28, 0, 3 },  aqueduct_2 = { 160, 0, 2, 28, 0, 3 },
    area_1 = { 100, 0, 2, 22, 0, 8 },      area_2 = { 140, 0, 2, 22, 0, 8 },
    zeus_1 = { 200, 1, 2, 0, 25, 15 },     nika_1 = { 180, 1, 2, 0, 35, 8 },
    oracle_1 = { 200, 1, 2, 35, 0, 20 },   lighthouse_1 = { 220, 1, 3, 55, 45, 0 },
}
for name, v in pairs(values) do
    local kind, level = name:match("^(.-)_(%d)$")
    level = tonumber(level)
    local x, y = places[kind][1], places[kind][2]
    local w, h, label = widths[level], heights[level], layout.labels[level]
    local b = {
        nodes = { { "m_" .. name, 1 } },
        app_node = "m_build_dust",
        pos_center = { x, y - h / 2 },
        empty_sign_pos = { signs[name][1], signs[name][2] },
        workers = v[3], res_food = v[4], res_defence = v[5], res_joy = v[6],
        needres = { gold = v[1], phoenix = v[2] },
        -- The box of the name its picture bears: { x0, y0, x1, y1 }.
        label = { x - w / 2 + label.inset, y - h + label.top, x + w / 2 - label.inset,
            y - h + label.bottom },
    }
    if flagged[kind] then
        b.nodes_work = { { "m_" .. name .. "_work", 1 } }
        b.nodes_free = { { "m_" .. name .. "_free", 1 } }
    end
    m_common[name] = b
end

-- Status thresholds t1..t5 of each resource: chapter n reads table n + 1.
for n = 1, 8 do
    m_common["chapter_" .. n .. "_power"] = {
        food_power = { -100, -10, 0, 16 * n, 80 * n },
        defence_power = { -100, -10, 0, 12 * n, 60 * n },
        culture_power = { -100, -10, 0, 12 * n, 60 * n },
    }
end

-- The people the city needs for each castle upgrade.
m_castle.mantotal_need = { 30, 45, 60, 80, 100, 130, 160, 200, 250, 300 }

-- The buildings each chapter offers: chapter 0's three from the start of a
-- campaign (a new player's shop holds exactly those), every later chapter's
-- from the town status of its number. Every building is offered once, and a
-- second level a chapter after its first, so that it is on sale only once
-- the first could be built.
g_interface.chapter_1.build_open = { 1, 3, 4, 8 }
g_interface.chapter_2.build_open = { 5, 7, 9, 10 }
g_interface.chapter_3.build_open = { 11, 12, 14, 16 }
g_interface.chapter_4.build_open = { 13, 15, 17, 18 }
g_interface.chapter_5.build_open = { 19, 20, 22, 24 }
g_interface.chapter_6.build_open = { 21, 23, 25 }
g_interface.chapter_7.build_open = { 26, 27 }
