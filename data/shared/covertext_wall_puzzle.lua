-- Hover texts of the hero wall (section "a21_wall", hit areas of the group
-- "a21_wall"): the puzzle tube's help while it charges and once it is ready.
covertext.a21_wall = covertext.a21_wall or {
	default_node = "w_hover_caption_popup",
	default_intersect_group = "a21_wall",
	sound_app_name = "hover_open",
	sound_dis_name = "hover_close",
	default_time_wait = 400,
	default_node_left = "w_hover_caption_left",
	default_node_right = "w_hover_caption_right",
	default_fx_appear = "fx_hover_appear",
	default_fx_disappear = "fx_hover_disappear",
}
covertext.a21_wall.help_puzzle_loading = { intersect = "puzzle_help",
	text = "The help is charging" }
covertext.a21_wall.help_puzzle_ready = { intersect = "puzzle_help",
	text = "Solve the puzzle at once" }
