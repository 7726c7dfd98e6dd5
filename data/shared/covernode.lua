-- Hover popups of the demo screens. covernodes: one table per group, its
-- default_... keys and one table per item; windows: bubble styles with the
-- NODES names of their four variants and where each sits beside the pointer;
-- managers: the items of a screen, in order (a lower index wins where areas
-- overlap).

covernodes = {
	map_hints = {
		default_ttime = 500,
		default_win = "bubble",
		default_intersect_group = "map",
		default_fx_app = "fx_hover_appear",
		default_fx_dis = "fx_hover_disappear",
		sound_app_name = "hover_open",
		sound_dis_name = "hover_close",
		castle = { intersect = "castle", node = "hover_castle_text" },
		well = { intersect = "well", node = "hover_well_text", ttime = 300 },
	},
}

windows = {
	-- A 200x60 bubble that opens towards the screen centre, 16 pixels off the pointer.
	bubble = {
		node = {
			left_up = "hover_bubble_lu",
			right_up = "hover_bubble_ru",
			right_down = "hover_bubble_rd",
			left_down = "hover_bubble_ld",
		},
		hotspot = {
			left_up = { 16, 16 },
			right_up = { -216, 16 },
			right_down = { -216, -76 },
			left_down = { 16, -76 },
		},
	},
}

managers = {
	map = { { "map_hints", "castle" }, { "map_hints", "well" } },
	-- The level interface's popups by mode; the panels that bring them are
	-- not in the demo content yet.
	g_interface_normal = {},
	g_interface_bonus = {},
	g_interface_puzzle = {},
}
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covernode_tasks.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covernode_heroes.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covernode_wall.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covernode_city_map.lua")
dofile((package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or "") .. "covernode_treasures.lua")
