-- Background "g_back_bonus": a treasure night: golden houses with
-- lit windows, flashes of gold in the sky, fog and water below.
local parts = dofile("config_gamedata/g_back/scene_parts.lua")
parts.head({ 135, 120, 125 }, { { "gbk_wind", 7000, 12000 } })

effect_cloud_cloud_up = parts.clouds("gbk_cloud_dark", 20, 140, 2)
effect_cloud_cloud_down = parts.clouds("gbk_cloud_dark", 600, 700, 2)
effect_cloud_fog_1 = parts.clouds("gbk_cloud", 520, 600, 2)
effect_wave_fog_big_1 = parts.strip("gbk_fog", 560, 0.4, 1)
effect_wave_fog_big_2 = parts.strip("gbk_fog", 620, 0.6, 2)
effect_wave_fog_big_3 = parts.strip("gbk_fog", 680, 0.8, 1)

scenario_1 = {}
