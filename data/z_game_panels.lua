-- The medallion of the demo, the level screen's top line and the texts of
-- the medallion finale. Run at the end of z_game.lua.

-- levels_med[level] = { name = medallion name ("" for none), num = the
-- level's part }. Every level needs an entry. The demo plays the medallion
-- of the first hero, Prometheus, which has three parts; the medallion level
-- places the last one, so its finale shows the whole medallion.
levels_med = levels_med or {}
for _, level in ipairs({ "level_0_basic_01", "level_0_basic_02", "level_0_basic_03",
	"level_0_basic_04", "level_0_reserve_01", "level_extra_bonus_chapter0_01" }) do
	levels_med[level] = { name = "", num = 0 }
end
levels_med.level_0_med_01 = { name = "prometheus", num = 2 }

-- The medallion's pictures (its own group, beside the hero wall's other
-- medallions in z_game_wall.lua) and part count; where its finale begins and
-- ends, and its pauses in ms.
g_interface.med_prometheus = { textures_id = 121, num_parts = 3 }
g_interface.med_back_start_pos = { 512, -160 }
g_interface.med_back_end_pos = { 512, 300 }
g_interface.med_start_time_startcomplete = 1600
g_interface.med_start_time_startpart = 1000
g_interface.med_start_time_idle = 5000
g_interface.med_start_time_dis = 800

-- The line at the top of the level screen names the level and its mode.
debug.gamefield_up_panel = true

texts = texts or {}
texts.g_med = texts.g_med or {}
texts.g_med.title_close = "A part of the medallion"
texts.g_med.desc_close = "Collect every part to make the medallion whole."
texts.g_med.title_prometheus = "The Medallion of Prometheus"
texts.g_med.title_player = "Your Medallion"
texts.g_med.desc_complete = "The medallion is whole again!"
texts.g_int_common = texts.g_int_common or {}
texts.g_int_common.normal_mode = "normal"
texts.g_int_common.bonus_mode = "bonus"
texts.g_int_common.puzzle_mode = "puzzle"
texts.g_int_common.med_mode = "medallion"
texts.g_int_common.up_text = "Chapter %1%, level %2% - %3%"
