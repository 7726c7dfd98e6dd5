-- Background "g_back_atlant": the sunken land's golden city on its
-- hill under a warm sky, with a sun, bushes, a tree, clouds, fog and leaves
-- blowing across.
local parts = dofile("config_gamedata/g_back/scene_parts.lua")
parts.head({ 130, 123, 125 }, { { "gbk_wind", 6000, 11000 } })

effect_cloud_med = parts.clouds("gbk_cloud", 30, 200, 3)
effect_wave_fog_1 = parts.strip("gbk_fog", 600, 0.5, 1)
effect_wave_fog_2 = parts.strip("gbk_fog", 660, 0.8, 2)
effect_surf_leaf = parts.surf("gbk_leaf_node", "gbk_leaf", 100, 500, 3, 300, 760)

scenario_1 = { sun = "gb3_sun", tree = "gb3_tree", bush_down = { "gb3_bush_1", "gb3_bush_2" },
	bush_up = { "gb3_bush_3", "gb3_bush_4" } }
scenario_2 = { sun = "gb3_sun", tree = "gb3_tree", bush_down = { "gb3_bush_2", "gb3_bush_1" },
	bush_up = { "gb3_bush_4", "gb3_bush_3" } }
