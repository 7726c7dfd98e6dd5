-- Background "g_back_lab": a laboratory vault with glowing lights, gems,
-- drifting vapour and rays of light falling in.
border_color = { 255, 240, 214, 140 }

max_textures = 2
tex_num = { 122, 125 }

sounds = {
	sound_surr_num = 1,
	sound_surr_name = { "gbk_drip" },
	sound_surr_time = { { 4000, 8000 } },
}

effect_cloud_cloud_up = {
	dir_border = 0, limit_border_min = 0, limit_border_max = 0,
	num_clouds = 2,
	clouds = {
		{ node = "gbk_cloud_dark", fx = "gbk_cloud_slow", rect_start_area = { -200, 10, -190, 90 },
		  rect_end_area = { 1100, 10, 1110, 90 }, rect_full_area = { 0, 10, 800, 90 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 0 },
		{ node = "gbk_cloud_dark", fx = "gbk_cloud_slow", rect_start_area = { -200, 640, -190, 700 },
		  rect_end_area = { 1100, 640, 1110, 700 }, rect_full_area = { 0, 640, 800, 700 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
	},
}

effect_surf_ray_1 = {
	node = "gbk_ray_node", num_nodes = 1, fx = "gbk_ray", num_fx = 2,
	min_surfs = 2, max_surfs = 5, min_surfs_time = 3000, max_surfs_time = 6000,
	min_surfs_ver = 8, max_surfs_ver = 20, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
	num_every_time = 1, common_time = 0,
	intersect_rect = { start = { 100, 150, 924, 170 }, endd = { 100, 160, 924, 180 } },
}

scenario_1 = {}
