-- The heroes panel's popups: group "g_heroes", six items per hero (its look
-- at ranks 0 to 3, the click on an uncharged hero, and a power without
-- anything to act on). Each slot gives its hero's items its own hit area.
covernodes.g_heroes = {
	default_ttime = 500,
	default_win = "bubble",
	default_intersect_group = "g_int",
	default_fx_app = "fx_hover_appear",
	default_fx_dis = "fx_hover_disappear",
	sound_app_name = "hover_open",
	sound_dis_name = "hover_close",
}
managers.g_heroes = {}
for _, h in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus",
	"aphrodite" }) do
	for _, suffix in ipairs({ "_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click",
		"_click_notarget" }) do
		local key = h .. suffix
		covernodes.g_heroes[key] = { intersect = "hero_slot_1", node = "g_heroes_popup_" .. key }
		managers.g_heroes[#managers.g_heroes + 1] = { "g_heroes", key }
	end
end
