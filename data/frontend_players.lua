-- The player windows over the main menu: the player list (window 9, texture
-- group 9) with its six slots and the light on the selected one, the player
-- name window (window 16, group 16) in its add and rename forms, and the
-- delete question (window 17, group 17).
-- Run by zest.lua after it made the NODES, GUI, FX and SOUNDS tables.

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or 1,
		color = color or { 255, 255, 255, 255 } }
end

local function picture(name, file, group)
	TEXTURES[name] = { file = "gen\\players\\" .. file, id = group }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
local function image(name, img, x, y)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y) }
end
local function text(name, x, y, str, color, s)
	NODES[name] = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s or 1, s or 1, color or { 255, 90, 50, 20 }) }
end

-- A button with a caption in plain20, on the window button picture or on
-- the slot plate.
local function button(name, x, y, caption, look, w, h)
	local caption_node = name .. "_caption"
	text(caption_node, 0, 0, "", look and { 255, 70, 50, 30 } or { 255, 255, 250, 235 })
	look = look or "win_button"
	GUI[name] = { type = 1, name = name, node_data = nd(x, y), width = w or 200, height = h or 44,
		cover_sound = "select", up_sound = "click",
		normal_visual = look .. "_normal", cover_visual = look .. "_cover",
		pressed_visual = look .. "_pressed",
		normal_text = caption_node, cover_text = caption_node, pressed_text = caption_node,
		text = caption or "",
		fx_normal_cover = "win_button_swell", fx_txt_normal_cover = "win_button_swell",
		fx_cover_cover = "win_button_show", fx_txt_cover_cover = "win_button_swell",
		fx_normal_uncover = "win_button_settle", fx_txt_normal_uncover = "win_button_settle",
		fx_cover_uncover = "win_button_hide", fx_txt_cover_uncover = "win_button_settle" }
end

-- The small dialogs turn in a little as they grow, and turn away as they
-- shrink; the questions' windows share these.
FX.win_small_appear = FX.win_small_appear or { stopflags = 1, lifetime = 250,
	angle = { type = 1, param = 0, data = { 0, -0.12, -0.12, 250, 0, 0 } },
	hscale = { type = 1, param = 0, data = { 0, 0.7, 0.7, 250, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.7, 0.7, 250, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } } }
FX.win_dis_angle = FX.win_dis_angle or { stopflags = 1, lifetime = 250,
	angle = { type = 1, param = 0, data = { 0, 0, 0, 250, 0.12, 0.12 } },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.7, 0.7 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.7, 0.7 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } } }
SOUNDS["win_small_app"] = SOUNDS["win_small_app"] or { "gen\\sound\\select.wav", 0, false, 70 }
SOUNDS["win_small_dis"] = SOUNDS["win_small_dis"] or { "gen\\sound\\click.wav", 0, false, 70 }

-------------------------------------------------------------------------------
-- Window 9: the player list. The slots run down the left, the buttons down
-- the right; the light sits on the selected slot.

picture("a9_plate", "list_plate.png", 9)
picture("a9_slot", "slot.png", 9)
picture("a9_light", "light.png", 9)
image("a9_plate", "a9_plate", 0, 0)
text("a9_title", 0, -200, "Who is playing?", nil, 1.2)
NODES.a9_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "a9_plate", "a9_title" } }
image("a9_light", "a9_light", -5000, -5000)

NODES.a9_slot_normal = { type = 1, image = "a9_slot", node_data = nd(0, 0) }
NODES.a9_slot_cover = { type = 1, image = "a9_slot", node_data = nd(0, 0, 1.02, 1.02,
	{ 255, 255, 246, 215 }) }
NODES.a9_slot_pressed = { type = 1, image = "a9_slot", node_data = nd(0, 0, 1, 1,
	{ 255, 215, 200, 170 }) }
for k = 1, 6 do
	button("a9_slot_" .. k, -120, -150 + (k - 1) * 52, "", "a9_slot", 344, 42)
end

button("a9_add", 200, -120, "Add")
button("a9_rename", 200, -65, "Rename")
button("a9_delete", 200, -10, "Delete")
button("a9_ok", 200, 90, "OK")
button("a9_cancel", 200, 145, "Cancel")
GUI.a9_player = { type = 6, node_data = nd(0, 0),
	"a9_add", "a9_rename", "a9_delete", "a9_ok", "a9_cancel" }

-------------------------------------------------------------------------------
-- Window 16: the player name, to add a player or to rename one.

picture("a16_plate", "small_plate.png", 16)
picture("a16_field", "field.png", 16)
image("a16_plate", "a16_plate", 0, 0)
text("a16_add_title", 0, -75, "Enter your name")
text("a16_rename_title", 0, -75, "Enter the new name")
NODES.a16_add_win = { type = 0, fx = "win_small_appear", node_data = nd(512, 384),
	children = { "a16_plate", "a16_add_title" } }
NODES.a16_rename_win = { type = 0, fx = "win_small_appear", node_data = nd(512, 384),
	children = { "a16_plate", "a16_rename_title" } }

-- The caret hangs from the text's middle height, just after its last letter.
NODES.a16_field = { type = 1, image = "a16_field", node_data = nd(0, 0) }
NODES.a16_caret_bar = { type = 1, image = "map_white", node_data = nd(2, -12, 0.25, 3,
	{ 255, 70, 50, 30 }) }
FX.a16_caret_blink = { restarts = -1, lifetime = 1000, stopflags = 1,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 255, 0, 1000, 0, 255 } } }
NODES.a16_caret = { type = 0, fx = "a16_caret_blink", node_data = nd(0, 0),
	children = { "a16_caret_bar" } }
text("a16_name_text", 0, 0, "", { 255, 40, 30, 20 })
GUI.a16_name = { type = 5, name = "a16_name", node_data = nd(0, -15), width = 320, height = 40,
	max_width = 290, background = { "a16_field", nd(0, 0) }, cursor = "a16_caret",
	text = { "a16_name_text", nd(0, 0, 1, 1, { 255, 40, 30, 20 }) } }

button("a16_ok", -110, 70, "OK")
button("a16_cancel", 110, 70, "Cancel")
GUI.a16_player_add = { type = 6, node_data = nd(0, 0), "a16_name", "a16_ok", "a16_cancel" }
GUI.a16_player_rename = { type = 6, node_data = nd(0, 0), "a16_name", "a16_ok", "a16_cancel" }

texts = texts or {}
texts.a16_player_add = texts.a16_player_add or {}
texts.a16_player_add.player_default = "Player"

-------------------------------------------------------------------------------
-- Window 17: the question whether to delete the selected player.

picture("a17_plate", "small_plate.png", 17)
image("a17_plate", "a17_plate", 0, 0)
text("a17_question", 0, -60, "Delete this player?")
text("a17_hint", 0, -25, "The city and the campaign are lost.", { 255, 60, 40, 20 }, 0.85)
NODES.a17_win = { type = 0, fx = "win_small_appear", node_data = nd(512, 384),
	children = { "a17_plate", "a17_question", "a17_hint" } }
button("a17_yes", -110, 60, "Yes")
button("a17_no", 110, 60, "No")
GUI.a17_player_delete = { type = 6, node_data = nd(0, 0), "a17_yes", "a17_no" }
