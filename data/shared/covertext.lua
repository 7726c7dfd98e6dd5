-- Hover texts of the demo screens: one section per screen, its default_...
-- keys and one table per entry (intersect names an area of the section's
-- default_intersect_group; ttime overrides default_time_wait, in ms).

covertext = {
	map = {
		default_node = "hover_caption_popup",
		default_intersect_group = "map",
		sound_app_name = "hover_open",
		sound_dis_name = "hover_close",
		default_time_wait = 400,
		default_node_left = "hover_caption_left",
		default_node_right = "hover_caption_right",
		default_fx_appear = "fx_hover_appear",
		default_fx_disappear = "fx_hover_disappear",
		market = { intersect = "market", text = "Market: trade goods for gold" },
		house = { intersect = "house", ttime = 250, text = "Your house" },
		castle_place = { intersect = "castle", text = "The castle hill: the castle grows here" },
		castle = { intersect = "castle", text = "The castle" },
		museum = { intersect = "museum", text = "The museum: your treasures" },
	},
}
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covertext_buildings.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covertext_houses.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covertext_wall_puzzle.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covertext_wall.lua")
