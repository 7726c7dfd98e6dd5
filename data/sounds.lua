-- Sounds of the demo content pack, by name:
-- { file, kind (0 effect, 1 music sample, 2 tracker music), loop, own volume in percent }.
SOUNDS["click"] = {"gen\\sound\\click.wav", 0, false, 100}
SOUNDS["select"] = {"gen\\sound\\select.wav", 0, false, 100}
SOUNDS["music_demo"] = {"gen\\sound\\music_demo.wav", 1, true, 100}
-- Scene changes: the cloud curtain closing and opening, and the menu music.
SOUNDS["trans_cloud_start"] = {"gen\\sound\\select.wav", 0, false, 80}
SOUNDS["trans_cloud_end"] = {"gen\\sound\\click.wav", 0, false, 80}
SOUNDS["music_menu"] = {"gen\\sound\\music_demo.wav", 1, true, 100}
-- The music of the levels.
SOUNDS["music_level"] = {"gen\\sound\\music_demo.wav", 1, true, 100}
-- The field: a chain growing one cell at a time (the pitch climbs up to the
-- eighth step), chains knocked off, the hint and a black shell appearing.
for step = 1, 8 do
	SOUNDS["g_select_" .. step] = {"gen\\sound\\select_" .. step .. ".wav", 0, false, 70}
end
for variant = 1, 5 do
	SOUNDS["g_chain_" .. variant] = {"gen\\sound\\chain_" .. variant .. ".wav", 0, false, 80}
end
SOUNDS["g_chain_bonus"] = {"gen\\sound\\chain_bonus.wav", 0, false, 80}
SOUNDS["g_hint"] = {"gen\\sound\\hint.wav", 0, false, 60}
SOUNDS["g_black_chip_app"] = {"gen\\sound\\black_shell.wav", 0, false, 80}
-- The level's start phase: a call when it begins and the "go" after 1250 ms.
SOUNDS["g_start_start"] = {"gen\\sound\\select.wav", 0, false, 80}
SOUNDS["g_start_go"] = {"gen\\sound\\click.wav", 0, false, 90}
-- The end of a level: the failure call, the win call and the win's music
-- after the remaining time has been counted.
SOUNDS["g_level_failed"] = {"gen\\sound\\black_shell.wav", 0, false, 90}
SOUNDS["g_level_win"] = {"gen\\sound\\chain_bonus.wav", 0, false, 90}
SOUNDS["g_level_win_music"] = {"gen\\sound\\music_demo.wav", 0, false, 80}
