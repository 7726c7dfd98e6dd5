-- Pictures and nodes of the game field, run by zest.lua after it made the
-- descriptor tables. The art is drawn by the content tool into gen\field\.

local function tex(name, file) TEXTURES[name] = { file = "gen\\field\\" .. file .. ".png", id = 1 } end
local function img(name, texture)
	IMAGES[name] = { name = name, tex = texture, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
-- An image node with a tint {A, R, G, B}, a scale and an angle in radians.
local function node(name, image, color, scale, angle)
	NODES[name] = { type = 1, image = image, node_data = { x = 0, y = 0, angle = angle or 0,
		hscale = scale or 1, vscale = scale or 1, color = color or { 255, 255, 255, 255 } } }
end

-- Every element node runs an effect, and an effect sets the node's colour,
-- scales and angle each frame, so each look is a picture of its own and the
-- element nodes below keep a plain white tint, scale 1 and angle 0.
for s = 0, 14 do
	for _, n in ipairs({ "element_" .. s, "element_bl_" .. s, "trigger_" .. s }) do
		tex("field_" .. n, n); img("field_" .. n, "field_" .. n)
	end
end
for i = 1, 3 do tex("field_tile_" .. i, "tile_" .. i); img("field_tile_" .. i, "field_tile_" .. i) end
local pictures = { "videlenniy", "bomb", "bomb_mega", "coin", "coins", "chest", "key", "door", "gem",
                   "gem_alt", "emerald", "time", "points", "combo", "monolith_mega", "feather" }
for b = 0, 4 do pictures[#pictures + 1] = "line_" .. b end
for g = 0, 2 do pictures[#pictures + 1] = "monolith_" .. g end
for h = 1, 5 do pictures[#pictures + 1] = "lock_" .. h end
for v = 0, 4 do pictures[#pictures + 1] = "stone_" .. v end
for _, n in ipairs(pictures) do tex("field_" .. n, n); img("field_" .. n, "field_" .. n) end
-- A white square with its hot spot in the middle, stretched into border bars.
IMAGES.field_bar = { name = "field_bar", tex = "demo_white", x = 0, y = 0, w = 8, h = 8,
	hot_spot = { 4, 4 }, blend_mode = 2 }

-- Chips, black-shelled chips and triggers: one picture per skin.
for s = 0, 14 do
	node("element_0_" .. s, "field_element_" .. s)
	node("element_bl_0_" .. s, "field_element_bl_" .. s)
	node("triger_" .. s, "field_trigger_" .. s)
end
-- Tiles by layer count: 0 a plain cell.
for l = 0, 2 do node("tile_" .. l, "field_tile_" .. (l + 1)) end
node("videlenniy", "field_videlenniy")
node("videlenniy_2", "field_videlenniy", { 160, 255, 255, 255 }, 1.1)
for v = 0, 4 do node("kamen_" .. v, "field_stone_" .. v) end
for g = 0, 9 do
	node("gem_" .. g, "field_gem")
	node("gem_a_" .. g, "field_gem_alt")
end
for e = 0, 2 do node("izumrud_" .. e, "field_emerald") end
node("time", "field_time")
node("ochki", "field_points")
-- Line bonuses, each showing its lines: u_r/d_l, u/d, d_r/u_l, the two
-- diagonals, all three.
for b = 0, 4 do node("bon_" .. b, "field_line_" .. b) end
node("moneta", "field_coin")
node("moneta_sv", "field_coins")
node("bomba", "field_bomb")
node("bomba_mega", "field_bomb_mega")
node("sunduk", "field_chest")
node("kombo", "field_combo")
for p = 0, 5 do node("klyuch_" .. p, "field_key"); node("dver_" .. p, "field_door") end
for c = 0, 14 do
	for g = 0, 2 do node("monolit_" .. g .. "_" .. c, "field_monolith_" .. g) end
end
node("monolit_mega", "field_monolith_mega")
for h = 0, 4 do node("zamok_" .. h, "field_lock_" .. (h + 1)) end
node("pero", "field_feather")

-- Chip colours by skin 0..14, for tints of the chain arrows; 20 is "no
-- colour yet" and plain white.
local function skinTint(s)
	local hues = { { 220, 48, 48 }, { 245, 140, 28 }, { 236, 204, 36 }, { 56, 176, 72 },
	               { 36, 184, 206 }, { 48, 86, 220 }, { 146, 66, 206 }, { 236, 96, 168 },
	               { 206, 206, 216 }, { 150, 94, 50 }, { 150, 212, 36 }, { 18, 132, 128 },
	               { 140, 30, 52 }, { 36, 46, 136 }, { 130, 128, 30 } }
	if s == 20 then return { 255, 255, 255, 255 } end
	local h = hues[s + 1]
	return { 255, h[1], h[2], h[3] }
end
local chipSkins = { 20 }
for s = 0, 14 do chipSkins[#chipSkins + 1] = s end

-- Chain arrows "strelka_<direction>_<skin>": the direction runs from the next
-- link back to this one (0 up, then clockwise), so the arrow turns the other
-- way, towards the next link.
tex("field_arrow", "arrow")
IMAGES.field_arrow = { name = "field_arrow", tex = "field_arrow", texture_bounded = true,
	hot_spot = { 16, 58 }, blend_mode = 2 }
for d = 0, 5 do
	for _, s in ipairs(chipSkins) do
		node("strelka_" .. d .. "_" .. s, "field_arrow", skinTint(s), 1, ((d + 3) % 6) * math.pi / 3)
	end
end

-- The blink of the chip under the mouse "mig_el_<skin>": the chip's picture
-- added over it once, brightening and fading.
for s = 0, 14 do
	IMAGES["field_element_glow_" .. s] = { name = "field_element_glow_" .. s,
		tex = "field_element_" .. s, texture_bounded = true, hot_spot = { 0.5, 0.5 },
		hot_stop_relative = true, blend_mode = 0 }
end
IMAGES.field_marker_glow = { name = "field_marker_glow", tex = "field_videlenniy",
	texture_bounded = true, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 0 }
for _, s in ipairs(chipSkins) do
	node("mig_el_" .. s, s == 20 and "field_marker_glow" or "field_element_glow_" .. s)
end
FX.mig_el = {
	stopflags = 1, lifetime = 450,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 150, 150, 450, 0, 0 } },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.12, 1.12 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.12, 1.12 } },
}

-- Shakes: a chip in the chain, and the cells a hero power or a bonus
-- collapse would take.
FX.droj_videlen_el = {
	restarts = -1,
	angle = { type = 1, param = 0, period = 240, data = { 0, 0, 0, 60, 7, 7, 180, -7, -7, 240, 0, 0 } },
}
FX.Droj_ot_Geroya = {
	restarts = -1,
	angle = { type = 1, param = 0, period = 160, data = { 0, 0, 0, 40, 10, 10, 120, -10, -10, 160, 0, 0 } },
	hscale = { type = 1, param = 0, period = 160, data = { 0, 1.05, 1.05 } },
	vscale = { type = 1, param = 0, period = 160, data = { 0, 1.05, 1.05 } },
}
-- A locked cell of a shaking group or aim, and the mark of a hero's target.
for h = 0, 4 do
	node("zamok_select_" .. h, "field_lock_" .. (h + 1), { 255, 255, 230, 120 }, 1.12)
end
node("hercules_sbit", "field_videlenniy", { 255, 255, 90, 60 })

-- A black shell closing over a chip: a dark ring widening and fading. The
-- effect gives the colour itself: a channel it leaves out would be white.
for s = 0, 14 do node("ch_f_poyavl_rom_" .. s, "field_videlenniy") end
FX.ch_f_poyavlenie_rom = {
	stopflags = 1, lifetime = 500,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } },
	color_r = { type = 1, param = 0, data = { 0, 40, 40 } },
	color_g = { type = 1, param = 0, data = { 0, 40, 40 } },
	color_b = { type = 1, param = 0, data = { 0, 40, 40 } },
	hscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 500, 1.4, 1.4 } },
	vscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 500, 1.4, 1.4 } },
}

-- Border pieces: a group node per side, placed at the cell centre, and a bar
-- along that side of the hexagon as its tinted detail; variants differ in width.
local sides = {
	{ "u", 0, -31, 0, 32 }, { "u_r", 25.5, -15.5, 1.0213, 36.4 }, { "d_r", 25.5, 15.5, -1.0213, 36.4 },
	{ "d", 0, 31, 0, 32 }, { "d_l", -25.5, 15.5, 1.0213, 36.4 }, { "u_l", -25.5, -15.5, -1.0213, 36.4 },
}
for _, s in ipairs(sides) do
	NODES["border_" .. s[1]] = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
		color = { 255, 255, 255, 255 } } }
	for v = 1, 3 do
		NODES["border2_" .. s[1] .. "_" .. v] = { type = 1, image = "field_bar",
			node_data = { x = s[2], y = s[3], angle = s[4], hscale = s[5] / 8, vscale = (3 + v) / 8,
				color = { 255, 255, 255, 255 } } }
	end
end

-- The element idle look, the hint and the fading border.
FX.nofx = {}
FX.g_tip = {
	stopflags = 1, lifetime = 900,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.25, 1.25, 900, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.25, 1.25, 900, 1, 1 } },
}
FX.ch_f_poyavlenie = {}
FX.ugasanie_bordyura = {
	stopflags = 1, lifetime = 600,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
}
