-- The options (window 5) and the scroll windows of the front end: the
-- statistics (24), the credits (12) and the final window (47), with the
-- credit lines and the closing text. Their pictures are drawn by the content
-- tool into gen\frontend\ (texture group 0, always loaded).
-- Run by zest.lua after level_windows_cards.lua (the board, the shadow, the
-- scroll effects and winButton).

local white = { 255, 255, 255, 255 }
local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
local function picture(name, file)
	TEXTURES[name] = { file = "gen\\frontend\\" .. file, id = 0 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { 0.5, 0.5 },
		hot_stop_relative = true, blend_mode = 2 }
end
local function image(name, img, x, y, hscale, vscale, color)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, hscale, vscale, color) }
end
local ink = { 255, 90, 50, 20 }
local function text(name, font, x, y, str, color, scale)
	NODES[name] = { type = 4, font = font, h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, scale or 1, scale or 1, color or ink) }
end

picture("a5_scroll", "scroll.png")
picture("a5_scroll_logo", "scroll_logo.png")
picture("a5_track", "options_track.png")
picture("a5_fill", "options_fill.png")
picture("a5_knob", "options_knob.png")
picture("a5_arrow", "options_arrow.png")

-------------------------------------------------------------------------------
-- Window 5: the options, on the windows' board.

NODES.a5_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 620 / 440, 500 / 320) }
text("a5_title", "title40", 0, -200, "Options", ink, 0.8)
local labels = { { "a5_label_music", -120, "Music" }, { "a5_label_sound", -70, "Sound" },
	{ "a5_label_cursor", -15, "Cursor" }, { "a5_label_fullscreen", 30, "Screen" },
	{ "a5_label_quality", 75, "Colours" }, { "a5_label_tip", 120, "Tips" } }
local children = { "a5_win_plate", "a5_title" }
for _, l in ipairs(labels) do
	text(l[1], "plain20", -190, l[2], l[3])
	children[#children + 1] = l[1]
end
NODES.a5_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384), children = children }

-- The sliders' track, fill and knob.
image("a5_slider_track", "a5_track", 0, 0)
image("a5_slider_fill", "a5_fill", 0, 0)
image("a5_knob_normal", "a5_knob", 0, 0)
image("a5_knob_cover", "a5_knob", 0, 0, 1.1, 1.1)
text("nt_a5_knob", "plain20", 0, 0, "")
GUI.a5_knob = { type = 1, node_data = nd(0, 0), width = 32, height = 32, name = "a5_knob",
	normal_visual = "a5_knob_normal", cover_visual = "a5_knob_cover", pressed_visual = "a5_knob_cover",
	normal_text = "nt_a5_knob", cover_text = "nt_a5_knob", pressed_text = "nt_a5_knob", text = "" }
-- The knob and the arrows swell by their cover pictures alone: their hover
-- effects are still ones (a button names every one of them).
local function stillHover(button)
	for _, part in ipairs({ "normal", "txt_normal", "cover", "txt_cover" }) do
		button["fx_" .. part .. "_cover"], button["fx_" .. part .. "_uncover"] = "nofx", "nofx"
	end
end
stillHover(GUI.a5_knob)
local function slider(name, y)
	GUI[name] = { type = 3, name = name, node_data = nd(60, y), width = 248, height = 32,
		button = "a5_knob", background = "a5_slider_track", foreground = "a5_slider_fill",
		min_value = 0, max_value = 100 }
end
slider("a5_music", -120)
slider("a5_sound", -70)

-- The switches: two items each, stepped with an arrow on either side.
image("a5_arrow_normal", "a5_arrow", 0, 0)
image("a5_arrow_cover", "a5_arrow", 0, 0, 1.1, 1.1, { 255, 255, 240, 200 })
text("nt_a5_arrow", "plain20", 0, 0, "")
text("nt_a5_switch", "plain20", 0, 0, "")
for _, side in ipairs({ "left", "right" }) do
	GUI["a5_arrow_" .. side] = { type = 1, node_data = nd(0, 0), width = 36, height = 36,
		name = "a5_arrow_" .. side, cover_sound = "select", up_sound = "click",
		normal_visual = "a5_arrow_normal", cover_visual = "a5_arrow_cover",
		pressed_visual = "a5_arrow_cover", normal_text = "nt_a5_arrow", cover_text = "nt_a5_arrow",
		pressed_text = "nt_a5_arrow", text = "" }
	stillHover(GUI["a5_arrow_" .. side])
end
local function switch(name, y, first, second)
	GUI[name] = { type = 2, name = name, node_data = nd(60, y), width = 280, height = 40,
		button_left = { "a5_arrow_left", nd(-125, 0) },
		button_right = { "a5_arrow_right", nd(125, 0, -1, 1) },
		text = { "nt_a5_switch", nd(0, 0, 1, 1, ink) }, caption = { first, second } }
end
switch("a5_cursor", -15, "System cursor", "Game cursor")
switch("a5_fullscreen", 30, "Full screen", "In a window")
switch("a5_quality", 75, "16-bit colour", "32-bit colour")
switch("a5_tip", 120, "Tips shown", "No tips")
winButton("a5_credits", -115, 190, "Credits")
winButton("a5_ok", 115, 190, "Ok")
GUI.a5_options = { type = 6, node_data = nd(0, 0), "a5_music", "a5_sound", "a5_cursor",
	"a5_fullscreen", "a5_quality", "a5_tip", "a5_credits", "a5_ok" }

-------------------------------------------------------------------------------
-- The scroll windows: the parchment unrolls from its middle line, the logo
-- at its head and the ok button at its foot.

local function scroll(prefix, children)
	image(prefix .. "_win_plate", "a5_scroll", 0, 0)
	-- The logo: the game's name inside the laurel wreath, clear of its leaves.
	image(prefix .. "_win_wreath", "a5_scroll_logo", 0, 0)
	text(prefix .. "_win_title", "title40", 0, 0, "Tavolia 2", { 255, 150, 90, 30 }, 0.75)
	NODES[prefix .. "_win_logo"] = { type = 0, node_data = nd(0, -175),
		children = { prefix .. "_win_wreath", prefix .. "_win_title" } }
	local all = { prefix .. "_win_plate" }
	for _, c in ipairs(children or {}) do all[#all + 1] = c end
	NODES[prefix .. "_win_normal"] = { type = 0, fx = "win_app_scrool", node_data = nd(512, 384),
		children = all }
	winButton(prefix .. "_ok", 0, 180, "Ok")
end

-- Window 24: the player's twelve numbers, each under its caption.
local stats = {
	{ "score", "Score" }, { "playtime", "Time played" }, { "man", "People in the city" },
	{ "gold", "Gold earned" }, { "coins", "Coins" }, { "chests", "Chests opened" },
	{ "chips", "Chips knocked off" }, { "chains", "Chains" }, { "max_chain", "Longest chain" },
	{ "max_combo", "Best combo" }, { "monoliths", "Monoliths broken" },
	{ "heroes", "Hero powers used" },
}
local captions = {}
for i, s in ipairs(stats) do
	local column, row = (i - 1) % 2, math.floor((i - 1) / 2)
	local x, y = column == 0 and -140 or 140, -95 + row * 44
	text("a24_caption_" .. s[1], "plain20", x, y - 10, s[2], { 255, 120, 80, 40 }, 0.7)
	text("nt_a24_stat_" .. s[1], "plain20", x, y + 10, "0")
	captions[#captions + 1] = "a24_caption_" .. s[1]
end
scroll("a24", captions)

-- Window 12: the credits. Each line rises through the middle of the
-- parchment, fading in and out, `a12_credits.string_pause` after the one
-- before it.
texts = texts or {}
texts.a12_credits = { strings = {
	"Tavolia 2",
	"Game design and code: the Tavolia team",
	"Pictures drawn by the content tool",
	"Sounds made of tones and noise",
	"Tested by many patient players",
	"Thank you for playing!",
} }
for i, line in ipairs(texts.a12_credits.strings) do
	text("nt_a12_string_" .. i, "plain20", 0, 0, line)
end
-- The effect gives the line its colour: the ink of the other texts.
FX.a12_string = { stopflags = 2, motion = { type = 1 }, pos = { 0, 110, 0, -100 },
	velocity = { type = 1, param = 0, data = { 0, 70, 70 } },
	color_r = { type = 1, param = 0, data = { 0, 90, 90 } },
	color_g = { type = 1, param = 0, data = { 0, 50, 50 } },
	color_b = { type = 1, param = 0, data = { 0, 20, 20 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255, 2400, 255, 255, 3000, 0, 0 } } }
scroll("a12")

-- Window 47: the closing words over the city.
texts.a47_final = { text = "The city stands whole again. Thank you, hero!" }
text("nt_a47_text_1", "plain20", 0, 10, "")
NODES.nt_a47_text_1.max_width = 480
scroll("a47")
