-- Nodes, effects and sounds of the field's waves, triggers, doors, chests and
-- combo elements, run by zest.lua after field_resolution.lua. Every effect
-- here ends by itself.

local function nd(color, scale)
	return { x = 0, y = 0, angle = 0, hscale = scale or 1, vscale = scale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file)
	TEXTURES[name] = { file = "gen\\field\\" .. file .. ".png", id = 1 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
picture("field_trigger_burst", "trigger_burst")
picture("field_trigger_glow", "trigger_glow")

-- A curve over the effect's time: pairs of {ms, value}.
local function curve(points)
	local data = {}
	for _, p in ipairs(points) do
		data[#data + 1] = p[1]; data[#data + 1] = p[2]; data[#data + 1] = p[2]
	end
	return { type = 1, param = 0, data = data }
end
local function tint(rgb)
	return curve({ { 0, rgb[1] } }), curve({ { 0, rgb[2] } }), curve({ { 0, rgb[3] } })
end
-- An effect of `ms` fading from `a0` to `a1` and scaling from `s0` to `s1`,
-- in the colour `rgb` (white when left out).
local function fade(ms, a0, a1, s0, s1, rgb)
	local fx = { stopflags = 1, lifetime = ms,
		color_a = curve({ { 0, a0 }, { ms, a1 } }),
		hscale = curve({ { 0, s0 }, { ms, s1 } }),
		vscale = curve({ { 0, s0 }, { ms, s1 } }) }
	if rgb then fx.color_r, fx.color_g, fx.color_b = tint(rgb) end
	return fx
end

-- The waves: a cell grows in at the start, shrinks away at the end, and
-- fades for the view button.
FX.Poyavlenie = fade(350, 0, 255, 0.3, 1)
FX.Poyavl_LevelFailed = fade(450, 255, 0, 1, 0.4)
FX.Poyavl_Show = fade(300, 0, 255, 1, 1)
FX.Poyavl_Hide = fade(300, 255, 0, 1, 1)

-- A trigger fires: a ring gathers over it while the trigger fades, then it
-- bursts; the cells it revives glow and grow in, the cells it destroys or
-- replaces flash red or blue.
NODES.rom_triger_load = { type = 1, image = "field_trigger_glow", node_data = nd() }
FX.rom_triger_load = { stopflags = 1, lifetime = 2300,
	color_a = curve({ { 0, 0 }, { 1800, 220 }, { 2300, 0 } }),
	color_r = curve({ { 0, 255 } }), color_g = curve({ { 0, 230 } }), color_b = curve({ { 0, 120 } }),
	hscale = curve({ { 0, 2 }, { 2300, 0.8 } }), vscale = curve({ { 0, 2 }, { 2300, 0.8 } }) }
NODES.rom_triger_expl = { type = 1, image = "field_trigger_burst", node_data = nd() }
FX.rom_triger_expl = fade(500, 255, 0, 0.8, 3, { 255, 200, 90 })
FX.rom_ugasan_trigera = fade(2300, 255, 0, 1, 1.3)
NODES.ojivanie_yacheyki = { type = 1, image = "field_trigger_glow", node_data = nd() }
FX.ojivanie_yacheyki = { stopflags = 1, lifetime = 700,
	color_a = curve({ { 0, 0 }, { 250, 230 }, { 700, 0 } }),
	color_r = curve({ { 0, 140 } }), color_g = curve({ { 0, 255 } }), color_b = curve({ { 0, 160 } }),
	hscale = curve({ { 0, 0.4 }, { 700, 1.4 } }), vscale = curve({ { 0, 0.4 }, { 700, 1.4 } }) }
FX.poyavlenie_el_trigera = fade(500, 0, 255, 0.2, 1)
NODES.unichtojen_triger = { type = 1, image = "field_trigger_burst", node_data = nd() }
FX.unichtojen_triger = fade(450, 255, 0, 0.5, 1.6, { 255, 80, 60 })
NODES.zamena_triger = { type = 1, image = "field_trigger_burst", node_data = nd() }
FX.zamena_triger = fade(450, 255, 0, 0.5, 1.6, { 90, 160, 255 })

-- A key opens its doors: each door swells and fades in its own way, the key
-- itself fades where its flight ended.
NODES.rom_otkriv_dver = { type = 1, image = "field_door", node_data = nd() }
for n = 1, 3 do
	local fx = fade(700, 255, 0, 1, 1.2 + 0.2 * n)
	fx.angle = curve({ { 0, 0 }, { 700, 30 * n } })
	FX["rom_otkriv_dver_" .. n] = fx
	NODES["rom_klyuch_" .. n] = { type = 1, image = "field_key", node_data = nd() }
end
FX.key_dis = fade(500, 255, 0, 1, 2)
-- A chest pays and fades.
NODES.sunduk_dis = { type = 1, image = "field_chest", node_data = nd() }
FX.sunduk_dis = fade(500, 255, 0, 1, 1.8)

-- A combo element knocks its chains: a burst where it stood, its picture
-- swelling away.
NODES.spr_pri_sbit_kombo = { type = 1, image = "field_trigger_burst", node_data = nd() }
FX.spr_pri_sbit_kombo = fade(500, 255, 0, 0.6, 2.2, { 200, 120, 255 })
NODES.sbitiy_kombo = { type = 1, image = "field_combo", node_data = nd() }
FX.sbitiy_kombo = fade(700, 255, 0, 1, 1.8)

-- Sounds from the content tool's set.
SOUNDS["g_trigger_activate"] = {"gen\\sound\\chain_bonus.wav", 0, false, 80}
SOUNDS["g_trigger_cell_action"] = {"gen\\sound\\hint.wav", 0, false, 50}
SOUNDS["g_door_open"] = {"gen\\sound\\select.wav", 0, false, 90}
SOUNDS["g_chest_dis"] = {"gen\\sound\\click.wav", 0, false, 70}
SOUNDS["g_chest_prize"] = {"gen\\sound\\select_8.wav", 0, false, 80}
