-- The tasks panel: textures, images, nodes, effects and sounds of the task
-- slots, their hover popups' texts, the completion effects, and the text of
-- the level summary card. Run by zest.lua after the fonts. The pictures are
-- drawn by the content tool into gen\tasks\ (texture group 100, loaded at
-- every level start).

local function tex(name, file) TEXTURES[name] = { file = "gen\\tasks\\" .. file .. ".png", id = 100 } end
tex("g_int_task_slot_obligatory", "slot_obligatory")
tex("g_int_task_slot_optional", "slot_optional")
tex("g_int_task_slot_cover", "slot_cover")
tex("g_int_task_slot_completed", "slot_completed")
tex("g_int_task_bar", "bar")
tex("g_int_task_icons", "icons")

local white = { 255, 255, 255, 255 }
local function nd(x, y, scale, color)
	return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = color or white }
end

-- The slot plates, 300x76, hot spot at the middle of the left edge: the slot
-- node stands where its left edge is.
local function plate(name, texture)
	IMAGES[name] = { name = name, tex = texture, texture_bounded = true, hot_spot = { 0, 38 },
		blend_mode = 2 }
end
plate("g_int_task_slot_obligatory", "g_int_task_slot_obligatory")
plate("g_int_task_slot_optional", "g_int_task_slot_optional")
plate("g_int_task_slot_cover", "g_int_task_slot_cover")
plate("g_int_task_slot_completed", "g_int_task_slot_completed")
-- The progress bar, cut on its right to the task's share.
IMAGES.g_int_task_progress = { name = "g_int_task_progress", tex = "g_int_task_bar", x = 0, y = 0,
	w = 60, h = 10, hot_spot = { 0, 0 }, blend_mode = 2 }

-- The icon sheet: 40x40 cells, eight to a row.
local icons = { "med", "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb",
	"combo", "score", "gold" }
for c = 1, 16 do icons[#icons + 1] = "chip_" .. c end
for h = 1, 8 do icons[#icons + 1] = "hero_" .. h end
for _, p in ipairs({ "prize_score", "prize_gold", "prize_phoenix", "prize_time", "prize_coin",
	"prize_man", "completed" }) do
	icons[#icons + 1] = p
end
local iconCell = {}
for i, name in ipairs(icons) do
	local cell = i - 1
	iconCell[name] = cell
	IMAGES["g_int_task_icon_img_" .. name] = { name = "g_int_task_icon_img_" .. name,
		tex = "g_int_task_icons", x = (cell % 8) * 40, y = math.floor(cell / 8) * 40, w = 40, h = 40,
		hot_spot = { 20, 20 }, blend_mode = 2 }
end

NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }

NODES.g_int_task_main_obligatory = { type = 1, image = "g_int_task_slot_obligatory", node_data = nd(0, 0) }
NODES.g_int_task_main_optional = { type = 1, image = "g_int_task_slot_optional", node_data = nd(0, 0) }
NODES.g_int_task_cover = { type = 1, image = "g_int_task_slot_cover", node_data = nd(0, 0) }
NODES.g_int_task_back_completed = { type = 1, image = "g_int_task_slot_completed", node_data = nd(0, 0) }
NODES.g_int_task_med_cover = { type = 1, image = "g_int_task_slot_cover",
	node_data = nd(0, 0, 1, { 90, 255, 210, 80 }) }

-- The task's icon and the bar under it are in view while the slot is closed;
-- the prize's icon and text and the description come into view when it opens.
for _, name in ipairs(icons) do
	local x, y, scale = 36, -12, 1
	if name:sub(1, 6) == "prize_" then x, y, scale = 100, -20, 0.7 end
	if name == "completed" then x, y, scale = 36, -12, 1.1 end
	NODES["g_int_task_" .. (name:sub(1, 6) == "prize_" and "prize_icon_" .. name:sub(7) or "icon_" .. name)] =
		{ type = 1, image = "g_int_task_icon_img_" .. name, node_data = nd(x, y, scale) }
end
NODES.g_int_task_progress = { type = 1, image = "g_int_task_progress", node_data = nd(6, 24) }
-- The description fills the open slot right of the prize, wrapped to its
-- width (150 px at the text's scale) in up to three lines.
NODES.nt_g_int_task_desc = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = "",
	max_width = 214, node_data = nd(140, 0, 0.7) }
NODES.nt_g_int_task_desc_med = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = "",
	max_width = 214, node_data = nd(140, 0, 0.7, { 255, 255, 230, 140 }) }
-- The prize's number under its icon, in the column left of the description;
-- a closed slot keeps it just past the screen's right edge.
NODES.nt_g_int_task_prize_num = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = "",
	node_data = nd(104, 14, 0.55) }
NODES.nt_notext = NODES.nt_notext or { type = 4, font = "plain20", text = "", node_data = nd(0, 0) }

-- The slots slide in, out and open; the cover lights up under the pointer.
local function slide(speed)
	return { stopflags = 2, motion = { type = 1 },
		velocity = { type = 1, param = 0, data = { 0, speed, speed } } }
end
FX.g_int_task_show = slide(300)
FX.g_int_task_hide = slide(300)
FX.g_int_task_open = slide(600)
FX.noalpha = { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }
FX.g_int_task_cover = { stopflags = 1, lifetime = 200,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } } }
FX.g_int_task_uncover = { stopflags = 1, lifetime = 200,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } } }
FX.g_int_task_back_completed_app = { stopflags = 1, lifetime = 400,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } } }

-- Completion: a burst over the slot (in the interface's effect pool) and a
-- glow that rises on the slot and dies away.
FX.g_task_complete_effect = { stopflags = 1, lifetime = 900,
	hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 900, 3, 3 } },
	vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 900, 3, 3 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 900, 0, 0 } } }
NODES.g_task_complete_effect = { type = 1, image = "g_int_task_icon_img_completed",
	fx = "g_task_complete_effect", node_data = nd(0, 0) }
FX.g_int_task_complete_effect = { stopflags = 1, lifetime = 1200,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 200, 200, 1200, 0, 0 } } }
NODES.g_int_task_complete_effect = { type = 1, image = "g_int_task_slot_cover",
	fx = "g_int_task_complete_effect", die_with_fx_stop = true, node_data = nd(0, 0) }

SOUNDS["g_task_cover"] = {"gen\\sound\\select.wav", 0, false, 50}
SOUNDS["g_task_open"] = {"gen\\sound\\click.wav", 0, false, 70}
SOUNDS["g_task_close"] = {"gen\\sound\\click.wav", 0, false, 60}
SOUNDS["g_task_complete"] = {"gen\\sound\\chain_bonus.wav", 0, false, 90}

-- The popups' texts (the items are in shared\covernode_tasks.lua).
local popups = {
	med = "The medallion part is somewhere on the field",
	tile = "Chains over a tile break one of its layers",
	gem = "Gems count when they drop out of the field",
	monolith = "Chains beside a monolith wear it down",
	chest = "Chests count when they drop out of the field",
	phoenix = "Knock the phoenix feathers off",
	coin = "Knock coins off the field",
	stone = "Stones count when they drop out of the field",
	bomb = "Chains through bombs and lightnings fire them",
	combo = "Chains through combo elements use them",
	score = "Score in chains and prizes",
	gold = "Earn gold in the level",
}
for c = 1, 16 do popups["chip_" .. c] = "Knock chips of this colour off" end
for _, h in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus",
	"aphrodite" }) do
	popups["hero_" .. h] = "Call this hero from the heroes panel"
end
for key, text in pairs(popups) do
	NODES["g_task_popup_" .. key] = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = text,
		node_data = nd(8, 30, 0.6) }
end

-- The level summary card's results, under its line.
NODES.a7_level_summary_results = { type = 4, font = "plain20", h_al = 1, v_al = 0, text = "",
	node_data = nd(512, 450, 0.8) }
