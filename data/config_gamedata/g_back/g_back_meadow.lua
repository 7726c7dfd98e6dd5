-- Background "g_back_meadow": a sunny meadow with columns, drifting clouds
-- and falling petals.
-- The tint of the field border {A, R, G, B}.
border_color = { 255, 240, 214, 140 }

max_textures = 2
tex_num = { 120, 125 }

sounds = {
	sound_surr_num = 1,
	sound_surr_name = { "gbk_wind" },
	sound_surr_time = { { 7000, 12000 } },
}

effect_cloud_cloud_up = {
	dir_border = 2, limit_border_min = 0, limit_border_max = 1024,
	num_clouds = 3,
	clouds = {
		{ node = "gbk_cloud", fx = "gbk_cloud_drift", rect_start_area = { -200, 20, -190, 120 },
		  rect_end_area = { 1100, 20, 1110, 120 }, rect_full_area = { 0, 20, 900, 120 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
		{ node = "gbk_cloud", fx = "gbk_cloud_slow", rect_start_area = { -200, 120, -190, 220 },
		  rect_end_area = { 1100, 120, 1110, 220 }, rect_full_area = { 0, 120, 900, 220 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
		{ node = "gbk_cloud", fx = "gbk_cloud_drift", rect_start_area = { -200, 60, -190, 160 },
		  rect_end_area = { 1100, 60, 1110, 160 }, rect_full_area = { 0, 0, 0, 0 },
		  is_random_appear = false, pos_start = { 420, 90 }, move_type = 1 },
	},
}

-- The columns stand where the scenario puts them.
scenario_1 = { columns_pos = { 40, 300 } }
scenario_2 = { columns_pos = { 760, 340 } }
