-- Sounds of the demo content pack, by name:
-- { file, kind (0 effect, 1 music sample, 2 tracker music), loop, own volume in percent }.
SOUNDS["click"] = {"gen\\sound\\click.wav", 0, false, 100}
SOUNDS["select"] = {"gen\\sound\\select.wav", 0, false, 100}
SOUNDS["music_demo"] = {"gen\\sound\\music_demo.wav", 1, true, 100}
-- Scene changes: the cloud curtain closing and opening, and the menu music.
SOUNDS["trans_cloud_start"] = {"gen\\sound\\select.wav", 0, false, 80}
SOUNDS["trans_cloud_end"] = {"gen\\sound\\click.wav", 0, false, 80}
SOUNDS["music_menu"] = {"gen\\sound\\music_demo.wav", 1, true, 100}
