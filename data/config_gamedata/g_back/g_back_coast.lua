-- Background "g_back_coast": a rocky shore, the sea behind with its
-- foam rolling in, clouds and trees.
local parts = dofile("config_gamedata/g_back/scene_parts.lua")
parts.head({ 131, 124, 125 }, { { "gbk_water", 4000, 7000 }, { "gbk_wind", 9000, 14000 } })

effect_wave_cloudbig = parts.strip("gbk_cloudbig", 60, 0.3, 1)
effect_cloud_cloud_up = parts.clouds("gbk_cloud", 20, 180, 3)
effect_surf_wave1_1 = parts.surf("gbk_surf_node", "gbk_surf", 420, 520, 3)
effect_surf_wave2_1 = parts.surf("gbk_surf_node", "gbk_surf", 520, 640, 3)

scenario_1 = {}
