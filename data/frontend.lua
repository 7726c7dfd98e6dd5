-- The front end: the logos and the loading screen (window 13, texture group
-- 13, the logos in group 9999), the main menu (window 2, group 2) with its
-- sliding panels and the exit question (window 10, group 10), all over the
-- city scene.
-- Run by zest.lua after it made the NODES, GUI, FX and SOUNDS tables.

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or 1,
		color = color or { 255, 255, 255, 255 } }
end

-- A picture drawn by the content tool; `corner` puts its hot spot on the
-- top left corner instead of the middle.
local function picture(name, file, group, corner)
	TEXTURES[name] = { file = "gen\\frontend\\" .. file, id = group }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = corner and { 0, 0 } or { 0.5, 0.5 }, hot_stop_relative = not corner,
		blend_mode = 2 }
end
local function image(name, img, x, y, s, extra)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, s, s) }
	for k, v in pairs(extra or {}) do NODES[name][k] = v end
end
local function text(name, font, x, y, s, color, str)
	NODES[name] = { type = 4, font = font, h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, 1, 1, color) }
	if s then NODES[name].node_data.hscale, NODES[name].node_data.vscale = s, s end
end

-- A fade in of `ms` with no hold.
local function fadeIn(name, ms)
	FX[name] = { stopflags = 1, lifetime = ms,
		color_a = { type = 1, param = 0, data = { 0, 0, 0, ms, 255, 255 } } }
end
local function fadeOut(name, ms)
	FX[name] = { stopflags = 1, lifetime = ms,
		color_a = { type = 1, param = 0, data = { 0, 255, 255, ms, 0, 0 } } }
end

-------------------------------------------------------------------------------
-- Window 13: logos, loading bar, press prompt.

for i = 1, 2 do
	picture("logo_" .. i, "logo_" .. i .. ".png", 9999, true)
	image("a13_logo_" .. i, "logo_" .. i, 0, 0)
end
-- Each logo after the first comes out of the dark: the one before it dims
-- away first, so the two never show through each other, and the new one
-- brightens to its own colours. Its colours are whole well before its hold
-- begins, since time that passes the hold's start in one long frame never
-- reaches the end of a fade. Then it holds for a second and a half (time
-- stands still under the pause curve); a key cuts the hold.
FX.a13_logo = { stopflags = 1, lifetime = 600,
	pause = { type = 1, param = 0, data = { 0, 1, 1, 500, 1, 1, 500, 0, 0, 2000, 0, 0, 2000, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
	color_r = { type = 1, param = 0, data = { 0, 0, 0, 150, 0, 0, 400, 255, 255 } },
	color_g = { type = 1, param = 0, data = { 0, 0, 0, 150, 0, 0, 400, 255, 255 } },
	color_b = { type = 1, param = 0, data = { 0, 0, 0, 150, 0, 0, 400, 255, 255 } } }

picture("a13_back", "loading_back.png", 13, true)
picture("a13_loading_fill", "loading_fill.png", 13, true)
picture("a13_loading_frame", "loading_frame.png", 13, true)
picture("a13_loading_spark", "loading_spark.png", 13)
image("a13_back", "a13_back", 0, 0)
-- The fill grows to the right from the frame's inner left edge.
image("a13_loading", "a13_loading_fill", 262, 612)
image("a13_loading_bar", "a13_loading_frame", 250, 602)
image("a13_loading_end", "a13_loading_spark", 262, 624)
text("nt_a13_loading", "plain20", 512, 580, nil, { 255, 250, 240, 210 }, "Loading...")
text("nt_a13_press", "title40", 512, 680, 0.8, { 0, 255, 245, 200 }, "Click to continue")
fadeOut("a13_loading_dis", 400)
-- The prompt fades in, then breathes.
FX.a13_press_app = { restarts = -1, lifetime = 1600, stopflags = 1,
	color_a = { type = 1, param = 0, data = { 0, 110, 110, 800, 255, 255, 1600, 110, 110 } } }

SOUNDS["mapresult_block_app"] = { "gen\\sound\\front_ready.wav", 0, false, 80 }
SOUNDS["menu_up"] = { "gen\\sound\\front_press.wav", 0, false, 80 }

-------------------------------------------------------------------------------
-- Window 2: the main menu. Each panel waits off screen and slides to its
-- place when shown, and back out when hidden.

picture("a2_panel", "menu_panel.png", 2)
picture("a2_cloud", "cloud.png", 2)
picture("a2_glow", "play_glow.png", 2)
picture("a2_gem", "gem.png", 2)
picture("a2_ribbon", "ribbon.png", 2)

local panels = {
	-- name, shown at, hidden at
	-- The plate's top stands over the bubbles of the buildings at the top of
	-- the city, which would otherwise peek out above it.
	{ "main", 830, 378, 1250, 378 },
	{ "player", 230, 70, 230, -160 },
	{ "exit", 110, 712, 110, 900 },
	{ "view", 330, 712, 330, 900 },
	-- The logo stands left of the mill, whose bubble would otherwise hide
	-- half under it, and clear of the bubbles of the houses and buildings
	-- below it.
	{ "logo", 235, 196, 235, -200 },
}
for _, p in ipairs(panels) do
	local name, x, y, hx, hy = p[1], p[2], p[3], p[4], p[5]
	NODES["a2_" .. name] = { type = 0, node_data = nd(hx, hy) }
	FX["a2_show_" .. name] = { stopflags = 2, motion = { type = 1 },
		velocity = { type = 1, param = 0, data = { 0, 1500, 1500 } }, pos = { 0, 0, x, y } }
	FX["a2_hide_" .. name] = { stopflags = 2, motion = { type = 1 },
		velocity = { type = 1, param = 0, data = { 0, 1500, 1500 } }, pos = { 0, 0, hx, hy } }
end
image("a2_main_plate", "a2_panel", 0, 0)
NODES.a2_main.children = { "a2_main_plate" }
image("a2_logo_ribbon", "a2_ribbon", 0, 0)
text("a2_logo_title", "title40", 0, -6, 1.2, { 255, 255, 250, 225 }, "Tavolia 2")
NODES.a2_logo.children = { "a2_logo_ribbon", "a2_logo_title" }
-- Nine tenths of the ribbon's size (the panel's slide sets the panel's own
-- scale): room for the mill's bubble on its right.
NODES.a2_logo_ribbon.node_data.hscale, NODES.a2_logo_ribbon.node_data.vscale = 0.9, 0.9
NODES.a2_logo_title.node_data.hscale, NODES.a2_logo_title.node_data.vscale = 1.08, 1.08
NODES.a2_logo_title.node_data.y = -5

-- Clouds: small ones along the main panel's rim, big ones at its foot, and
-- a cloud under each of the small panels with a few puffs over it.
local cloudTint = { 235, 255, 255, 255 }
local function cloud(name, x, y, s, flip)
	NODES[name] = { type = 1, image = "a2_cloud", node_data = nd(x, y, s * (flip and -1 or 1), s, cloudTint) }
end
for i = 1, 13 do
	local side = (i % 2 == 0) and 1 or -1
	cloud("a2_main_cloud_med_" .. i, side * (120 + (i % 3) * 8), -250 + i * 38, 0.35 + (i % 4) * 0.05, side > 0)
end
cloud("a2_main_cloud_1", -90, 262, 0.8)
cloud("a2_main_cloud_2", 80, 270, 0.9, true)
cloud("a2_main_cloud_3", 0, 250, 0.6)
-- The player's cloud holds the welcome line in up to three lines (the
-- longest name takes one of its own): the cloud's body is about 290 pixels
-- wide where the lines stand, and the text wraps within 280.
NODES.a2_player_cloud_1 = { type = 1, image = "a2_cloud", node_data = nd(0, 0, 2.0, 1.45, cloudTint) }
cloud("a2_menu_cloud_1", 0, 0, 0.95)
cloud("a2_view_cloud_1", 0, 0, 0.95, true)
for i = 1, 3 do cloud("a2_player_cloud_up_" .. i, -180 + i * 90, 70, 0.3, i == 2) end
for i = 1, 2 do
	cloud("a2_exit_cloud_up_" .. i, -70 + i * 46, 30, 0.28, i == 2)
	cloud("a2_view_cloud_up_" .. i, -70 + i * 46, 30, 0.28, i == 1)
end

image("a2_main_play_back", "a2_glow", 0, -190)
image("a2_main_play_gem", "a2_gem", 0, -245)
-- The highlight over Play swells and fades once each time it is renewed.
FX.a2_play_hilight = { stopflags = 1, lifetime = 1400,
	hscale = { type = 1, param = 0, data = { 0, 0.9, 0.9, 1400, 1.25, 1.25 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 350, 255, 255, 1400, 0, 0 } } }
image("a2_play_hilight", "a2_glow", 0, -190, 1, { fx = "a2_play_hilight" })
text("a2_nt_player", "plain20", 0, 4, 0.8, { 255, 60, 70, 110 })
NODES.a2_nt_player.max_width = 280 / 0.8

-- The menu's buttons: the window button with a caption; Play is the big one.
local function button(name, x, y, caption, font, s)
	local textNode = name .. "_caption"
	text(textNode, font or "plain20", 0, 0, s, { 255, 255, 250, 235 })
	GUI[name] = { type = 1, node_data = nd(x, y),
		width = 200, height = 44, cover_sound = "select", up_sound = "click", name = name,
		normal_visual = "win_button_normal", cover_visual = "win_button_cover",
		pressed_visual = "win_button_pressed",
		normal_text = textNode, cover_text = textNode, pressed_text = textNode, text = caption,
		fx_normal_cover = "win_button_swell", fx_txt_normal_cover = "win_button_swell",
		fx_cover_cover = "win_button_show", fx_txt_cover_cover = "win_button_swell",
		fx_normal_uncover = "win_button_settle", fx_txt_normal_uncover = "win_button_settle",
		fx_cover_uncover = "win_button_hide", fx_txt_cover_uncover = "win_button_settle" }
end
button("a2_play", 0, -190, "Play", "title40", 0.75)
button("a2_treasures", 0, -90, "Treasures")
button("a2_heroes", 0, -30, "Heroes")
button("a2_options", 0, 30, "Options")
button("a2_player", 0, 90, "Players")
button("a2_exit", 0, 0, "Exit")
button("a2_view", 0, 0, "View")

-- Panels slide out and in with a soft rush of air.
SOUNDS["menu_show"] = { "gen\\sound\\front_slide.wav", 0, false, 60 }
SOUNDS["menu_hide"] = { "gen\\sound\\front_slide.wav", 0, false, 60 }

-------------------------------------------------------------------------------
-- Window 10: the exit question. The figure is calm, smiles over Yes and
-- frowns over No. The game adds the hint under the question, its words
-- chosen by what leaving keeps (texts.a10_exit); the quit confirmation
-- (window 22) shows the same plate.

picture("a10_plate", "exit_plate.png", 10)
picture("a10_figure_calm", "figure_calm.png", 10)
picture("a10_figure_smile", "figure_smile.png", 10)
picture("a10_figure_frown", "figure_frown.png", 10)
image("a10_plate", "a10_plate", 0, 0)
text("a10_question", "title40", 70, -70, 0.7, { 255, 90, 50, 20 }, "Leave the game?")
text("a10_hint", "plain20", 70, -20, nil, { 255, 60, 40, 20 })
NODES.a10_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "a10_plate", "a10_question" } }
image("a10_zeus_normal", "a10_figure_calm", -205, -10)
image("a10_zeus_yes", "a10_figure_smile", -205, -10)
image("a10_zeus_no", "a10_figure_frown", -205, -10)
button("a10_yes", -20, 80, "Yes")
button("a10_no", 190, 80, "No")
GUI.a10_exit = { type = 6, node_data = nd(0, 0), "a10_yes", "a10_no" }
