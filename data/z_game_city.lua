-- The city scene: the economy's base values, the ambient sounds and the
-- surf on the river. Assigned by key: other parts of the city fill m_common
-- too.
m_common = m_common or {}
m_common.init_man_work = 5
m_common.init_food_inc = 10
m_common.init_defence_inc = 10
m_common.init_culture_inc = 10

-- One-shot sounds, each after a pause drawn from its range (ms).
m_common.num_ambient_sounds = 3
m_common.ambient_sound_name = { "city_ambient_bird", "city_ambient_bell", "city_ambient_hammer" }
m_common.ambient_sound_time = { { 4000, 9000 }, { 9000, 16000 }, { 6000, 12000 } }
-- The river and the wind loops come and go.
m_common.ambient_sound_river_play_time = { 8000, 12000 }
m_common.ambient_sound_river_stop_time = { 2000, 4000 }
m_common.ambient_sound_wind_play_time = { 4000, 7000 }
m_common.ambient_sound_wind_stop_time = { 3000, 6000 }

-- The river's surf: light foam and, from three spawners each, dark ripples;
-- the left and the right half of the river.
local function surf(fx, ceiling, x1, y1, x2, y2)
	return {
		node = "m_surf", num_nodes = 2, fx = fx, num_fx = 2,
		min_surfs = ceiling, max_surfs = ceiling * 2, min_surfs_time = 2000, max_surfs_time = 5000,
		min_surfs_ver = 1, max_surfs_ver = 3, min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
		num_every_time = 2, common_time = 0,
		intersect_rect = { start = { x1, y1, x2 - 60, y2 }, endd = { x1 + 60, y1, x2, y2 } },
	}
end
m_common.effect_river_surflight_1 = surf("m_surf_fx", 6, 0, 450, 512, 505)
m_common.effect_river_surfdark_1 = surf("m_surf_fx", 3, 0, 455, 512, 500)
m_common.effect_river_surflight_2 = surf("m_surf_fx", 6, 512, 420, 1024, 485)
m_common.effect_river_surfdark_2 = surf("m_surf_fx", 3, 512, 425, 1024, 480)

-- The trees (m_tree_1 .. m_tree_30 in city_objects.lua); 21 to 24 stand on
-- the castle hill.
m_common.num_trees = 30

-- The festival: rockets from four launch points on the ground, each after
-- 0.4 to 1.2 s; kites from the left and ribbons from the right across the
-- sky. Rectangles are { x1, y1, x2, y2 }: [1] where a flyer starts, [2]
-- where it ends.
g_interface.city_celeb = {
    firework_time = { 400, 1200 },
    firework_num_pos = 4,
    firework_pos = { { 180, 580 }, { 330, 660 }, { 700, 660 }, { 870, 580 } },
    firework_num_fx = 3, firework_num_move_nodes = 2, firework_num_trail_nodes = 2,
    firework_num_expl_nodes = 3, firework_num_cloud_nodes = 2,
    kite_time = { 1500, 3500 },
    kite_rect = { { -60, 90, -30, 260 }, { 1060, 60, 1090, 240 } },
    kite_num_fx = 2, kite_num_node = 2,
    ribbon_time = { 2000, 4500 },
    ribbon_rect = { { 1070, 80, 1100, 220 }, { -100, 120, -70, 300 } },
    ribbon_num_fx = 2, ribbon_num_node = 2,
}
-- The castle's salvo: 30 rockets from the castle hill, each 0.5 to 6 s after
-- the castle window has closed. The salvo starts under the scene change's
-- curtain, which uncovers the hill within half a second: the first rockets
-- wait for it, and the rest rise over a few seconds of the city in view.
g_interface.castle_celeb = {
    firework_rect = { 440, 560, 600, 620 },
    firework_pause = { 500, 6000 },
    firework_num_fx = 3, firework_num_move_nodes = 2, firework_num_trail_nodes = 2,
    firework_num_expl_nodes = 3, firework_num_cloud_nodes = 2,
}

-- The houses (m_common.num_houses and init_houses are with the start
-- values): the people each needs before it comes up, the first three for a
-- new city of 20 and the next ones as the demo campaign's levels bring
-- people (22, 24, 27, 30 and 35 after its first five won levels); house 10
-- stands where the port is built. Their centres lie half a house above
-- their feet. Window lights and chimney smokes come and go.
m_common.house_need_men_to_live = { 0, 10, 20, 24, 27, 30, 35, 40, 46, 22, 52, 60 }
do
	local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
	local places = dofile(here .. "shared/house_places.lua")
	m_common.house_center_pos = {}
	for n, p in ipairs(places) do m_common.house_center_pos[n] = { p[1], p[2] - 22 } end
end
m_common.houses_light_time_off = { 3000, 9000 }
m_common.houses_light_time_on = { 2000, 6000 }
m_common.houses_smoke_time_off = { 4000, 10000 }
m_common.houses_smoke_time_on = { 3000, 7000 }
