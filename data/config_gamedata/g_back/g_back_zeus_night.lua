-- Background "g_back_zeus_night": the temple under the night sky, with
-- twinkling stars, shooting stars, the moon, clouds and falling leaves.
border_color = { 255, 240, 214, 140 }

max_textures = 2
tex_num = { 123, 125 }

sounds = {
	sound_surr_num = 1,
	sound_surr_name = { "gbk_wind" },
	sound_surr_time = { { 8000, 14000 } },
}

back_node = "gb4_back"
temple_node = "gb4_temple"
is_surf_star_big = true
is_surf_star_small = false

effect_cloud_up = {
	dir_border = 2, limit_border_min = 0, limit_border_max = 1024,
	num_clouds = 2,
	clouds = {
		{ node = "gbk_cloud_dark", fx = "gbk_cloud_slow", rect_start_area = { -200, 60, -190, 160 },
		  rect_end_area = { 1100, 60, 1110, 160 }, rect_full_area = { 0, 60, 900, 160 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
		{ node = "gbk_cloud_dark", fx = "gbk_cloud_drift", rect_start_area = { -200, 150, -190, 250 },
		  rect_end_area = { 1100, 150, 1110, 250 }, rect_full_area = { 0, 150, 900, 250 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
	},
}
effect_cloud_down = {
	dir_border = 0, limit_border_min = 0, limit_border_max = 0,
	num_clouds = 1,
	clouds = {
		{ node = "gbk_cloud_dark", fx = "gbk_cloud_slow", rect_start_area = { -200, 660, -190, 700 },
		  rect_end_area = { 1100, 660, 1110, 700 }, rect_full_area = { 0, 660, 900, 700 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
	},
}

-- Shooting stars across the upper sky.
effect_surf_star_big = {
	node = "gbk_star_node", num_nodes = 1, fx = "gbk_shooting_star", num_fx = 1,
	min_surfs = 1, max_surfs = 2, min_surfs_time = 2000, max_surfs_time = 4000,
	min_surfs_ver = 40, max_surfs_ver = 90, min_surfs_ver_time = 3000, max_surfs_ver_time = 6000,
	num_every_time = 1, common_time = 0,
	intersect_rect = { start = { 100, 10, 700, 60 }, endd = { 300, 150, 1000, 250 } },
}

effect_surf_leaf_night = {
	node = "gbk_leaf_node", num_nodes = 1, fx = "gbk_leaf", num_fx = 2,
	min_surfs = 3, max_surfs = 8, min_surfs_time = 3000, max_surfs_time = 7000,
	min_surfs_ver = 4, max_surfs_ver = 10, min_surfs_ver_time = 2000, max_surfs_ver_time = 4000,
	num_every_time = 1, common_time = 0,
	intersect_rect = { start = { 600, 230, 1000, 260 }, endd = { 300, 780, 1000, 790 } },
}

scenario_1 = {
	moon = "gb4_moon",
	num_tree_big = 2, tree_big_node = { "gb4_tree_big_1", "gb4_tree_big_2" },
	num_tree_small = 2, tree_small_node = { "gb4_tree_small_1", "gb4_tree_small_2" },
	num_star_blink = 24,
	num_leaf_effect = 1, leaf_effect = { "effect_surf_leaf_night" },
}
