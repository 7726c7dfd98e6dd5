-- The hero wall's popups: group "a21_wall", one item per state of the
-- selected slot (set_1 locked, set_2 picture puzzle, set_3 hidden objects),
-- the locked one over the centre picture, the games' over the play button,
-- which their popup moves off to stay clear of.
covernodes.a21_wall = {
	default_ttime = 700,
	default_win = "bubble",
	default_intersect_group = "a21_wall",
	default_fx_app = "fx_hover_appear",
	default_fx_dis = "fx_hover_disappear",
	sound_app_name = "hover_open",
	sound_dis_name = "hover_close",
	set_1 = { intersect = "game_area", node = "w_popup_set_1" },
	set_2 = { intersect = "play_area", node = "w_popup_set_2" },
	set_3 = { intersect = "play_area", node = "w_popup_set_3" },
}
