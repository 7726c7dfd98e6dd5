-- The city map's castle hill, museum and trees, the lit covers and the
-- sparkle under the mouse, and the celebrations: the rockets' motions,
-- heads, trails, bursts and smoke, the kites and ribbons with their flights,
-- and the rocket sounds. Texture group 300, the city's; the pictures,
-- particle files and sounds are drawn by the content tool into gen\city\,
-- gen\particles\ and gen\sound\. The castle's parts on the map are in
-- castle.lua beside their big pictures; the tables that place the rockets,
-- kites and ribbons are g_interface.city_celeb and castle_celeb
-- (z_game_city.lua).
-- Run by zest.lua after castle.lua.

local white = { 255, 255, 255, 255 }
local function nd(x, y, s, color)
	return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
local function picture(name, file, hot, additive)
	TEXTURES[name] = { file = "gen\\city\\" .. file .. ".png", id = 300 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = hot or { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = additive and 0 or 2 }
end
local function curve(keys)
	return { type = 1, param = 0, data = keys }
end

-------------------------------------------------------------------------------
-- The castle: a hill with its footing and a small hall, the parts standing
-- on it (castle.lua); the lit cover and the sparkle under the mouse.

picture("m_castle_main", "castle_main", { 0.5, 0 })
-- Placed by its top: the hill is drawn before every part that stands on it.
NODES.m_castle_main = { type = 1, image = "m_castle_main", node_data = nd(515, 530) }
picture("m_castle_cover", "castle_cover", nil, true)
NODES.m_castle_mousecover = { type = 1, image = "m_castle_cover", node_data = nd(515, 578) }

picture("m_firework_spark", "firework_spark", nil, true)
NODES.m_mousecover_in = { type = 3, image = "m_firework_spark", node_data = nd(0, 0),
	ps_file = "gen\\particles\\sparkle.psi" }

-------------------------------------------------------------------------------
-- The museum, above the barn by the far water: its three lights glow and
-- breathe.

picture("m_museum", "museum", { 0.5, 1 })
picture("m_museum_light", "museum_light", nil, true)
picture("m_museum_cover", "museum_cover", nil, true)
NODES.m_museum_main = { type = 1, image = "m_museum", node_data = nd(640, 225) }
NODES.m_museum_mousecover = { type = 1, image = "m_museum_cover", node_data = nd(640, 172) }
FX.m_museum_glow = { stopflags = 1, lifetime = 2400, restarts = -1,
	color_a = curve({ 0, 150, 150, 1200, 255, 255, 2400, 150, 150 }) }
NODES.m_museum_light1 = { type = 1, image = "m_museum_light", fx = "m_museum_glow", node_data = nd(578, 214) }
NODES.m_museum_light2 = { type = 1, image = "m_museum_light", fx = "m_museum_glow", node_data = nd(702, 214) }
NODES.m_museum_light3 = { type = 1, image = "m_museum_light", fx = "m_museum_glow",
	node_data = nd(640, 136, 1.6) }

-------------------------------------------------------------------------------
-- The trees: three kinds, each swaying a little on its foot, with its sunlit
-- side as the overlay that the shared effect fades in and out. Trees 21 to
-- 24 stand on the castle hill and give way to its first part.

local trees = {
	{ 25, 190 }, { 30, 300 }, { 380, 330 }, { 405, 255 }, { 530, 215 }, { 545, 150 },
	{ 705, 300 }, { 712, 190 }, { 862, 160 }, { 1005, 170 }, { 1000, 330 }, { 862, 330 },
	{ 40, 760 }, { 300, 760 }, { 720, 760 }, { 960, 760 }, { 995, 700 }, { 700, 625 },
	{ 345, 620 }, { 520, 765 },
	{ 428, 600 }, { 602, 600 }, { 455, 632 }, { 575, 632 },
	{ 150, 330 }, { 280, 320 }, { 560, 300 }, { 675, 390 }, { 860, 470 }, { 170, 640 },
}
for k = 1, 3 do
	picture("m_tree_" .. k, "tree_" .. k, { 0.5, 1 })
	picture("m_tree_anim_" .. k, "tree_anim_" .. k, { 0.5, 1 })
	FX["m_tree_sway_" .. k] = { stopflags = 1, lifetime = 2600 + 500 * k, restarts = -1,
		angle = curve({ 0, -2, -2, (2600 + 500 * k) / 2, 2, 2, 2600 + 500 * k, -2, -2 }) }
end
for i, p in ipairs(trees) do
	local kind = (i - 1) % 3 + 1
	NODES["m_tree_" .. i] = { type = 1, image = "m_tree_" .. kind, fx = "m_tree_sway_" .. kind,
		node_data = nd(p[1], p[2]) }
	NODES["m_tree_anim_" .. i] = { type = 1, image = "m_tree_anim_" .. kind,
		node_data = nd(p[1], p[2] + 1) }
end
-- The light on the leaves comes and goes.
FX.m_trees_anim = { stopflags = 1, lifetime = 5000, restarts = -1,
	color_a = curve({ 0, 0, 0, 2500, 255, 255, 5000, 0, 0 }) }

-------------------------------------------------------------------------------
-- Rockets: each motion rises from its launch point, leaning a little, and
-- slows before it bursts; all of them end (a motion that never ended would
-- hold its rocket in the air for good).

for k = 1, 3 do
	local life = 1000 + 200 * k
	FX["m_firework_move_" .. k] = { stopflags = 1, lifetime = life,
		motion = { type = 2, data = curve({ 0, -100 + 5 * k, -80 - 5 * k }) },
		velocity = curve({ 0, 430, 470, life, 90, 130 }) }
end
for k = 1, 2 do
	NODES["m_firework_move_" .. k] = { type = 3, image = "m_firework_spark", node_data = nd(0, 0, 1.2 - 0.3 * k),
		ps_file = "gen\\particles\\rocket_head.psi", move_particles = true }
	NODES["m_firework_trail_" .. k] = { type = 3, image = "m_firework_spark", node_data = nd(0, 0, 0.7 + 0.2 * k),
		ps_file = "gen\\particles\\rocket_trail.psi" }
end
-- A burst goes when its last spark is gone; its smoke when it has faded.
for k = 1, 3 do
	NODES["m_firework_expl_" .. k] = { type = 3, image = "m_firework_spark", node_data = nd(0, 0),
		ps_file = "gen\\particles\\burst_" .. k .. ".psi", die_with_ps_stop = true }
end
picture("m_firework_cloud", "firework_cloud")
for k = 1, 2 do
	FX["m_firework_cloud_fx_" .. k] = { stopflags = 1, lifetime = 1400 + 400 * k,
		hscale = curve({ 0, 0.5, 0.5, 1400 + 400 * k, 1.4 + 0.3 * k, 1.4 + 0.3 * k }),
		vscale = curve({ 0, 0.5, 0.5, 1400 + 400 * k, 1.2 + 0.3 * k, 1.2 + 0.3 * k }),
		color_a = curve({ 0, 0, 0, 200, 200, 200, 1400 + 400 * k, 0, 0 }) }
	NODES["m_firework_cloud_" .. k] = { type = 1, image = "m_firework_cloud", node_data = nd(0, 0),
		fx = "m_firework_cloud_fx_" .. k, die_with_fx_stop = true }
end

-------------------------------------------------------------------------------
-- Kites and ribbons cross the sky from one side to the other, rocking as
-- they go; each flight ends at its end point or after 30 s.

for k = 1, 2 do
	picture("m_kite_" .. k, "kite_" .. k, { 0.5, 0.3 })
	picture("m_ribbon_" .. k, "ribbon_" .. k)
	NODES["m_kite_" .. k] = { type = 1, image = "m_kite_" .. k, node_data = nd(0, 0) }
	NODES["m_ribbon_" .. k] = { type = 1, image = "m_ribbon_" .. k, node_data = nd(0, 0) }
	local rock = {}
	for i = 0, 30 do
		local a = (i % 2 == 0 and -8 or 8) * (k == 1 and 1 or 0.6)
		rock[#rock + 1] = i * 1000
		rock[#rock + 1] = a
		rock[#rock + 1] = a
	end
	FX["m_kite_fly_" .. k] = { stopflags = 3, lifetime = 30000, motion = { type = 1 },
		velocity = curve({ 0, 70 + 20 * k, 70 + 20 * k }), angle = curve(rock) }
end

-------------------------------------------------------------------------------
-- A rocket hisses as it takes off and bangs as it bursts.

for k = 1, 3 do
	SOUNDS["city_celeb_fw_trail_" .. k] = { "gen\\sound\\city_fw_trail_" .. k .. ".wav", 0, false, 55 }
	SOUNDS["city_celeb_fw_fire_" .. k] = { "gen\\sound\\city_fw_fire_" .. k .. ".wav", 0, false, 70 }
end
