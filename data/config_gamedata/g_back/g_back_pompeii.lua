-- Background "g_back_pompeii": a town under a smoking volcano, its
-- windows lit, lava glowing and ash clouds drifting.
local parts = dofile("config_gamedata/g_back/scene_parts.lua")
parts.head({ 132, 125 }, { { "gbk_wind", 5000, 9000 } })

effect_wave_cloud_down = parts.strip("gbk_cloud_dark", 560, 0.4, 1)
effect_cloud_cloud_big = parts.clouds("gbk_cloud_dark", 10, 120, 2)
effect_cloud_cloud_up = parts.clouds("gbk_cloud_dark", 120, 220, 2)
effect_cloud_cloud_small = parts.clouds("gbk_cloud", 60, 160, 2)

scenario_1 = {}
