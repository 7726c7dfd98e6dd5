-- The treasures hall (window 25, texture group 25) and the new-trophy window
-- (37): the hall's marble back with the arch to the hero wall, the road, the
-- two pools with their lions, water, blinks and waves, the pillars and
-- torches, the coin glints, the light rays and lights, the 27 trophies with
-- their empty places, award nodes, flashes and icons (the icon of trophy i in
-- group 600 + i), the lightbolt, the award star, the fireworks' trail and
-- explosions, the wall cursor's sparks, the buttons, the popup window, the
-- hover bubble of the trophies, and the hall's sounds and music.
-- Run by zest.lua after the fonts and the level windows (for winButton).
-- The pictures are drawn by the content tool into gen\treasures\.
--
-- Screen layout (1024x768): the trophies stand in three rows between the
-- pillars and the arch to the hero wall is at the top centre, as
-- shared\treasures_layout.lua places them (the hall's table and hit areas
-- read it too); the lions and their pools in the lower corners; the two
-- buttons at the bottom centre.

local white = { 255, 255, 255, 255 }
local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end

local function picture(name, file, corner, group)
	TEXTURES[name] = { file = "gen\\treasures\\" .. file .. ".png", id = group or 25 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = corner and { 0, 0 } or { 0.5, 0.5 }, hot_stop_relative = not corner, blend_mode = 2 }
end
local function image(name, img, x, y, s, color, fx)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, s, s, color), fx = fx }
	return NODES[name]
end
local function text(name, font, x, y, s, color, str)
	NODES[name] = { type = 4, font = font, h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s, s, color) }
	return NODES[name]
end
local function curve(ms, from, to)
	return { type = 1, param = 0, data = { 0, from, from, ms, to, to } }
end
-- Endless breathing of the alpha between `low` and `high` over `period` ms.
local function breathe(period, low, high)
	return { restarts = -1, color_a = { type = 1, param = 0, period = period,
		data = { 0, low, low, period / 2, high, high, period, low, low } } }
end

local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local layout = dofile(here .. "shared/treasures_layout.lua")
-- The trophy names by trophy number: the icon of the trophy of number i lies
-- in group 600 + i.
local names = layout.order

-------------------------------------------------------------------------------
-- The hall's scene.

FX.noalpha = FX.noalpha or { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }
FX.a25_breathe_slow = breathe(4000, 90, 200)
FX.a25_breathe_fast = breathe(900, 170, 255)
FX.a25_blink = breathe(1500, 0, 255)
FX.a25_wave = { restarts = -1, color_a = { type = 1, param = 0, period = 1800,
	data = { 0, 200, 200, 1800, 0, 0 } },
	hscale = { type = 1, param = 0, period = 1800, data = { 0, 0.6, 0.6, 1800, 1.3, 1.3 } },
	vscale = { type = 1, param = 0, period = 1800, data = { 0, 0.6, 0.6, 1800, 1.3, 1.3 } } }
FX.a25_water_fall = { restarts = -1, vscale = { type = 1, param = 0, period = 600,
	data = { 0, 0.96, 0.96, 300, 1.04, 1.04, 600, 0.96, 0.96 } } }

picture("a25_back", "back", true)
picture("a25_road", "road")
picture("a25_pool", "pool")
picture("a25_water_back", "water_back")
picture("a25_pillar", "pillar")
picture("a25_lion", "lion")
picture("a25_stream", "stream")
picture("a25_glint", "glint")
picture("a25_wave", "wave")
picture("a25_muzzle", "muzzle")
picture("a25_kerb", "kerb")
picture("a25_torch", "torch")
picture("a25_glow", "glow")
picture("a25_dust", "dust")
picture("a25_arch", "arch")
picture("a25_ray", "ray")

image("a25_back", "a25_back", 0, 0)
image("a25_zeus_cover", "a25_arch", layout.wall.x, layout.wall.y)
image("a25_scroll_light", "a25_glow", 512, 92, 1.6, { 120, 255, 236, 190 }, "a25_breathe_slow")
image("a25_zeus_scepter_light", "a25_glow", 512, 60, 0.7, { 200, 255, 250, 220 }, "a25_breathe_fast")
image("a25_road", "a25_road", 512, 672)
for side, x in pairs({ l = 140, r = 884 }) do
	local flip = side == "r" and -1 or 1
	image("a25_pool_" .. side .. "_back", "a25_pool", x, 728)
	image("a25_water_" .. side .. "_back", "a25_water_back", x, 672)
	image("a25_leo_" .. side .. "_back", "a25_lion", x, 620).node_data.hscale = flip
	image("a25_leo_" .. side .. "_water", "a25_stream", x + 26 * flip, 700, 1, nil, "a25_water_fall")
	image("a25_leo_" .. side .. "_blink", "a25_glint", x - 12 * flip, 608, 0.6, nil, "a25_blink")
	image("a25_leo_" .. side .. "_wave", "a25_wave", x + 26 * flip, 742, 1, nil, "a25_wave")
	image("a25_leo_" .. side .. "_muzzle", "a25_muzzle", x + 26 * flip, 648)
	image("a25_kaemka_" .. side, "a25_kerb", x, 762)
	image("a25_pillar_" .. side, "a25_pillar", side == "l" and 38 or 986, 384)
	image("a25_torch_" .. side, "a25_torch", side == "l" and 118 or 906, 300)
	image("a25_torch_" .. side .. "_light2", "a25_glow", side == "l" and 118 or 906, 262, 1.2,
		{ 150, 255, 190, 90 }, "a25_breathe_fast")
end
image("a25_global_light", "a25_glow", 512, 300, 5, { 40, 255, 240, 200 }, "a25_breathe_slow")
image("a25_global_light_2", "a25_glow", 512, 600, 4, { 30, 255, 220, 160 })
image("a25_dust_1", "a25_dust", 512, 384, 1, nil, "a25_breathe_slow")
image("a25_button_shadow_1", "a25_glow", 412, 706, 1.3, { 160, 0, 0, 0 })
image("a25_button_shadow_2", "a25_glow", 612, 706, 1.3, { 160, 0, 0, 0 })

-- The coin glints: groups 1 and 2 of ten, 3 to 6 of five, strewn over the
-- floor and the pools' rims, each blinking on its own beat.
local glintCounts = { 10, 10, 5, 5, 5, 5 }
local glintAreas = { { 330, 610, 694, 680 }, { 240, 575, 784, 600 }, { 60, 715, 220, 745 },
	{ 804, 715, 964, 745 }, { 80, 750, 200, 762 }, { 824, 750, 944, 762 } }
for g, count in ipairs(glintCounts) do
	local a = glintAreas[g]
	for k = 1, count do
		local fx = "a25_coin_blink_fx_" .. ((g + k) % 4 + 1)
		FX[fx] = FX[fx] or breathe(1200 + 400 * ((g + k) % 4), 0, 255)
		image("a25_coin_blink_" .. g .. "_" .. k, "a25_glint",
			a[1] + (a[3] - a[1]) * ((k * 37 + g * 13) % 100) / 100,
			a[2] + (a[4] - a[2]) * ((k * 61 + g * 7) % 100) / 100, 0.45, nil, fx)
	end
end

-- The light rays: six big and two medium from the roof, breathing.
for k = 1, 6 do
	image("a25_ray_big_" .. k .. "_d", "a25_ray", 232 + 112 * k, 230, 1.2,
		{ 70, 255, 244, 200 }, "a25_breathe_slow")
end
for k = 1, 2 do
	image("a25_ray_med_" .. k .. "_d", "a25_ray", k == 1 and 300 or 724, 200, 0.8,
		{ 90, 255, 244, 210 }, "a25_breathe_fast")
end
-- The ray spawners' node: a thin ray that drifts and fades (the level
-- backgrounds' ray effects).
image("a25_ray_node_1", "a25_ray", 0, 0, 0.6, { 120, 255, 250, 220 })

-------------------------------------------------------------------------------
-- The trophies: per trophy its full picture, its empty place, the award's
-- glow, the flash and the icon of the popup.

FX.a25_trophy_app = { stopflags = 1, lifetime = 900, color_a = curve(900, 0, 255),
	hscale = curve(900, 1.6, 1), vscale = curve(900, 1.6, 1) }
FX.a25_trophy_glow = { stopflags = 1, lifetime = 3000, color_a = { type = 1, param = 0,
	data = { 0, 0, 0, 600, 255, 255, 2200, 255, 255, 3000, 0, 0 } },
	angle = curve(3000, 0, 90) }
FX.a25_trophy_flash = { stopflags = 1, lifetime = 700, color_a = curve(700, 255, 0),
	hscale = curve(700, 0.5, 3), vscale = curve(700, 0.5, 3) }
picture("a25_flash", "flash")
picture("a25_place", "place")
for i, name in ipairs(names) do
	local p = layout.at[name]
	picture("a25_trophy_" .. name, "trophy_" .. name)
	picture("a25_trophy_icon_" .. name, "trophy_" .. name, false, 599 + i)
	image("a25_trophy_full_" .. name, "a25_trophy_" .. name, p[1], p[2])
	image("a25_trophy_place_" .. name, "a25_place", p[1], p[2])
	image("a25_trophy_" .. name, "a25_flash", p[1], p[2], 1.2, { 255, 255, 230, 140 },
		"a25_trophy_glow").die_with_fx_stop = true
	image("a25_trophy_flash_" .. name, "a25_flash", p[1], p[2], 1, nil,
		"a25_trophy_flash").die_with_fx_stop = true
	image("a25_trophy_icon_" .. name, "a25_trophy_icon_" .. name, -130, 0, 1.5)
end

-- The award: a bolt striking the trophy's place, then a star rising off it.
picture("a25_bolt", "bolt")
picture("a25_star", "star")
FX.a25_bolt = { stopflags = 1, lifetime = 1500, color_a = { type = 1, param = 0,
	data = { 0, 255, 255, 150, 80, 80, 300, 255, 255, 600, 120, 120, 1500, 0, 0 } } }
FX.a25_add = { stopflags = 1, lifetime = 1400, color_a = curve(1400, 255, 0),
	pos = { 0, 0, 0, -90 }, hscale = curve(1400, 0.6, 1.4), vscale = curve(1400, 0.6, 1.4) }
image("a25_lightbolt", "a25_bolt", 0, 0, 1, nil, "a25_bolt").die_with_fx_stop = true
image("a25_add", "a25_star", 0, 0, 1, nil, "a25_add").die_with_fx_stop = true

-- The fireworks: a glowing trail flying up, then one of three bursts.
picture("a25_spark", "spark")
picture("a25_burst", "burst")
FX.a25_celeb_move = { stopflags = 3, lifetime = 2000, motion = { type = 1 },
	velocity = { type = 1, param = 0, data = { 0, 520, 520 } } }
image("a25_A_trace01", "a25_spark", 0, 0, 0.8)
local burstColours = { { 255, 255, 200, 90 }, { 255, 140, 220, 255 }, { 255, 255, 110, 160 } }
for k = 1, 3 do
	FX["a25_fw_burst_" .. k] = { stopflags = 1, lifetime = 1100 + 150 * k,
		color_a = curve(1100 + 150 * k, 255, 0),
		hscale = curve(1100 + 150 * k, 0.2, 1.4 + 0.2 * k), vscale = curve(1100 + 150 * k, 0.2, 1.4 + 0.2 * k) }
	image("a25_fw_" .. k, "a25_burst", 0, 0, 1, burstColours[k], "a25_fw_burst_" .. k).die_with_fx_stop = true
end

-- The sparks that follow the mouse over the arch to the hero wall.
NODES.a25_wall_cover_cursor = { type = 3, node_data = nd(0, 0), image = "a25_spark",
	ps_file = "gen\\particles\\spark.psi", move_particles = true }

-------------------------------------------------------------------------------
-- The hall's buttons and the trophies' hover bubble.

winButton("a25_stat", 412, 700, "Statistics")
winButton("a25_ok", 612, 700, "Ok")

NODES.a25_bubble_back = { type = 1, image = "demo_white",
	node_data = nd(0, 0, 40, 12.5, { 230, 40, 32, 20 }) }
NODES.a25_bubble_frame = { type = 1, image = "demo_white",
	node_data = nd(-3, -3, 40.75, 13.25, { 255, 226, 186, 92 }) }
for _, corner in ipairs({ "lu", "ru", "rd", "ld" }) do
	NODES["a25_bubble_" .. corner] = { type = 0, node_data = nd(0, 0),
		children = { "a25_bubble_frame", "a25_bubble_back" } }
end
NODES.a25_popup_holder = { type = 0, node_data = nd(0, 0) }
text("nt_a25_covernode_trophy_name", "plain20", 160, 22, 0.9, { 255, 255, 226, 150 })
text("nt_a25_covernode_trophy_desc_1", "plain20", 160, 60, 0.65, { 255, 250, 244, 230 })
text("nt_a25_covernode_trophy_desc_2", "plain20", 160, 76, 0.6, { 255, 250, 244, 230 })

-------------------------------------------------------------------------------
-- Window 37: the trophy's card.

picture("a37_plate", "card")
image("a37_plate", "a37_plate", 0, 0)
NODES.a37_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384), children = { "a37_plate" } }
text("nt_a25_title_trophy_window", "title40", 0, -110, 0.7, { 255, 120, 70, 20 })
-- The name and the description share the column right of the trophy (from
-- x -65 to the rim's inside at 205) and wrap within it.
text("nt_a25_info_trophy_name", "plain20", 70, -40, 1, { 255, 90, 50, 20 })
NODES.nt_a25_info_trophy_name.max_width = 270
text("nt_a25_info_trophy_desc", "plain20", 70, 14, 0.7, { 255, 70, 50, 30 })
NODES.nt_a25_info_trophy_desc.max_width = 270 / 0.7
winButton("a37_ok", 0, 100, "Ok")

-------------------------------------------------------------------------------
-- Sounds and music.

SOUNDS["music_hall"] = { "gen\\sound\\treasures_music.wav", 1, true, 100 }
SOUNDS["treasures_ambient_water_loop"] = { "gen\\sound\\back_water.wav", 0, true, 50 }
SOUNDS["treasures_trophy_app"] = { "gen\\sound\\treasures_award.wav", 0, false, 100 }
SOUNDS["treasures_win_new"] = { "gen\\sound\\treasures_fanfare.wav", 0, false, 90 }
SOUNDS["treasures_win_app"] = { "gen\\sound\\bbwin_app.wav", 0, false, 80 }
for k = 1, 3 do
	SOUNDS["city_celeb_fw_trail_" .. k] = SOUNDS["city_celeb_fw_trail_" .. k] or
		{ "gen\\sound\\treasures_fw_trail.wav", 0, false, 50 + 10 * k }
	SOUNDS["city_celeb_fw_fire_" .. k] = SOUNDS["city_celeb_fw_fire_" .. k] or
		{ "gen\\sound\\treasures_fw_fire.wav", 0, false, 60 + 10 * k }
end
