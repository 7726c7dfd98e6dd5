-- Background "g_back_poseidon": the sea god's hall under the water:
-- sand, weed swaying, bubbles rising and light falling in.
local parts = dofile("config_gamedata/g_back/scene_parts.lua")
parts.head({ 133, 131, 120, 125 }, { { "gbk_water", 3000, 6000 } })

effect_surf_wave1_1 = parts.surf("gbk_surf_node", "gbk_surf", 60, 160, 2)
effect_surf_wave1_2 = parts.surf("gbk_surf_node", "gbk_surf", 160, 260, 2)
effect_surf_wave2_1 = parts.surf("gbk_surf_node", "gbk_surf", 260, 360, 2)
effect_surf_wave2_2 = parts.surf("gbk_surf_node", "gbk_surf", 360, 460, 2)
effect_surf_ray1l_1 = parts.surf("gbk_ray_node", "gbk_ray", 0, 40, 1)
effect_surf_ray1r_1 = parts.surf("gbk_ray_node", "gbk_ray", 0, 40, 1)
effect_surf_ray2l_1 = parts.surf("gbk_ray_node", "gbk_ray", 20, 60, 1)
effect_surf_ray2r_1 = parts.surf("gbk_ray_node", "gbk_ray", 20, 60, 1)

scenario_1 = {}
