-- The treasures hall's popups: group "a25_treasures", one item per trophy
-- ("trophy_" .. name) over its place; the hall puts the trophy's name (or
-- the closed name) and its description into each. The set
-- "a25_treasures_trophies" lists the 27 items.
local names = { "picture", "horn", "apples", "medallion", "spearman", "gorgon", "horseman",
	"woman", "hydra", "swordman", "sphinx", "leo", "helmet", "redvase", "smalljug", "horse",
	"minotaur", "womanjug", "grape", "juggold", "fish", "fleece", "emerald", "fatlyre", "vase",
	"lyre", "ship" }
covernodes.a25_treasures = {
	default_ttime = 400,
	default_win = "trophy_bubble",
	default_intersect_group = "a25_treasures",
	default_fx_app = "fx_hover_appear",
	default_fx_dis = "fx_hover_disappear",
	sound_app_name = "hover_open",
	sound_dis_name = "hover_close",
}
managers.a25_treasures_trophies = {}
for _, name in ipairs(names) do
	covernodes.a25_treasures["trophy_" .. name] = { intersect = "trophy_" .. name,
		node = "a25_popup_holder" }
	table.insert(managers.a25_treasures_trophies, { "a25_treasures", "trophy_" .. name })
end
-- A 320x100 bubble that opens towards the screen centre.
windows.trophy_bubble = {
	node = { left_up = "a25_bubble_lu", right_up = "a25_bubble_ru",
		right_down = "a25_bubble_rd", left_down = "a25_bubble_ld" },
	hotspot = { left_up = { 16, 16 }, right_up = { -336, 16 }, right_down = { -336, -116 },
		left_down = { 16, -116 } },
}
