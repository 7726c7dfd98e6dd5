-- The level screen's menu, view and top panels, the medallion finale and the
-- animated bombs: textures, images, counters, nodes, buttons, effects and
-- sounds. Run by zest.lua after the fonts. The pictures are drawn by the
-- content tool into gen\panels\: the bombs in group 1 with the field's
-- pictures, the panels in group 100 (every level), the medallion in group
-- 101 (medallion levels) but for its parts, which are in the hero's group.

local function tex(name, file, group)
	TEXTURES[name] = { file = "gen\\panels\\" .. file .. ".png", id = group }
end
local function centred(name, texture)
	IMAGES[name] = { name = name, tex = texture, texture_bounded = true, hot_spot = { 0.5, 0.5 },
		hot_stop_relative = true, blend_mode = 2 }
end
local white = { 255, 255, 255, 255 }
local function nd(x, y, scale, color)
	return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = color or white }
end
local function image(name, x, y, scale, color, extra)
	local n = { type = 1, image = name, node_data = nd(x, y, scale, color) }
	for k, v in pairs(extra or {}) do n[k] = v end
	return n
end
local function fade(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end
local function fadeFx(life, from, to)
	return { stopflags = 1, lifetime = life, color_a = fade(life, from, to) }
end

NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }
FX.noalpha = FX.noalpha or { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }

-- ---- the bombs -------------------------------------------------------------------
-- Eight frames of 64x64 whose fuse burns shorter; the spark sits on the
-- fuse's end, which the content tool draws at these points of each frame.
tex("panels_bomb", "bomb", 1)
tex("panels_bomb_mega", "bomb_mega", 1)
tex("panels_spark", "spark", 1)
for _, n in ipairs({ "panels_bomb", "panels_bomb_mega" }) do
	IMAGES[n] = { name = n, tex = n, x = 0, y = 0, w = 64, h = 64, frames = 8,
		hot_spot = { 32, 32 }, blend_mode = 2 }
end
centred("panels_spark", "panels_spark")
COUNTER = COUNTER or {}
COUNTER.panels_bomb_fuse = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 110 }
COUNTER.panels_bomb_mega_fuse = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 80 }

local function fuseTips(scale)
	local list = {}
	for k = 0, 7 do
		local t = 1 - 0.55 * k / 7
		list[#list + 1] = { scale * (9 + 14 * t), -scale * (12 + 14 * t) }
	end
	return list
end
NODES.bomba_body = { type = 2, image = "panels_bomb", counter = "panels_bomb_fuse",
	node_data = nd(0, 0) }
NODES.bomba_mega_body = { type = 2, image = "panels_bomb_mega", counter = "panels_bomb_mega_fuse",
	node_data = nd(0, 0) }
NODES.bomba_spark = image("panels_spark", 0, 0, 0.9)
NODES.bomba_mega_spark = image("panels_spark", 0, 0, 1.2, { 255, 255, 200, 160 })
NODES.bomba = { type = 100, bomb_node = "bomba_body", node_data = nd(0, 0),
	framedata = { { node = "bomba_spark", displacement = fuseTips(1) } } }
NODES.bomba_mega = { type = 100, bomb_node = "bomba_mega_body", node_data = nd(0, 0),
	framedata = { { node = "bomba_mega_spark", displacement = fuseTips(1.15) } } }

-- ---- menu, view and top panels -----------------------------------------------------
tex("panels_plate", "plate", 100)
centred("panels_plate", "panels_plate")
for _, b in ipairs({ "menu", "help", "view" }) do
	tex("panels_button_" .. b, "button_" .. b, 100)
	centred("panels_button_" .. b, "panels_button_" .. b)
	NODES["g_int_button_" .. b .. "_normal"] = image("panels_button_" .. b, 0, 0)
	NODES["g_int_button_" .. b .. "_cover"] = image("panels_button_" .. b, 0, 0, 1,
		{ 255, 255, 245, 215 })
	NODES["g_int_button_" .. b .. "_pressed"] = image("panels_button_" .. b, 0, 0, 1,
		{ 255, 190, 180, 160 })
end
-- The caption is drawn into the pictures; the cover picture fades in over
-- the normal one and the button swells a little under the mouse.
NODES.nt_g_int_button_caption = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = "",
	node_data = nd(0, 0) }
local function channel(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end
FX.g_int_button_show = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	color_a = channel(150, 0, 255) }
FX.g_int_button_hide = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	color_a = channel(150, 255, 0) }
FX.g_int_button_swell = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	hscale = channel(150, 1, 1.06), vscale = channel(150, 1, 1.06) }
FX.g_int_button_settle = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	hscale = channel(150, 1.06, 1), vscale = channel(150, 1.06, 1) }
local function button(name, look, x, y)
	GUI[name] = { type = 1, node_data = nd(x, y), width = 96, height = 40, name = name,
		cover_sound = "select", up_sound = "click",
		normal_visual = "g_int_button_" .. look .. "_normal",
		cover_visual = "g_int_button_" .. look .. "_cover",
		pressed_visual = "g_int_button_" .. look .. "_pressed",
		normal_text = "nt_g_int_button_caption", cover_text = "nt_g_int_button_caption",
		pressed_text = "nt_g_int_button_caption",
		fx_normal_cover = "g_int_button_swell", fx_txt_normal_cover = "g_int_button_swell",
		fx_cover_cover = "g_int_button_show", fx_txt_cover_cover = "g_int_button_swell",
		fx_normal_uncover = "g_int_button_settle", fx_txt_normal_uncover = "g_int_button_settle",
		fx_cover_uncover = "g_int_button_hide", fx_txt_cover_uncover = "g_int_button_settle" }
end
button("g_menu", "menu", 62, 749)
button("g_help", "help", 162, 749)
button("g_view", "view", 276, 749)

-- The menu and view panels stand at the foot of the screen, clear of the
-- field's lowest cells and of each other.
NODES.g_int_menu_main = { type = 0, node_data = nd(0, 0) }
NODES.g_int_menu_back = image("panels_plate", 112, 749, 1, nil, { node_data = {
	x = 112, y = 749, hscale = 3.4, vscale = 1.3, color = white } })
NODES.g_int_view_main = { type = 0, node_data = nd(0, 0) }
NODES.g_int_view_back = image("panels_plate", 276, 749, 1, nil, { node_data = {
	x = 276, y = 749, hscale = 1.7, vscale = 1.3, color = white } })
-- The level's line stands at the foot of the screen, between the menu panel
-- and the timer, where no row of the field reaches.
NODES.g_int_up_main = { type = 0, node_data = nd(0, 0) }
NODES.g_int_up_back = image("panels_plate", 636, 752, 1, nil, { node_data = {
	x = 636, y = 752, hscale = 7, vscale = 1, color = white } })
NODES.nt_g_int_up_text = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = "",
	node_data = nd(636, 752, 0.8, { 255, 250, 235, 190 }) }

for _, p in ipairs({ "menu", "view", "up" }) do
	FX["g_int_" .. p .. "_show"] = fadeFx(400, 0, 255)
	FX["g_int_" .. p .. "_hide"] = fadeFx(400, 255, 0)
end
SOUNDS["g_view_hide"] = { "gen\\sound\\select_3.wav", 0, false, 70 }
SOUNDS["g_view_show"] = { "gen\\sound\\select_5.wav", 0, false, 70 }

-- ---- the medallion -----------------------------------------------------------------
-- The demo medallion, Prometheus's, of three parts. Its main node stands
-- where the finale ends (g_interface.med_back_end_pos); the parts, the ring
-- and the whole medallion hang from it at its middle. The back, the ring and
-- the glow are the medallion level's (group 101); the parts are in the
-- hero's medallion group, and the whole medallion of every hero is drawn in
-- wall_nodes.lua.
tex("panels_med_back", "med_back", 101)
tex("panels_med_ring", "med_ring", 101)
tex("panels_med_glow", "med_glow", 101)
centred("panels_med_back", "panels_med_back")
centred("panels_med_ring", "panels_med_ring")
centred("panels_med_glow", "panels_med_glow")
NODES.g_med_main = image("panels_med_back", 512, 300)
NODES.g_med_ring = image("panels_med_ring", 0, 0)
-- The piece on the field and the pick-up have effects of their own, which
-- set their node's scale; their small pictures hang as children from a
-- holder so the effects leave them small. The piece is a small medallion
-- with only this part set, inside its cell.
NODES.g_med_gf_back = image("panels_med_back", 0, 0, 0.3)
NODES.g_med_gf_ring = image("panels_med_ring", 0, 0, 0.3)
for p = 0, 2 do
	local pic = "panels_med_part_" .. p
	tex(pic, "med_part_" .. p, 121)  -- g_interface.med_prometheus.textures_id
	centred(pic, pic)
	local name = "g_med_prometheus_" .. p
	NODES[name .. "_place"] = image(pic, 0, 0)
	NODES[name .. "_start"] = image(pic, 0, 0)
	NODES[name .. "_add_part"] = image(pic, 0, 0, 0.35)
	NODES[name .. "_add"] = { type = 0, node_data = nd(0, 0), children = { name .. "_add_part" } }
	NODES[name .. "_gf_part"] = image(pic, 0, 0, 0.3)
	NODES[name .. "_gf"] = { type = 0, node_data = nd(0, 0),
		children = { "g_med_gf_back", name .. "_gf_part", "g_med_gf_ring" } }
end
NODES.g_med_complete_main = image("panels_med_glow", 0, 0, 1.2)
NODES.g_med_part_place = image("panels_spark", 0, 0, 4)
-- The finale's words stand straight on the level's scene, whatever it shows
-- there (a pale sky, a sail, a column): the outlined fonts' dark rim keeps
-- them readable on all of it.
NODES.nt_g_med_title = { type = 4, font = "title40_outline", h_al = 1, v_al = 1, text = "",
	node_data = nd(512, 445, 0.9, { 255, 255, 225, 140 }) }
NODES.nt_g_med_desc = { type = 4, font = "plain20_outline", h_al = 1, v_al = 1, text = "",
	max_width = 600, node_data = nd(512, 495, 1, { 255, 250, 240, 220 }) }
-- The call to go on is written as the line above it, and its beat never
-- fades it below three quarters: it reads as clearly as the words it
-- follows.
NODES.nt_g_med_continue = { type = 4, font = "plain20_outline", h_al = 1, v_al = 1,
	text = "Click to continue", node_data = nd(512, 560, 0.9, { 255, 250, 240, 220 }) }

local function pop(life, from, to)
	return { stopflags = 1, lifetime = life,
		hscale = { type = 1, param = 0, data = { 0, from, from, life / 2, to * 1.15, to * 1.15, life, to, to } },
		vscale = { type = 1, param = 0, data = { 0, from, from, life / 2, to * 1.15, to * 1.15, life, to, to } } }
end
-- The part flies in from the lower right and grows to its size on the way.
FX.g_med_start = { stopflags = 2, motion = { type = 1 }, pos = { 900, 700, 512, 300 },
	velocity = { type = 1, param = 0, data = { 0, 650, 650 } },
	hscale = { type = 1, param = 1, data = { 0, 0.4, 0.4, 100, 1, 1 } },
	vscale = { type = 1, param = 1, data = { 0, 0.4, 0.4, 100, 1, 1 } } }
FX.g_med_app = { stopflags = 2, motion = { type = 1 },
	velocity = { type = 1, param = 0, data = { 0, 900, 900 } } }
FX.g_med_placed = pop(400, 1, 1)
FX.g_med_full_app = fadeFx(700, 0, 200)
FX.g_med_dis = { stopflags = 1, lifetime = 700, color_a = fade(700, 255, 0),
	hscale = fade(700, 1, 0.8), vscale = fade(700, 1, 0.8) }
FX.g_med_complete_main = { stopflags = 1, lifetime = 1200, color_a = fade(1200, 255, 0),
	hscale = fade(1200, 0.8, 1.8), vscale = fade(1200, 0.8, 1.8) }
FX.g_med_part_place = { stopflags = 1, lifetime = 800, color_a = fade(800, 255, 0),
	hscale = fade(800, 1, 3), vscale = fade(800, 1, 3) }
FX.g_med_title_close_app = fadeFx(500, 0, 255)
FX.g_med_desc_close_app = fadeFx(500, 0, 255)
-- When the last part completes the medallion, the part's words stand where
-- the whole medallion's come: they are gone before the new ones fade in.
FX.g_med_title_close_change = fadeFx(300, 255, 0)
FX.g_med_desc_close_change = fadeFx(300, 255, 0)
local function fadeInAfter(wait, life)
	return { stopflags = 1, lifetime = wait + life,
		color_a = { type = 1, param = 0, data = { 0, 0, 0, wait, 0, 0, wait + life, 255, 255 } } }
end
FX.g_med_title_complete_app = fadeInAfter(300, 600)
FX.g_med_desc_complete_app = fadeInAfter(300, 600)
FX.g_med_title_close_dis = fadeFx(600, 255, 0)
FX.g_med_desc_close_dis = fadeFx(600, 255, 0)
FX.g_med_title_complete_dis = fadeFx(600, 255, 0)
FX.g_med_desc_complete_dis = fadeFx(600, 255, 0)
FX.g_med_continue_app = { restarts = -1, color_a = { type = 1, param = 0, period = 1200,
	data = { 0, 190, 190, 600, 255, 255, 1200, 190, 190 } } }
FX.g_med_continue_dis = fadeFx(400, 255, 0)
-- The pick-up drifts up and away from the nearer screen edge, swelling and
-- fading.
local function pickUp(heading)
	return { stopflags = 1, lifetime = 1200,
		motion = { type = 2, data = { type = 1, param = 0, data = { 0, heading, heading } } },
		velocity = { type = 1, param = 0, data = { 0, 160, 160, 1200, 40, 40 } },
		color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 255, 255, 1200, 0, 0 } },
		hscale = fade(1200, 1, 1.8), vscale = fade(1200, 1, 1.8) }
end
FX.g_med_add_left = pickUp(235)
FX.g_med_add_right = pickUp(305)

for name, file in pairs({
	g_med_add = "select_7", g_med_start = "chain_3", g_med_main_app = "select_1",
	g_med_main_full = "chain_bonus", g_med_land = "chain_5", g_med_main_dis = "select_2",
}) do
	SOUNDS[name] = { "gen\\sound\\" .. file .. ".wav", 0, false, 80 }
end
