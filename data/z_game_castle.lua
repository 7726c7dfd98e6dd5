-- The castle (window 26), its upgrade choice (27) and the people window (34):
-- the screen's clouds, flower spawners, ambient sounds and build pauses, and
-- the castle's parts. Every upgrade offers two parts; a part is drawn from
-- its `nodes_big` ({ node, depth code }: 0 back row, 1 by the node's y,
-- 2 front row, 1000 + row), may replace earlier parts (`need_delete`), is
-- built with `node_build` and `node_build` .. "_end" and offered with its
-- icon `node_icon`. On the city map it stands as its `nodes_small` (the
-- same depth codes; node names "m_castle_<name>" and "m_castle_<name>_<n>",
-- drawn in castle.lua), at most three. Run by z_game.lua after z_game_buildings.lua (which
-- gives m_castle.mantotal_need).

a26_castle = a26_castle or {}
local c = a26_castle

local function cloud(fx, y1, y2, full, at)
    return { node = "a26_cloud", fx = fx, rect_start_area = { -260, y1, -250, y2 },
             rect_end_area = { 1150, y1, 1160, y2 }, rect_full_area = full or { 0, 0, 0, 0 },
             is_random_appear = full ~= nil, pos_start = at or { 0, 0 }, move_type = 1 }
end
c.effect_cloud_up = {
    dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
    clouds = { cloud("a26_cloud_slow", 30, 90, { 0, 30, 900, 90 }),
               cloud("a26_cloud_slow", 100, 150, nil, { 640, 120 }) },
}
c.effect_cloud_normal = {
    dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
    clouds = { cloud("a26_cloud_drift", 60, 140, { 0, 60, 900, 140 }),
               cloud("a26_cloud_drift", 150, 200, nil, { 200, 170 }) },
}

-- Petals drift down from a crown (x, y) to the ground below it.
local function petals(x, y, w)
    return {
        node = "a26_petal", num_nodes = 3, fx = "a26_petal_fall", num_fx = 2,
        min_surfs = 2, max_surfs = 5, min_surfs_time = 2000, max_surfs_time = 4000,
        min_surfs_ver = 10, max_surfs_ver = 25, min_surfs_ver_time = 1500, max_surfs_ver_time = 3000,
        num_every_time = 1, common_time = 0,
        intersect_rect = { start = { x - w, y - 30, x + w, y + 10 },
                           endd = { x - w - 20, y + 70, x + w + 20, y + 90 } },
    }
end
-- Tree 1: two trees; tree 2: four bigger ones.
c.effect_surf_tree1_flower_1 = petals(180, 410, 40)
c.effect_surf_tree1_flower_2 = petals(180, 430, 30)
c.effect_surf_tree1_flower_3 = petals(850, 410, 40)
c.effect_surf_tree1_flower_4 = petals(850, 430, 30)
c.effect_surf_tree2_flower_1 = petals(150, 390, 50)
c.effect_surf_tree2_flower_2 = petals(250, 430, 45)
c.effect_surf_tree2_flower_3 = petals(780, 430, 45)
c.effect_surf_tree2_flower_4 = petals(880, 390, 50)
c.effect_surf_tree2_flower_5 = petals(150, 420, 30)
c.effect_surf_tree2_flower_6 = petals(880, 420, 30)

c.num_ambient_sounds = 3
c.ambient_sound_name = { "a26_bird", "a26_wind", "a26_bell" }
c.ambient_sound_time = { { 3000, 7000 }, { 6000, 12000 }, { 15000, 25000 } }
-- The build animation runs this long, then the end animation this long
-- (the trees' second stage is longer).
c.build_pause = { 1600, 1400 }
c.build_trees_pause = { 1600, 2200 }
-- Back answers nothing while a build runs, and looks it: dimmed ({ A, R, G, B }).
c.color_button_back_noactive = { 255, 160, 160, 170 }
c.a27_greeks_start_pause = 1200
c.a27_greeks_repeat_pause = 2600

-- The parts, in the order the castle can grow: { name, replaces }.
m_castle.upgrades = {
    upgrade_1 = { "keep_1", "temple" },
    upgrade_2 = { "trees_1", "wall_low" },
    upgrade_3 = { "tower_left", "statue" },
    upgrade_4 = { "tower_right", "gate" },
    upgrade_5 = { "trees_2", "bridge" },
    upgrade_6 = { "keep_2", "dome" },
    upgrade_7 = { "banner", "stairs" },
    upgrade_8 = { "wall_high", "garden" },
    upgrade_9 = { "flags", "fountain" },
    upgrade_10 = { "roof_gold", "lighthouse" },
}

-- name -> its nodes (the node names are "a26_part_<name>" and
-- "a26_part_<name>_<n>", drawn in castle.lua) and what it replaces.
local parts = {
    keep_1 = { { 1 } },
    keep_2 = { { 1 }, replaces = { "keep_1" } },
    temple = { { 0 } },
    wall_low = { { 1440 } },
    wall_high = { { 1440 }, replaces = { "wall_low" } },
    tower_left = { { 1 } },
    tower_right = { { 1 } },
    statue = { { 1 } },
    gate = { { 1450 } },
    trees_1 = { { 1 }, { 1 } },
    trees_2 = { { 1 }, { 1 }, { 1 }, { 1 }, replaces = { "trees_1" } },
    bridge = { { 2 } },
    dome = { { 1335 } },
    banner = { { 1336 } },
    stairs = { { 1 } },
    garden = { { 1 } },
    flags = { { 1341 }, { 1341 } },
    fountain = { { 1 } },
    roof_gold = { { 1337 } },
    lighthouse = { { 0 } },
}
-- On the map the walls sort on a row of their own, in front of the keep,
-- and the temple stands on the back row as on the castle screen: it lies
-- behind the West tower, whose middle sorts above the temple's.
local small = { wall_low = 1600, wall_high = 1600, temple = 0 }
for name, p in pairs(parts) do
    local nodes, nodesSmall = {}, {}
    for i, n in ipairs(p) do
        local suffix = #p == 1 and name or (name .. "_" .. i)
        nodes[i] = { "a26_part_" .. suffix, n[1] }
        if i <= 3 then nodesSmall[i] = { "m_castle_" .. suffix, small[name] or 1 } end
    end
    m_castle[name] = { nodes_big = nodes, nodes_small = nodesSmall, need_delete = p.replaces or {},
                       node_build = "a26_build_" .. name, node_icon = "a26_icon_" .. name }
end

