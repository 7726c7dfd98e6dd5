-- The hero wall's hidden-object game (texture group 21): prometheus's
-- temple scene with its four hidden objects (closed, open and cover
-- pictures), the parts of the four objects as they lie in the scene ("_spy")
-- and in their slot ("_int"), the whole objects, the win object, the
-- banners and the gold text; the hidden-object tube with its slots, marks,
-- count, hint button and loading bar; the effects, the cursor and the
-- sounds. Run by zest.lua after wall_nodes.lua. The pictures are drawn by
-- the content tool into gen\wall\ispy\.
--
-- The scene stands at the centre picture's corner (26, 86); every scene
-- node stands at screen coordinates, which is also where the hit areas of
-- "intersects_wall.lua" are drawn. Each object is one 80x80 picture; its n
-- parts are n upright strips of it, so the parts landing in a slot put the
-- object together.

local white = { 255, 255, 255, 255 }
local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
local function texture(name, file)
	TEXTURES[name] = { file = "gen\\wall\\ispy\\" .. file .. ".png", id = 21 }
end
local function picture(name, file, corner)
	texture(name, file)
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = corner and { 0, 0 } or { 0.5, 0.5 }, hot_stop_relative = not corner, blend_mode = 2 }
end
local function image(name, img, x, y, hscale, vscale, color)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, hscale, vscale, color) }
	return NODES[name]
end
local function text(name, font, x, y, s, color, str)
	NODES[name] = { type = 4, font = font, h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s, s, color) }
	return NODES[name]
end
local function curve(...)
	return { type = 1, param = 0, data = { ... } }
end
-- A node that plays its own effect once and is gone: what the wall's
-- effect pool plays without an effect of its own.
local function once(node, fx)
	node.fx = fx
	node.die_with_fx_stop = true
	return node
end

-- The hidden-object game's layout, shared with the hit areas.
local L = {
	hero = "prometheus",
	-- Hidden objects by number: centre and picture size.
	hidden = {
		{ x = 170, y = 330, w = 170, h = 230 },  -- the idol's shrine
		{ x = 600, y = 250, w = 200, h = 200 },  -- the lion fountain
		{ x = 400, y = 300, w = 110, h = 320 },  -- the pillar
		{ x = 640, y = 560, w = 90, h = 180 },   -- the torch
	},
	object_size = 80,
	-- Parts by object: where each lies in the scene.
	parts = {
		{ { 300, 160 }, { 300, 600 } },
		{ { 150, 560 }, { 170, 380 }, { 560, 420 } },
		{ { 60, 150 }, { 720, 430 }, { 600, 300 }, { 300, 400 } },
		{ { 480, 600 }, { 490, 420 }, { 60, 400 }, { 400, 230 }, { 400, 360 } },
	},
	-- The tube's slots (a21_wall.ispy_slot_pos) and the object's place in
	-- a slot.
	slots = { { 901, 150 }, { 901, 270 }, { 901, 390 }, { 901, 510 } },
	slot_object = { -45, 0 },
	help = { 901, 628 },
}
local hero = L.hero

-------------------------------------------------------------------------------
-- The scene and its hidden objects.

picture("w_ispy_back_" .. hero, "back_" .. hero, true)
image("w_game_ispy_" .. hero .. "_back", "w_ispy_back_" .. hero, 0, 0)
for n, h in ipairs(L.hidden) do
	local base = "w_hidden_" .. hero .. "_" .. n
	picture(base .. "_closed", "hidden_" .. hero .. "_" .. n .. "_closed")
	picture(base .. "_open", "hidden_" .. hero .. "_" .. n .. "_open")
	picture(base .. "_glow", "hidden_" .. hero .. "_" .. n .. "_cover")
	image(base .. "_1", base .. "_closed", h.x, h.y)
	image(base .. "_2", base .. "_open", h.x, h.y)
	image(base .. "_cover", base .. "_glow", h.x, h.y)
end
-- The cover glows in while the mouse is over its hidden object; an opening
-- fades the closed picture into the open one.
FX.w_ispy_hidden_cover = { stopflags = 1, lifetime = 200, color_a = curve(0, 0, 0, 200, 255, 255) }
FX.w_ispy_hidden_change_dis = { stopflags = 1, lifetime = 700, color_a = curve(0, 255, 255, 700, 0, 0) }
FX.w_ispy_hidden_change_app = { stopflags = 1, lifetime = 700, color_a = curve(0, 0, 0, 700, 255, 255) }

-------------------------------------------------------------------------------
-- The objects and their parts.

local size = L.object_size
for o, parts in ipairs(L.parts) do
	local whole = "w_ispy_object_" .. hero .. "_" .. o
	picture(whole, "object_" .. hero .. "_" .. o)
	-- The whole object, in its slot and on the mouse.
	image("w_part_" .. hero .. "_" .. o .. "_int", whole, 0, 0)
	local n = #parts
	for p, at in ipairs(parts) do
		local name = "w_part_" .. hero .. "_" .. o .. "_" .. p
		local x0 = math.floor((p - 1) * size / n)
		local x1 = math.floor(p * size / n)
		IMAGES[name] = { name = name, tex = whole, x = x0, y = 0, w = x1 - x0, h = size,
			hot_spot = { (x1 - x0) / 2, size / 2 }, blend_mode = 2 }
		-- In the slot, the strip stands where it lies in the whole object.
		image(name .. "_int", name, (x0 + x1) / 2 - size / 2, 0)
		image(name .. "_spy", name, at[1], at[2])
	end
end
-- A found part lifts (its first effect, at its place in the scene), then
-- flies into its slot with a trail of sparks.
FX.w_ispy_part_fly_1 = { stopflags = 1, lifetime = 250,
	hscale = curve(0, 1, 1, 250, 1.35, 1.35), vscale = curve(0, 1, 1, 250, 1.35, 1.35) }
FX.w_ispy_part_fly_2 = { stopflags = 2, motion = { type = 1 },
	velocity = curve(0, 700, 700, 400, 1300, 1300),
	hscale = { type = 1, param = 1, data = { 0, 1.35, 1.35, 1, 1, 1 } },
	vscale = { type = 1, param = 1, data = { 0, 1.35, 1.35, 1, 1, 1 } } }
picture("w_ispy_spark", "spark")
IMAGES.w_ispy_spark.blend_mode = 0
image("w_ispy_part_fly_fx", "w_ispy_spark", 0, 0)
-- The part shows in its slot, the whole object fades in over its parts.
FX.w_ispy_part_int_add = { stopflags = 1, lifetime = 250, color_a = curve(0, 0, 0, 250, 255, 255) }
FX.w_ispy_object_full_app = { stopflags = 1, lifetime = 600, color_a = curve(0, 0, 0, 600, 255, 255) }

-------------------------------------------------------------------------------
-- The play button, the banners, the win object and the gold won.

-- The play group's plate and its fade are the puzzle's (wall_puzzle_nodes.lua).
winButton("w_game_ispy_start", 0, 0, "Play")

local banner = curve(0, 0, 0, 200, 255, 255, 1000, 255, 255, 1300, 0, 0)
once(text("nt_w_ispy_start", "title40", 389, 396, 1, { 255, 255, 236, 170 }, "Find the lost things!"),
	"w_ispy_banner")
FX.w_ispy_banner = { stopflags = 1, lifetime = 1300, color_a = banner,
	hscale = curve(0, 0.8, 0.8, 300, 1, 1), vscale = curve(0, 0.8, 0.8, 300, 1, 1) }
once(text("nt_w_ispy_win", "title40", 389, 300, 1, { 255, 255, 236, 170 }, "The hero's picture is yours!"),
	"w_ispy_banner_long")
FX.w_ispy_banner_long = { stopflags = 1, lifetime = 2000,
	color_a = curve(0, 0, 0, 200, 255, 255, 1600, 255, 255, 2000, 0, 0) }
NODES.nt_w_ispy_win.max_width = 680

picture("w_ispy_win_object_" .. hero, "win_object_" .. hero)
image("w_ispy_win_object_" .. hero, "w_ispy_win_object_" .. hero, 389, 380)
-- The win object rises from its point while it swells and glows in.
FX.w_ispy_win_object = { stopflags = 2, motion = { type = 1 }, pos = { 389, 380, 389, 330 },
	velocity = curve(0, 40, 40, 1250, 40, 40),
	hscale = { type = 1, param = 1, data = { 0, 0.3, 0.3, 1, 1.2, 1.2 } },
	vscale = { type = 1, param = 1, data = { 0, 0.3, 0.3, 1, 1.2, 1.2 } },
	color_a = { type = 1, param = 1, data = { 0, 0, 0, 0.3, 255, 255, 1, 255, 255 } } }
text("nt_w_ispy_win_gold", "title40", 0, 0, 0.9, { 255, 255, 214, 90 })
-- The gold won floats up from beside the win object and fades.
FX.nt_w_win_gold = FX.nt_w_win_gold or { stopflags = 1, lifetime = 1800,
	color_a = curve(0, 0, 0, 200, 255, 255, 1400, 255, 255, 1800, 0, 0),
	hscale = curve(0, 0.6, 0.6, 300, 1, 1), vscale = curve(0, 0.6, 0.6, 300, 1, 1) }

-------------------------------------------------------------------------------
-- The opening effects of prometheus's hidden objects.

picture("w_ispy_burst", "burst")
picture("w_ispy_flame", "flame")
picture("w_ispy_drops", "drops")
IMAGES.w_ispy_burst.blend_mode = 0
IMAGES.w_ispy_flame.blend_mode = 0
FX.w_ispy_open_burst = { stopflags = 1, lifetime = 900, color_a = curve(0, 255, 255, 900, 0, 0),
	hscale = curve(0, 0.5, 0.5, 900, 2, 2), vscale = curve(0, 0.5, 0.5, 900, 2, 2) }
FX.w_ispy_open_glow = { stopflags = 1, lifetime = 1400,
	color_a = curve(0, 0, 0, 300, 255, 255, 1400, 0, 0) }
FX.w_ispy_open_rise = { stopflags = 1, lifetime = 1200,
	color_a = curve(0, 255, 255, 1200, 0, 0), vscale = curve(0, 0.6, 0.6, 1200, 1.6, 1.6) }
local h = L.hidden
once(image("w_ispy_prometheus_effect_idol_1", "w_ispy_burst", h[1].x, h[1].y), "w_ispy_open_burst")
once(image("w_ispy_prometheus_effect_idol_2", "w_ispy_flame", h[1].x, h[1].y - 40, 0.8), "w_ispy_open_glow")
once(image("w_ispy_prometheus_effect_2", "w_ispy_drops", h[2].x, h[2].y + 40), "w_ispy_open_glow")
once(image("w_ispy_prometheus_effect_1", "w_ispy_burst", h[2].x, h[2].y - 30, 0.8), "w_ispy_open_burst")
once(image("w_ispy_prometheus_effect_pillar_1", "w_ispy_burst", h[3].x, h[3].y), "w_ispy_open_burst")
once(image("w_ispy_prometheus_effect_torch_1", "w_ispy_flame", h[4].x, h[4].y - 70), "w_ispy_open_rise")

-------------------------------------------------------------------------------
-- The tube: its slots with the count of parts to find, the complete and
-- done marks, the hint button and its loading bar, and the back button.

picture("w_ispy_slot_back", "slot_back")
image("w_ispy_slot_back", "w_ispy_slot_back", 0, 0)
NODES.w_slot_object_main = { type = 0, node_data = nd(L.slot_object[1], L.slot_object[2]) }
text("nt_w_ispy_slot_num", "title40", 55, 0, 1, { 255, 255, 236, 170 })
picture("w_ispy_slot_done", "slot_done")
image("w_ispy_slot_done", "w_ispy_slot_done", 55, 0)
picture("w_ispy_slot_ring", "slot_ring")
image("w_ispy_slot_complete", "w_ispy_slot_ring", L.slot_object[1], L.slot_object[2])
FX.w_ispy_slot_num_dis = { stopflags = 1, lifetime = 400, color_a = curve(0, 255, 255, 400, 0, 0) }
FX.w_ispy_slot_done_app = { stopflags = 1, lifetime = 400, color_a = curve(0, 0, 0, 400, 255, 255),
	hscale = curve(0, 1.8, 1.8, 400, 1, 1), vscale = curve(0, 1.8, 1.8, 400, 1, 1) }
-- A complete object swells a little under the mouse.
FX.w_ispy_slot_object_cover = { stopflags = 1, lifetime = 150,
	hscale = curve(0, 1, 1, 150, 1.15, 1.15), vscale = curve(0, 1, 1, 150, 1.15, 1.15) }
FX.w_ispy_slot_object_uncover = { stopflags = 1, lifetime = 150,
	hscale = curve(0, 1.15, 1.15, 150, 1, 1), vscale = curve(0, 1.15, 1.15, 150, 1, 1) }

winButton("w_tube_ispy_back", 901, 730, "Back")
winButton("w_tube_ispy_help", L.help[1], L.help[2], "Hint")
-- The loading bar grows from its left edge over the button's place.
picture("w_ispy_bar_back", "bar_back", true)
picture("w_ispy_bar", "bar", true)
image("w_button_help_loading_1", "w_ispy_bar_back", L.help[1] - 90, L.help[2] - 11)
image("w_button_help_loading_2", "w_ispy_bar", L.help[1] - 90, L.help[2] - 11)

-- What the hint and a completed slot play.
picture("w_ispy_ring", "ring")
IMAGES.w_ispy_ring.blend_mode = 0
FX.w_ispy_pulse = { stopflags = 1, lifetime = 1500,
	color_a = curve(0, 0, 0, 250, 255, 255, 1100, 255, 255, 1500, 0, 0),
	hscale = curve(0, 1.6, 1.6, 500, 0.9, 0.9, 1000, 1.1, 1.1, 1500, 1, 1),
	vscale = curve(0, 1.6, 1.6, 500, 0.9, 0.9, 1000, 1.1, 1.1, 1500, 1, 1) }
once(image("w_help_spy", "w_ispy_ring", 0, 0, 0.7), "w_ispy_pulse")
once(image("w_help_hidden", "w_ispy_ring", 0, 0, 1.3), "w_ispy_pulse")
once(image("w_help_slot", "w_ispy_ring", 0, 0, 0.9), "w_ispy_pulse")
once(image("w_ispy_full_fx", "w_ispy_burst", 0, 0, 0.5), "w_ispy_open_burst")
once(image("w_ispy_help_active_fx", "w_ispy_burst", L.help[1], L.help[2], 0.6), "w_ispy_open_burst")

-------------------------------------------------------------------------------
-- The cursor over a hidden object: a magnifying glass, its lens the hot
-- spot.

TEXTURES.cursor_spy = { file = "gen\\cursor\\cursor_spy.png", id = 1 }
IMAGES.cursor_spy = { name = "cursor_spy", tex = "cursor_spy", texture_bounded = true,
	hot_spot = { 12, 12 }, blend_mode = 2 }
NODES.cursor_spy = { type = 1, image = "cursor_spy", node_data = nd(0, 0) }
CURSOR = CURSOR or {}
CURSOR.cursor_spy = { node = "cursor_spy", force_custom = false }

-------------------------------------------------------------------------------
-- Sounds.

local function sound(name, file, volume)
	SOUNDS[name] = { "gen\\sound\\" .. file .. ".wav", 0, false, volume or 80 }
end
sound("w_ispy_start", "ispy_start")
sound("w_ispy_spy", "ispy_spy")
sound("w_ispy_placed", "ispy_placed", 70)
sound("w_ispy_full", "ispy_full")
sound("w_ispy_object_fromslot", "ispy_take", 70)
sound("w_ispy_object_toslot", "ispy_take", 60)
sound("w_ispy_use", "ispy_use")
sound("w_ispy_hint_use", "ispy_hint", 70)
sound("w_ispy_hint_active", "ispy_placed", 60)
sound("w_ispy_win_gold", "ispy_gold")
sound("w_ispy_win", "ispy_win")
sound("w_ispy_hidden_prometheus_idol", "ispy_idol")
sound("w_ispy_hidden_prometheus_waterfall", "ispy_water")
sound("w_ispy_hidden_prometheus_colon", "ispy_stone")
sound("w_ispy_hidden_prometheus_fire", "ispy_fire")
