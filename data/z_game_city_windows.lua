-- The tables of the city's smaller windows: the view (window 31), the map
-- help (window 43) and the building info (window 32), with their display
-- texts. Run by z_game.lua.

-- The view's small panel: how long it stays with the mouse away from it
-- (ms), and where it stands shown and hidden (below the screen).
a31_view = a31_view or {}
a31_view.show_time = 2500
a31_view.panel_show_pos = { 300, 712 }
a31_view.panel_hide_pos = { 300, 900 }

-- The map help: its pages, each a list of captioned pictures (nodes), and
-- the counter under them.
a43_maphelp = a43_maphelp or {}
a43_maphelp.max_pages = 3
a43_maphelp.page = {
	{ "a43_build_shop", "a43_build_gold", "a43_build_info" },
	{ "a43_res_food", "a43_res_defence", "a43_res_culture" },
	{ "a43_people_new", "a43_people_castle" },
}
texts.a43_maphelp = texts.a43_maphelp or {}
texts.a43_maphelp.counter = "%1%/%2%"

-- The building info: where the picture's foot stands and how much larger
-- than on the buy popup it is drawn, to fill its frame; the places of the
-- big resource icons for one, two and three resources (offsets from the
-- window's middle), in the column under the description; and the total
-- under each.
a32_buildinfo = a32_buildinfo or {}
a32_buildinfo.icon_pos = { -150, 62 }
a32_buildinfo.icon_scale = 2.2
a32_buildinfo.res_icon_pos_1_1 = { 140, 22 }
a32_buildinfo.res_icon_pos_2_1 = { 90, 22 }
a32_buildinfo.res_icon_pos_2_2 = { 190, 22 }
a32_buildinfo.res_icon_pos_3_1 = { 50, 22 }
a32_buildinfo.res_icon_pos_3_2 = { 140, 22 }
a32_buildinfo.res_icon_pos_3_3 = { 230, 22 }
texts.a32_buildinfo = texts.a32_buildinfo or {}
texts.a32_buildinfo.res_total = "+%1%"
