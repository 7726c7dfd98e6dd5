-- The city map window's hover popups: group "a3_map". The info panel's
-- resources, the people and the castle markers get their contents from the
-- window ("noimage" until then; a marker's area moves to its marker); the
-- status pictures and the shop's purse and hint have a fixed text.
covernodes.a3_map = {
	default_ttime = 450,
	default_win = "bubble",
	default_intersect_group = "a3_map",
	default_fx_app = "fx_hover_appear",
	default_fx_dis = "fx_hover_disappear",
	sound_app_name = "hover_open",
	sound_dis_name = "hover_close",
}
local items = covernodes.a3_map
for _, r in ipairs({ "food", "defence", "culture" }) do
	items["info_" .. r] = { intersect = "info_" .. r, node = "noimage" }
end
items.up_man = { intersect = "up_man", node = "noimage" }
for n = 1, 3 do items["up_castle_" .. n] = { intersect = "up_castle", node = "noimage", ttime = 250 } end
for _, key in ipairs({ "up_status_now", "up_status_next", "shop_gold", "shop_hint" }) do
	items[key] = { intersect = key, node = "nt_a3_covernode_" .. key }
end

managers.a3_map_info = {
	{ "a3_map", "info_food" }, { "a3_map", "info_defence" }, { "a3_map", "info_culture" },
	{ "a3_map", "up_castle_1" }, { "a3_map", "up_castle_2" }, { "a3_map", "up_castle_3" },
	{ "a3_map", "up_man" },
}
managers.a3_map_up = { { "a3_map", "up_status_now" }, { "a3_map", "up_status_next" } }
managers.a3_map_shop = { { "a3_map", "shop_gold" }, { "a3_map", "shop_hint" } }
