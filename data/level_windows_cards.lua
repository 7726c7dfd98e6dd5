-- The level windows: the level start card of each mode (window 35, texture
-- group 35), the level failed window of each layout (36), the in-game menu
-- (4), the shadow behind them, their appear and close effects and sounds.
-- Run by zest.lua after it made the NODES, GUI, FX and SOUNDS tables.
-- Every window node sits in the middle of the screen; its children are
-- placed relative to it, so the effects scale the window about its middle.

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or 1,
		color = color or { 255, 255, 255, 255 } }
end

-- Pictures drawn by the content tool.
local function picture(name, file, group, w, h)
	TEXTURES[name] = { file = "gen\\windows\\" .. file, id = group }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
picture("a35_card", "card.png", 35)
for _, mode in ipairs({ "normal", "bonus", "puzzle", "med" }) do
	picture("a35_logo_" .. mode, "logo_" .. mode .. ".png", 35)
end
picture("a36_panel", "panel.png", 0)
picture("win_button", "button.png", 0)

-- The task and prize icons: one 64 x 64 cell each in a sheet of 8 columns.
-- A chip task's icon is named by its chips' skin + 1, as its text is: chip_1
-- the red chips (skin 0) to chip_16, one for every colour a task may count.
TEXTURES.a35_icons = { file = "gen\\windows\\icons.png", id = 35 }
local icons = { "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb", "combo",
	"score", "gold" }
for i = 1, 16 do icons[#icons + 1] = "chip_" .. i end
for i = 1, 8 do icons[#icons + 1] = "hero_" .. i end
local prizes = { "score", "gold", "time", "coin", "man" }
local cells = {}
for _, name in ipairs(icons) do cells[#cells + 1] = "a35_task_icon_" .. name end
for _, name in ipairs(prizes) do cells[#cells + 1] = "a35_prize_icon_" .. name end
cells[#cells + 1] = "a35_med_icon"
for i, name in ipairs(cells) do
	local col, row = (i - 1) % 8, math.floor((i - 1) / 8)
	IMAGES[name] = { name = name, tex = "a35_icons", x = col * 64, y = row * 64, w = 64, h = 64,
		hot_spot = { 32, 32 }, blend_mode = 2 }
	NODES[name] = { type = 1, image = name, node_data = nd(0, 0, 0.5, 0.5) }
end

-- The darkening behind a window: it fades in, and out with the window. An
-- effect sets the whole look of its node, so it runs on a holder and the
-- dark plate under it keeps its own size and colour.
FX.windows_shadow_appear = { stopflags = 1, lifetime = 250,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } } }
FX.windows_shadow_disappear_normal = { stopflags = 1, lifetime = 300,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } } }
NODES.windows_shadow_plate = { type = 1, image = "map_white",
	node_data = nd(0, 0, 128, 96, { 150, 0, 0, 0 }) }
NODES.windows_shadow = { type = 0, fx = "windows_shadow_appear", node_data = nd(0, 0),
	children = { "windows_shadow_plate" } }

-- The start card unrolls from its middle line, settles with a small swell,
-- and rolls up again when it closes; the logo drops in and fades out.
FX.win_app_scrool = { stopflags = 1, lifetime = 300,
	vscale = { type = 1, param = 0, data = { 0, 0.05, 0.05, 300, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 80, 80, 200, 255, 255 } } }
FX.win_app_scrool2 = { stopflags = 1, lifetime = 160,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 80, 1.03, 1.03, 160, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 80, 1.03, 1.03, 160, 1, 1 } } }
FX.win_dis_startlevel = { stopflags = 1, lifetime = 300,
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 0.05, 0.05 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } } }
FX.a35_logo_app = { stopflags = 1, lifetime = 450,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 0, 0, 450, 255, 255 } } }
FX.a35_logo_dis = { stopflags = 1, lifetime = 200,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } } }
-- The failed window and the menu grow in and shrink away.
FX.win_app_scale = { stopflags = 1, lifetime = 250,
	hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 250, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 250, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } } }
FX.win_dis_scale = { stopflags = 1, lifetime = 250,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.6, 0.6 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.6, 0.6 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } } }

SOUNDS["win_normal_app"] = { "gen\\sound\\select.wav", 0, false, 80 }
SOUNDS["win_normal_dis"] = { "gen\\sound\\click.wav", 0, false, 80 }

-- Texts: a line of plain20 at (x, y), `h_al` 0 left, 1 centred.
local function text(name, x, y, h_al, s, color)
	NODES[name] = { type = 4, font = "plain20", h_al = h_al or 1, v_al = 1, text = s or "",
		node_data = nd(x, y, 1, 1, color or { 255, 60, 40, 20 }) }
end
local function title(name, x, y, s)
	NODES[name] = { type = 4, font = "title40", h_al = 1, v_al = 1, text = s or "",
		node_data = nd(x, y, 0.8, 0.8, { 255, 90, 50, 20 }) }
end

-- Buttons: the button picture with a caption, lighter under the mouse.
NODES.win_button_normal = { type = 1, image = "win_button", node_data = nd(0, 0) }
NODES.win_button_cover = { type = 1, image = "win_button", node_data = nd(0, 0, 1.04, 1.04,
	{ 255, 255, 240, 200 }) }
NODES.win_button_pressed = { type = 1, image = "win_button", node_data = nd(0, 0, 1, 1,
	{ 255, 190, 170, 140 }) }
NODES.win_button_caption = { type = 4, font = "plain20", h_al = 1, v_al = 1,
	node_data = nd(0, 0, 1, 1, { 255, 255, 250, 235 }) }
-- The cover picture fades in over the normal one and out again; the caption
-- swells a little under the mouse. Each effect starts at its holder's place.
FX.win_button_show = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } } }
FX.win_button_hide = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 150, 0, 0 } } }
FX.win_button_swell = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.06, 1.06 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.06, 1.06 } } }
FX.win_button_settle = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	hscale = { type = 1, param = 0, data = { 0, 1.06, 1.06, 150, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1.06, 1.06, 150, 1, 1 } } }
-- A captioned button in the windows' button picture; shared by every window
-- file that follows this one.
function winButton(name, x, y, caption, item)
	GUI[name] = { type = 1, node_data = nd(x, y), width = 200, height = 44,
		cover_sound = "select", up_sound = "click", name = item or name,
		normal_visual = "win_button_normal", cover_visual = "win_button_cover",
		pressed_visual = "win_button_pressed",
		normal_text = "win_button_caption", cover_text = "win_button_caption",
		pressed_text = "win_button_caption", text = caption,
		fx_normal_cover = "win_button_swell", fx_txt_normal_cover = "win_button_swell",
		fx_cover_cover = "win_button_show", fx_txt_cover_cover = "win_button_swell",
		fx_normal_uncover = "win_button_settle", fx_txt_normal_uncover = "win_button_settle",
		fx_cover_uncover = "win_button_hide", fx_txt_cover_uncover = "win_button_settle" }
end
local button = winButton

-- Window 35: the card of each mode. What the code fills in: the title, the
-- task rows (normal, puzzle), the rank times and prizes (normal, med) and the
-- level time (bonus).
NODES.a35_card_plate = { type = 1, image = "a35_card", node_data = nd(0, 0) }
local function rankLabels(name, y)
	text(name .. "_hero", -150, y, 0, "Hero")
	text(name .. "_expert", -150, y + 30, 0, "Expert")
	text(name .. "_master", -150, y + 30 * 2, 0, "Master")
	text(name .. "_gold", 150, y - 30, 1, "Gold")
	text(name .. "_time", 20, y - 30, 1, "Time")
	return { name .. "_hero", name .. "_expert", name .. "_master", name .. "_gold", name .. "_time" }
end
local function ranks(mode, y)
	text("nt_a35_" .. mode .. "_time_hero", 20, y)
	text("nt_a35_" .. mode .. "_time_expert", 20, y + 30)
	text("nt_a35_" .. mode .. "_time_master", 20, y + 60)
	text("nt_a35_" .. mode .. "_prize_hero", 150, y)
	text("nt_a35_" .. mode .. "_prize_expert", 150, y + 30)
	text("nt_a35_" .. mode .. "_prize_master", 150, y + 60)
end
-- The medallion card's goal: a medallion level has no task rows of its own
-- (its one task is the medallion's), so the card says what the level asks.
-- The piece is collected where no cell lies under it: over a hole in the
-- field as well as on the bottom row.
NODES.a35_med_icon.node_data = nd(-215, -62, 0.75, 0.75)
text("a35_med_goal_1", 20, -77, 1, "Collect a part of the hero's medallion:")
text("a35_med_goal_2", 20, -49, 1, "bring it down to a hole or to the bottom.")
local medGoal = { "a35_med_icon", "a35_med_goal_1", "a35_med_goal_2" }
for _, name in ipairs(rankLabels("a35_med_rank", 60)) do medGoal[#medGoal + 1] = name end
local cards = {
	normal = { rankLabels("a35_normal_rank", 90) },
	med = { medGoal },
	bonus = { { "a35_bonus_time_label" } },
	puzzle = { { "a35_puzzle_turns_label" } },
}
ranks("normal", 90)
ranks("med", 60)
text("a35_bonus_time_label", 0, -40, 1, "Collect all you can in")
text("nt_a35_bonus_time", 0, 0)
text("a35_puzzle_turns_label", 0, 110, 1, "Every move counts!")
for mode, parts in pairs(cards) do
	local children = { "a35_card_plate" }
	for _, name in ipairs(parts[1]) do children[#children + 1] = name end
	NODES["a35_win_" .. mode] = { type = 0, node_data = nd(512, 384), children = children }
	NODES["a35_logo_" .. mode .. "_picture"] = { type = 1, image = "a35_logo_" .. mode,
		node_data = nd(0, 0) }
	NODES["a35_win_" .. mode .. "_logo"] = { type = 0, node_data = nd(0, -185),
		children = { "a35_logo_" .. mode .. "_picture" } }
	title("nt_a35_" .. mode .. "_level", 0, -128)
	button("a35_ok_" .. mode, 0, 185, "Play")
end
-- A task row: its line in a smaller size, so that the longest task and the
-- widest prize fit the card side by side; the prize's number ends left of
-- its words, clear of its icon.
text("nt_a35_task_desc", 0, 0, 0)
NODES.nt_a35_task_desc.node_data.hscale = 0.85
NODES.nt_a35_task_desc.node_data.vscale = 0.85
text("nt_a35_prize_num", 0, 0, 2)  -- right-aligned: its words follow at a fixed place
text("nt_a35_prize_desc", 0, 0, 0)

-- Window 36: the lost level, with or without a skip.
NODES.a36_panel_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0) }
title("a36_title", 0, -100, "The level is lost")
text("a36_question", 0, -50, 1, "What now?")
text("nt_a36_normal_skip", 0, 115)
local function failed(layout, buttons)
	NODES["a36_win_" .. layout] = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
		children = { "a36_panel_plate", "a36_title", "a36_question" } }
	local x0 = -110 * (#buttons - 1)
	for i, b in ipairs(buttons) do
		button("a36_" .. layout .. "_" .. b[1], x0 + 220 * (i - 1), 40, b[2])
	end
end
failed("normal", { { "menu", "Main menu" }, { "restart", "Try again" }, { "skip", "Skip level" } })
failed("med", { { "menu", "Main menu" }, { "restart", "Try again" } })
failed("puzzle", { { "menu", "Main menu" }, { "restart", "Try again" }, { "skip", "Skip level" } })
NODES.a36_panel_plate.node_data = nd(0, 0, 1.6, 1)

-- Window 4: the pause menu, one menu of buttons per kind of level.
NODES.a4_panel_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 0.75, 1.4) }
title("a4_title", 0, -180, "Paused")
NODES.a4_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "a4_panel_plate", "a4_title" } }
local function menu(name, suffix, items)
	local list = {}
	for i, item in ipairs(items) do
		local id = "a4_" .. item[1] .. suffix
		button(id, 0, -115 + 56 * (i - 1), item[2], id)
		list[#list + 1] = id
	end
	GUI[name] = { type = 6, node_data = nd(0, 0) }
	for i, id in ipairs(list) do GUI[name][i] = id end
end
local items = { { "resume", "Resume" }, { "options", "Options" }, { "help", "Help" },
	{ "treasures", "Treasures" }, { "abort", "Leave level" } }
menu("a4_ingame", "", items)
local puzzleItems = {}
for i, item in ipairs(items) do puzzleItems[i] = item end
table.insert(puzzleItems, 5, { "restart", "Restart" })
menu("a4_ingame_puzzle", "_p", puzzleItems)
