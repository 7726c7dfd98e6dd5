-- The task slots' hover popups: group "g_task", one item per popup key; the
-- slot sets each item's hit area to its own closed slot.
covernodes.g_task = {
	default_ttime = 600,
	default_win = "bubble",
	default_intersect_group = "g_int",
	default_fx_app = "fx_hover_appear",
	default_fx_dis = "fx_hover_disappear",
	sound_app_name = "hover_open",
	sound_dis_name = "hover_close",
}
local keys = { "med", "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb",
	"combo", "score", "gold" }
for c = 1, 16 do keys[#keys + 1] = "chip_" .. c end
for _, h in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus",
	"aphrodite" }) do
	keys[#keys + 1] = "hero_" .. h
end
for _, key in ipairs(keys) do
	covernodes.g_task[key] = { intersect = "task_slot_1", node = "g_task_popup_" .. key }
end
