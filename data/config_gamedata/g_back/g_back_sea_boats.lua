-- Background "g_back_sea_boats": the open sea under a bright sky, waves
-- rolling, foam and ripples coming and going, clouds and sailing boats.
border_color = { 255, 240, 214, 140 }

max_textures = 2
tex_num = { 124, 125 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "gbk_water", "gbk_wind" },
	sound_surr_time = { { 4000, 7000 }, { 10000, 16000 } },
}

-- The whole screen, sky and sea, sliding slowly; the shore in front.
effect_wave_back = { node = "gbk_sea_back", start_pos = { 0, 0 }, vel = 0.3, dir = 1 }
effect_wave_coast = { node = "gbk_sea_coast", start_pos = { 0, 708 }, vel = 0.6, dir = 2 }

-- Foam and ripples in bands of the sea, from far (small, slow) to near.
local function surf(top, bottom, ceiling, fx)
	return {
		node = "gbk_surf_node", num_nodes = 2, fx = fx, num_fx = 2,
		min_surfs = ceiling, max_surfs = ceiling * 2, min_surfs_time = 2000, max_surfs_time = 5000,
		min_surfs_ver = 1, max_surfs_ver = 4, min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
		num_every_time = 2, common_time = 0,
		intersect_rect = { start = { 0, top, 1024, bottom }, endd = { 0, top, 1024, bottom } },
	}
end
effect_surf_ripples1_1 = surf(320, 360, 4, "gbk_surf")
effect_surf_ripples2_1 = surf(360, 420, 4, "gbk_surf")
effect_surf_ripples3_1 = surf(420, 480, 4, "gbk_surf")
effect_surf_surfdark1_1 = surf(470, 520, 3, "gbk_surf")
effect_surf_surfdark2_1 = surf(520, 570, 3, "gbk_surf")
effect_surf_surf4_1 = surf(480, 530, 3, "gbk_surf")
effect_surf_surf4_2 = surf(480, 530, 3, "gbk_surf")
effect_surf_surf3_1 = surf(540, 590, 3, "gbk_surf")
effect_surf_surf3_2 = surf(540, 590, 3, "gbk_surf")
effect_surf_surf2_1 = surf(600, 650, 3, "gbk_surf")
effect_surf_surf2_2 = surf(600, 650, 3, "gbk_surf")
effect_surf_surf1_1 = surf(650, 700, 3, "gbk_surf")
effect_surf_surf1_2 = surf(650, 700, 3, "gbk_surf")

effect_cloud_clouds = {
	dir_border = 2, limit_border_min = 0, limit_border_max = 1024,
	num_clouds = 3,
	clouds = {
		{ node = "gbk_cloud", fx = "gbk_cloud_drift", rect_start_area = { -200, 20, -190, 90 },
		  rect_end_area = { 1100, 20, 1110, 90 }, rect_full_area = { 0, 20, 900, 90 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
		{ node = "gbk_cloud", fx = "gbk_cloud_slow", rect_start_area = { -200, 90, -190, 170 },
		  rect_end_area = { 1100, 90, 1110, 170 }, rect_full_area = { 0, 90, 900, 170 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
		{ node = "gbk_cloud", fx = "gbk_cloud_drift", rect_start_area = { -200, 150, -190, 220 },
		  rect_end_area = { 1100, 150, 1110, 220 }, rect_full_area = { 0, 150, 900, 220 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
	},
}

scenario_1 = { num_boats = 2, boat_node = { "gbk_boat_1", "gbk_boat_2" } }
