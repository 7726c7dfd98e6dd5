-- Nodes, effects and sounds of the field's special elements and flights, run
-- by zest.lua after field_resolution.lua: lightning bolts and their hit
-- flashes, bomb blasts, chips scattered or falling free, the debris of
-- stones, locks, monoliths and black shells, stones and gems leaving at the
-- bottom, chests and keys flying out, raining coins. Every effect here ends
-- by itself.

local function nd(x, y, color, scale, angle)
	return { x = x, y = y, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file)
	TEXTURES[name] = { file = "gen\\specials\\" .. file .. ".png", id = 1 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
picture("spec_bolt", "bolt")
picture("spec_hit", "hit")
picture("spec_blast", "blast")
picture("spec_shard", "shard")

local function constant(v) return { type = 1, param = 0, data = { 0, v, v } } end
local function fade(ms) return { type = 1, param = 0, data = { 0, 255, 255, ms, 0, 0 } } end
local function tint(r, g, b)
	return { color_r = constant(r), color_g = constant(g), color_b = constant(b) }
end
local function with(t, extra)
	for k, v in pairs(extra or {}) do t[k] = v end
	return t
end

-- Lightning: the bolt's head runs from the bonus to where its line stops (or
-- 1000 px on to the edge), the picture trailing behind it.
local directions = { u = 270, u_r = 330, d_r = 30, d = 90, d_l = 150, u_l = 210 }
for dir, degrees in pairs(directions) do
	local a = math.rad(degrees)
	NODES["molniya_img_" .. dir] = { type = 1, image = "spec_bolt",
		node_data = nd(-110 * math.cos(a), -110 * math.sin(a), nil, 1, a) }
	NODES["molniya_" .. dir] = { type = 0, node_data = nd(0, 0), children = { "molniya_img_" .. dir } }
	-- The hit flash where a line stops, a little back towards its bonus.
	NODES["molniya_popala_" .. dir] = { type = 1, image = "spec_hit", node_data = nd(0, 0) }
end
FX.molniya_move = {
	stopflags = 2,
	motion = { type = 1 },
	velocity = constant(2600),
}
FX.molniya_popala = {
	stopflags = 1, lifetime = 350,
	color_a = fade(350),
	hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 350, 1.4, 1.4 } },
	vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 350, 1.4, 1.4 } },
}

-- Blasts: the bomb's and the larger mega bomb's, held still until the bomb
-- is knocked.
NODES.vzriv_bomba = { type = 1, image = "spec_blast", node_data = nd(0, 0) }
NODES.vzriv_megabomba = { type = 1, image = "spec_blast", node_data = nd(0, 0) }
FX.vzriv_bomba = with({
	stopflags = 1, lifetime = 450,
	color_a = fade(450),
	hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 450, 2.2, 2.2 } },
	vscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 450, 2.2, 2.2 } },
}, tint(255, 230, 180))
FX.vzriv_megabomba = with({
	stopflags = 1, lifetime = 700,
	color_a = fade(700),
	hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 700, 3.6, 3.6 } },
	vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 700, 3.6, 3.6 } },
	angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 90, 90 } },
}, tint(255, 160, 255))

-- A knocked chip flies off: away from a bomb in its direction, or in one of
-- eight free falls that rise a little and drop out of sight.
for s = 0, 14 do
	NODES["element_fly_0_" .. s] = { type = 1, image = "field_element_" .. s, node_data = nd(0, 0) }
end
for dir, degrees in pairs(directions) do
	FX["razlet_el_ot_bombi_" .. dir] = {
		stopflags = 1, lifetime = 550,
		motion = { type = 2, data = constant(degrees) },
		velocity = { type = 1, param = 0, data = { 0, 900, 900, 550, 200, 200 } },
		angle = { type = 1, param = 0, data = { 0, 0, 0, 550, 540, 540 } },
		color_a = fade(550),
		hscale = { type = 1, param = 0, data = { 0, 1, 1, 550, 0.5, 0.5 } },
		vscale = { type = 1, param = 0, data = { 0, 1, 1, 550, 0.5, 0.5 } },
	}
end
for n = 0, 7 do
	local side = (n % 2 == 0) and 1 or -1
	local lean = 20 + 12 * math.floor(n / 2)
	FX["padenie_free_el_" .. n] = {
		stopflags = 1, lifetime = 700,
		motion = { type = 2, data = { type = 1, param = 0,
			data = { 0, 270 + side * lean, 270 + side * lean, 700, 90 - side * 10, 90 - side * 10 } } },
		velocity = { type = 1, param = 0, data = { 0, 260, 260, 700, 700, 700 } },
		angle = { type = 1, param = 0, data = { 0, 0, 0, 700, side * 200, side * 200 } },
		color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 700, 0, 0 } },
	}
end

-- Debris: shards of each family, tinted, thrown out on one of ten flights.
local shards = {
	oskolok_kam = { 6, { 150, 145, 140 } },
	oskolok_zam = { 6, { 230, 190, 80 } },
	oskolok_mono_2 = { 8, { 120, 150, 200 } },
	oskolok_mono_1 = { 4, { 140, 170, 210 } },
	oskolok_mono_0 = { 13, { 170, 190, 220 } },
	oskolok_megamono = { 17, { 200, 120, 230 } },
	oskolok_ch_f = { 14, { 60, 60, 70 } },
}
for family, d in pairs(shards) do
	for p = 1, d[1] do
		local scale = 0.6 + 0.1 * (p % 5)
		NODES[family .. "_" .. p] = { type = 1, image = "spec_shard",
			node_data = nd(0, 0, { 255, d[2][1], d[2][2], d[2][3] }, scale) }
	end
end
for n = 1, 10 do
	local life = 350 + 40 * n
	FX["g_debris_lock_" .. n] = {
		stopflags = 1, lifetime = life,
		motion = { type = 2, data = { type = 1, param = 0, data = { 0, 0, 360 } } },
		velocity = { type = 1, param = 0, data = { 0, 120 + 25 * n, 220 + 25 * n, life, 20, 40 } },
		angle = { type = 1, param = 0, data = { 0, 0, 0, life, -400, 400 } },
		color_a = fade(life),
	}
end
-- The flash of a monolith or mega monolith gone, and of a black shell breaking.
NODES.g_monolith_expl = { type = 1, image = "spec_hit", node_data = nd(0, 0, { 255, 200, 220, 255 }, 1.6),
	fx = "g_spec_flash", die_with_fx_stop = true }
NODES.g_blackchip_dis = { type = 1, image = "spec_hit", node_data = nd(0, 0, { 255, 90, 90, 110 }, 1.2),
	fx = "g_spec_flash", die_with_fx_stop = true }
FX.g_spec_flash = {
	stopflags = 1, lifetime = 400,
	color_a = fade(400),
	hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 400, 1.6, 1.6 } },
	vscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 400, 1.6, 1.6 } },
}

-- A stone leaving at the bottom sinks and fades.
FX.kamen_vniz = {
	stopflags = 1, lifetime = 600,
	motion = { type = 2, data = constant(90) },
	velocity = { type = 1, param = 0, data = { 0, 40, 40, 600, 240, 240 } },
	color_a = fade(600),
}

-- Chests and keys fly out to the middle of the screen, slowing to a stop.
NODES.sunduk_show = { type = 1, image = "field_chest", node_data = nd(0, 0) }
for k = 1, 3 do NODES["rom_klyuch_" .. k] = { type = 1, image = "field_key", node_data = nd(0, 0) } end
for _, name in ipairs({ "sunduk_show", "key_show" }) do
	for side, turn in pairs({ right = 1, left = -1 }) do
		FX[name .. "_" .. side] = {
			stopflags = 2,
			motion = { type = 1 },
			velocity = { type = 1, param = 1, data = { 0, 900, 900, 80, 300, 300, 100, 2, 2 } },
			angle = { type = 1, param = 1, data = { 0, 0, 0, 100, turn * 360, turn * 360 } },
			hscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 1.8, 1.8 } },
			vscale = { type = 1, param = 1, data = { 0, 1, 1, 100, 1.8, 1.8 } },
		}
	end
end

-- Raining coins: from above the screen down onto their chips, and a ring
-- where each lands.
NODES.moneta_fly = { type = 1, image = "field_coin", node_data = nd(0, 0) }
FX.moneta_fly = {
	stopflags = 2,
	motion = { type = 1 },
	velocity = { type = 2, param = 0, start_value = 400, data = { 0, 1500, 1500 } },
	angle = { type = 1, param = 0, period = 600, data = { 0, 0, 0, 600, 360, 360 } },
}
NODES.g_moneta_land = { type = 1, image = "field_videlenniy", node_data = nd(0, 0, { 255, 255, 220, 80 }),
	fx = "rom_poyavl_moneta", die_with_fx_stop = true }

SOUNDS["g_bomb_expl"] = {"gen\\sound\\spec_blast.wav", 0, false, 90}
SOUNDS["g_stone_destroy"] = {"gen\\sound\\spec_crack.wav", 0, false, 80}
SOUNDS["g_lock_destroy"] = {"gen\\sound\\spec_crack.wav", 0, false, 70}
SOUNDS["g_monolith_2_destroy"] = {"gen\\sound\\spec_crack.wav", 0, false, 85}
SOUNDS["g_monolith_1_destroy"] = {"gen\\sound\\spec_rumble.wav", 0, false, 90}
SOUNDS["g_megamonolith_destroy"] = {"gen\\sound\\spec_rumble.wav", 0, false, 100}
SOUNDS["g_black_chip_destroy"] = {"gen\\sound\\spec_crack.wav", 0, false, 75}
SOUNDS["g_stone_down"] = {"gen\\sound\\spec_whoosh.wav", 0, false, 70}
SOUNDS["g_chest_show"] = {"gen\\sound\\spec_whoosh.wav", 0, false, 90}
SOUNDS["g_coin_fly"] = {"gen\\sound\\spec_coin.wav", 0, false, 60}
