-- Nodes, effects and sounds of the hero powers on the field, run by zest.lua
-- after the heroes panel: zeus's flash and his chips' swap flights,
-- prometheus's fireball and its bursts, athena's arrow, poseidon's storm
-- cloud, water blobs and splashes, cyclop's and heracles's shots and their
-- bursts, and the shake of the elements above a struck cell. Every effect
-- here ends by itself; a node played without an effect dies with its own.

local function nd(x, y, scale, color)
	return { x = x, y = y, angle = 0, hscale = scale or 1, vscale = scale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file)
	TEXTURES[name] = { file = "gen\\hero_powers\\" .. file .. ".png", id = 1 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
for _, p in ipairs({ "fireball", "fire_burst", "splash", "cyclop_shot", "cyclop_burst",
                     "star_burst", "zeus_flash", "ring", "arrow", "cloud", "drop", "star" }) do
	picture("hero_power_" .. p, p)
end

local function constant(v) return { type = 1, param = 0, data = { 0, v, v } } end
local function fade(ms) return { type = 1, param = 0, data = { 0, 255, 255, ms, 0, 0 } } end
local function grow(ms, from, to)
	return { type = 1, param = 0, data = { 0, from, from, ms, to, to } }
end

-- A picture under a holder: the holder runs the effect, the picture keeps
-- its own size and tint.
local function held(name, image, scale, color, x, y)
	NODES[name .. "_img"] = { type = 1, image = image, node_data = nd(0, 0, scale, color) }
	NODES[name] = { type = 0, node_data = nd(x or 0, y or 0), children = { name .. "_img" } }
end
-- A burst played without an effect: it runs its own and dies with it.
local function burst(name, image, scale, color, fx, x, y)
	held(name, image, scale, color, x, y)
	NODES[name].fx = fx
	NODES[name].die_with_fx_stop = true
end

-- A flight from its start to its target at `speed` px/s; it ends on arrival,
-- and after `cap` ms at the latest.
local function flight(speed, cap, spin)
	return { stopflags = 3, lifetime = cap or 4000, motion = { type = 1 },
		velocity = constant(speed),
		angle = spin and { type = 1, param = 0, period = 600, data = { 0, 0, 0, 600, spin, spin } } or nil }
end
-- Swelling from `from` to `to` times its size while fading out.
local function swell(ms, from, to)
	return { stopflags = 1, lifetime = ms, color_a = fade(ms),
		hscale = grow(ms, from, to), vscale = grow(ms, from, to) }
end

-- The elements above a struck cell shake once.
FX.droj_ot_vzriva = {
	stopflags = 1, lifetime = 320,
	angle = { type = 1, param = 0,
		data = { 0, 0, 0, 40, 8, 8, 120, -8, -8, 200, 5, 5, 280, -3, -3, 320, 0, 0 } },
}

-- Zeus: a flash over the field by power level, and each chip's new colour
-- flying in from its partner (the flight's time rate is set per swap).
FX.g_hero_zeus_main = swell(900, 0.6, 2.4)
for level = 1, 3 do
	burst("g_hero_zeus_fire_main_" .. level, "hero_power_zeus_flash", 0.8 + 0.3 * level,
		{ 220, 200, 220, 255 }, "g_hero_zeus_main", 512, 340)
end
FX.zeus_padenie = flight(520, 6000)

-- Prometheus: the fireball by power level and its burst where it lands.
FX.g_hero_prometheus_fire_fireball = flight(900, 4000, 720)
FX.g_hero_prometheus_fire_fireball_expl = {
	stopflags = 1, lifetime = 700, color_a = fade(700),
	angle = { type = 1, param = 0, data = { 0, 0, 0, 700, 60, 60 } },
}
for level = 1, 3 do
	held("g_hero_prometheus_fire_fireball_" .. level, "hero_power_fireball", 0.8 + 0.25 * level)
	held("g_hero_prometheus_fire_fireball_" .. level .. "_expl", "hero_power_fire_burst",
		0.9 + 0.45 * level)
end

-- Athena: the arrow (its point at the picture's centre) and a silver flash.
FX.g_hero_power_flash = swell(450, 0.5, 1.5)
held("g_hero_athena_fire", "hero_power_arrow")
FX.g_hero_athena_fire = flight(1200)
burst("g_hero_athena_fire_expl", "hero_power_ring", 1, { 255, 225, 230, 255 }, "g_hero_power_flash")

-- Poseidon: the storm cloud over the field, the blob and its splash.
FX.g_hero_poseidon_cloud = {
	stopflags = 1, lifetime = 2600,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255, 2000, 255, 255, 2600, 0, 0 } },
}
burst("g_hero_poseidon_fire_thundercloud", "hero_power_cloud", 1.6, nil, "g_hero_poseidon_cloud",
	512, 70)
held("g_hero_poseidon_fire_blob", "hero_power_drop")
FX.g_hero_poseidon_fire_blob = flight(800)
burst("g_hero_poseidon_fire_expl", "hero_power_splash", 1, nil, "g_hero_power_flash")

-- Cyclop: the glowing shot and its burst.
held("g_hero_cyclop_fire_fly", "hero_power_cyclop_shot")
FX.g_hero_cyclop_fire_fly = flight(1000)
held("g_hero_cyclop_fire_expl", "hero_power_cyclop_burst")
FX.g_hero_cyclop_fire_expl = swell(500, 0.4, 1.4)

-- Heracles: the spinning star and its burst.
held("g_hero_heracles_fire_fly", "hero_power_star")
FX.g_hero_heracles_fire_fly = flight(950, 4000, 540)
held("g_hero_heracles_fire_expl", "hero_power_star_burst")
FX.g_hero_heracles_fire_expl = swell(500, 0.4, 1.3)

-- Sounds.
local function sound(name, file, volume)
	SOUNDS[name] = { "gen\\sound\\" .. file .. ".wav", 0, false, volume or 80 }
end
for level = 1, 3 do
	sound("g_hero_prometheus_fire_fly_" .. level, "hero_whoosh", 60 + 10 * level)
	sound("g_hero_prometheus_fire_expl_" .. level, "hero_boom", 70 + 10 * level)
end
sound("g_hero_athena_fire_fly", "hero_whoosh", 60)
sound("g_hero_athena_fire_expl", "hero_zap", 70)
sound("g_hero_poseidon_fire_fly", "hero_whoosh", 60)
sound("g_hero_poseidon_fire_expl", "hero_splash", 80)
sound("g_hero_cyclop_fire", "hero_zap", 80)
sound("g_hero_heracles_fire", "hero_whoosh", 70)
sound("g_hero_heracles_expl", "hero_chime", 70)
