-- Hover texts of the hero wall's hidden-object game: the hidden objects of
-- prometheus's scene, the tube's slots (empty, or holding a whole object)
-- and its hint button. Areas of the group "a21_wall" (intersects_wall.lua).
covertext.a21_wall = covertext.a21_wall or {
	default_node = "hover_caption_popup",
	default_intersect_group = "a21_wall",
	sound_app_name = "hover_open",
	sound_dis_name = "hover_close",
	default_time_wait = 500,
	default_node_left = "hover_caption_left",
	default_node_right = "hover_caption_right",
	default_fx_appear = "fx_hover_appear",
	default_fx_disappear = "fx_hover_disappear",
}
do
	local t = covertext.a21_wall
	local hero = "prometheus"
	local hidden = { "A shrine with bronze doors", "A lion's head over a dry basin",
		"A pillar with a seam in its stone", "A torch that has gone out" }
	local whole = { "The bronze key: carry it to the shrine",
		"The jug: carry it to the lion fountain", "The hammer: carry it to the pillar",
		"The fire bowl: carry it to the torch" }
	for n = 1, 4 do
		t["hidden_" .. hero .. "_" .. n] = { intersect = "w_hidden_" .. hero .. "_" .. n, text = hidden[n] }
		t["slot_empty_" .. n] = { intersect = "tube_ispy_slot_" .. n,
			text = "Find this object's parts in the scene" }
		t["slot_" .. hero .. "_" .. n] = { intersect = "tube_ispy_slot_" .. n, text = whole[n] }
	end
	t.help_ready = { intersect = "tube_ispy_help", text = "A hint: what to do next" }
	t.help_loading = { intersect = "tube_ispy_help", text = "The hint is gathering strength" }
end
