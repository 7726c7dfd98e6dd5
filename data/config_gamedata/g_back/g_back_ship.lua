-- Background "g_back_ship": a sunken ship on the sea floor, its sail
-- torn, bubbles rising and light falling through the water.
local parts = dofile("config_gamedata/g_back/scene_parts.lua")
parts.head({ 134, 124, 125 }, { { "gbk_water", 3000, 6000 } })

effect_surf_wave1_1 = parts.surf("gbk_surf_node", "gbk_surf", 60, 200, 2)
effect_surf_wave2_1 = parts.surf("gbk_surf_node", "gbk_surf", 200, 380, 2)
effect_surf_ray1_1 = parts.surf("gbk_ray_node", "gbk_ray", 0, 40, 1)
effect_surf_ray2_1 = parts.surf("gbk_ray_node", "gbk_ray", 20, 60, 1)

scenario_1 = {}
