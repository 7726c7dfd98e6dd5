-- Background "g_back_cave": a cave mouth with a glowing band of smoke, dark
-- clouds, trees and a fire.
border_color = { 255, 240, 214, 140 }

max_textures = 2
tex_num = { 121, 125 }

sounds = {
	sound_surr_num = 2,
	sound_surr_name = { "gbk_drip", "gbk_wind" },
	sound_surr_time = { { 3000, 6000 }, { 9000, 15000 } },
}

effect_wave_cloudbig = { node = "gbk_cloudbig", start_pos = { 0, 110 }, vel = 0.4, dir = 1 }

effect_cloud_cloud_up = {
	dir_border = 1, limit_border_min = 0, limit_border_max = 1024,
	num_clouds = 2,
	clouds = {
		{ node = "gbk_cloud_dark", fx = "gbk_cloud_slow", rect_start_area = { 1030, 40, 1040, 160 },
		  rect_end_area = { -300, 40, -290, 160 }, rect_full_area = { 100, 40, 900, 160 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
		{ node = "gbk_cloud_dark", fx = "gbk_cloud_drift", rect_start_area = { 1030, 90, 1040, 200 },
		  rect_end_area = { -300, 90, -290, 200 }, rect_full_area = { 100, 90, 900, 200 },
		  is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
	},
}

scenario_1 = {}
