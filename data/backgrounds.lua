-- The level backgrounds' pictures, nodes and effects, run by zest.lua after
-- the other descriptor files. Each background file under
-- config_gamedata\g_back\ lists the texture groups it needs: 120 meadow,
-- 121 cave, 122 laboratory, 123 temple by night, 124 sea, 125 the decor
-- every scene shares (clouds, fog, trees, stars, leaves, rays, foam), 130
-- the sunken city, 131 the coast, 132 the volcano town, 133 the sea god's
-- hall, 134 the sunken ship, 135 the treasure night of the bonus level.

local white = { 255, 255, 255, 255 }

local function picture(name, group, hot)
	TEXTURES["gbk_" .. name] = { file = "gen\\back\\" .. name .. ".png", id = group }
	IMAGES["gbk_" .. name] = { name = "gbk_" .. name, tex = "gbk_" .. name, texture_bounded = true,
		hot_spot = hot or { 0, 0 }, hot_stop_relative = true, blend_mode = 2 }
end

-- An image node at (x, y), scaled; with an effect the effect's scale and
-- colour take over, so scaled plates carry none.
local function place(node, image, x, y, scale, fx, fxEnd)
	NODES[node] = { type = 1, image = "gbk_" .. image, fx = fx, fx_end_coords = fxEnd,
		node_data = { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = white } }
end

-- A node the scene expects and this pack draws nothing for.
local function empty(node)
	NODES[node] = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white } }
end

for _, p in ipairs({ "sky_meadow", "hills_meadow", "columns" }) do picture(p, 120) end
for _, p in ipairs({ "sky_cave", "cave_frame" }) do picture(p, 121) end
for _, p in ipairs({ "sky_lab", "lab_frame", "gem_red", "gem_green", "gem_blue" }) do picture(p, 122) end
for _, p in ipairs({ "sky_night", "temple", "moon" }) do picture(p, 123) end
for _, p in ipairs({ "sea_back", "sea_coast", "boat" }) do picture(p, 124) end
for _, p in ipairs({ "fog", "cloudbig", "cloud", "cloud_dark", "tree", "tree_dark" }) do picture(p, 125) end
for _, p in ipairs({ "glow", "star", "leaf", "petal", "ray", "foam" }) do picture(p, 125, { 0.5, 0.5 }) end
for _, p in ipairs({ "sky_atlant", "hills_atlant" }) do picture(p, 130) end
picture("sun", 130, { 0.5, 0.5 })
for _, p in ipairs({ "sky_coast", "shore", "stones" }) do picture(p, 131) end
for _, p in ipairs({ "sky_pompeii", "volcano", "lava" }) do picture(p, 132) end
for _, p in ipairs({ "sky_poseidon", "sand_hall", "alga" }) do picture(p, 133) end
picture("bubble", 133, { 0.5, 0.5 })
for _, p in ipairs({ "sky_ship", "sand_ship", "sail" }) do picture(p, 134) end
for _, p in ipairs({ "sky_bonus", "hills_bonus", "water_bonus" }) do picture(p, 135) end

-- The surf spawners add their parent effect's place to every point; without
-- a parent that is "nofx", which stands at the origin.
FX.nofx = FX.nofx or {}
FX.nofx.pos = FX.nofx.pos or { 0, 0, 0, 0 }

local function line(speed)
	return { type = 1, param = 0, data = { 0, speed, speed } }
end
-- Alpha rising to `peak`, holding, and falling to 0 over `ms`.
local function fade(ms, peak)
	return { type = 1, param = 0, data = { 0, 0, 0, ms / 4, peak, peak, ms * 3 / 4, peak, peak, ms, 0, 0 } }
end

FX.gbk_cloud_drift = { stopflags = 2, motion = { type = 1 }, velocity = line(18) }
FX.gbk_cloud_slow = { stopflags = 2, motion = { type = 1 }, velocity = line(9) }
FX.gbk_surf_1 = { stopflags = 1, lifetime = 2400, motion = { type = 1 }, velocity = line(10),
	color_a = fade(2400, 220) }
FX.gbk_surf_2 = { stopflags = 1, lifetime = 3200, motion = { type = 1 }, velocity = line(6),
	color_a = fade(3200, 180) }
FX.gbk_leaf_1 = { stopflags = 2, motion = { type = 1 }, velocity = line(45),
	angle = { type = 1, param = 0, period = 2000, data = { 0, 0, 0, 2000, 360, 360 } } }
FX.gbk_leaf_2 = { stopflags = 2, motion = { type = 1 }, velocity = line(65),
	angle = { type = 1, param = 0, period = 3000, data = { 0, 360, 360, 3000, 0, 0 } } }
FX.gbk_ray_1 = { stopflags = 1, lifetime = 4000, motion = { type = 1 }, velocity = line(4),
	color_a = fade(4000, 160) }
FX.gbk_ray_2 = { stopflags = 1, lifetime = 5500, motion = { type = 1 }, velocity = line(3),
	color_a = fade(5500, 120) }
FX.gbk_shooting_star_1 = { stopflags = 2, motion = { type = 1 }, velocity = line(420),
	color_a = { type = 1, param = 1, data = { 0, 255, 255, 100, 0, 0 } } }
-- Endless: a twinkle, a glow that breathes, and petals and boats that go round.
FX.gbk_twinkle = { restarts = -1,
	color_a = { type = 1, param = 0, period = 1600, data = { 0, 60, 60, 800, 255, 255, 1600, 60, 60 } } }
FX.gbk_breathe = { restarts = -1,
	color_a = { type = 1, param = 0, period = 2400, data = { 0, 255, 255, 1200, 200, 200, 2400, 255, 255 } } }
FX.gbk_flicker = { restarts = -1,
	color_a = { type = 1, param = 0, period = 500, data = { 0, 200, 200, 120, 255, 255, 300, 150, 150, 500, 200, 200 } },
	hscale = { type = 1, param = 0, period = 500, data = { 0, 1, 1, 250, 1.15, 1.15, 500, 1, 1 } },
	vscale = { type = 1, param = 0, period = 500, data = { 0, 1, 1, 250, 1.2, 1.2, 500, 1, 1 } } }
FX.gbk_petal_fall = { stopflags = 2, restarts = -1, motion = { type = 1 }, velocity = line(40),
	angle = { type = 1, param = 0, period = 2500, data = { 0, 0, 0, 2500, 360, 360 } } }
FX.gbk_boat_sail = { stopflags = 2, restarts = -1, motion = { type = 1 }, velocity = line(12) }

-- The meadow.
place("gb7_back", "sky_meadow", 0, 0, 4)
place("gb7_cover", "hills_meadow", 0, 512, 2)
place("gb7_columns", "columns", 0, 0, 1, "gbk_breathe")
place("gb7_fog", "fog", 0, 610)
empty("gb7_grass")
place("gb7_plant_1", "tree", 10, 520)
place("gb7_plant_2", "tree", 900, 540)
place("gb7_plant_3", "tree", 960, 500)
for i = 1, 6 do
	place("gb7_petal_" .. i, "petal", 80 + i * 140, -20 - i * 60, 1, "gbk_petal_fall",
		{ 160 + i * 140, 800 })
end

-- The cave.
place("gb8_back", "sky_cave", 0, 0, 4)
place("gb8_cover_1", "cave_frame", 0, 0, 2)
place("gb8_fog_1", "fog", 0, 640)
for i = 1, 5 do place("gb8_tree_" .. i, "tree_dark", -30 + (i - 1) * 250, 620) end
place("gb8_fire", "glow", 70, 690, 1, "gbk_flicker")
for _, n in ipairs({ "gb8_cover_2", "gb8_cover_3", "gb8_fog_2", "gb8_dragon", "gb8_light_global",
	"gb8_chad", "gb8_par_1" }) do empty(n) end

-- The laboratory.
place("gb10_back", "sky_lab", 0, 0, 4)
place("gb10_cover_1", "lab_frame", 0, 0, 2)
place("gb10_gem_1", "gem_red", 40, 700, 1, "gbk_breathe")
place("gb10_gem_2", "gem_green", 960, 690, 1, "gbk_breathe")
place("gb10_gem_3", "gem_blue", 980, 60, 1, "gbk_breathe")
for i = 1, 10 do
	place("gb10_light_" .. i, "glow", i <= 5 and 30 or 994, 80 + ((i - 1) % 5) * 140, 1, "gbk_twinkle")
end
for _, n in ipairs({ "gb10_cover_2", "gb10_ray_global", "gb10_dust_1", "gb10_smoke_1" }) do empty(n) end

-- The temple by night.
place("gb4_back", "sky_night", 0, 0, 4)
place("gb4_temple", "temple", 700, 250)
place("gb4_moon", "moon", 60, 40)
place("gb4_tree_big_1", "tree_dark", -20, 600)
place("gb4_tree_big_2", "tree_dark", 950, 610)
place("gb4_tree_small_1", "tree_dark", 640, 560, 0.6)
place("gb4_tree_small_2", "tree_dark", 980, 480, 0.6)
for i = 1, 24 do
	place("gb4_star_blink_" .. i, "star", (i * 397) % 1000 + 12, (i * 173) % 300 + 10, 1, "gbk_twinkle")
end

-- The sea with its boats.
place("gbk_boat_1", "boat", -100, 300, 1, "gbk_boat_sail", { 1100, 300 })
place("gbk_boat_2", "boat", 1100, 340, 1, "gbk_boat_sail", { -100, 350 })

-- The sunken city on its hill.
place("gb3_back", "sky_atlant", 0, 0, 4)
place("gb3_earth", "hills_atlant", 0, 520, 2)
place("gb3_atlant", "temple", 620, 330)
place("gb3_cloud_up_1", "cloud", 40, 10)
place("gb3_cloud_up_2", "cloud", 700, 60)
place("gb3_cloud_up_3_1", "cloud", 320, 120, 0.7)
place("gb3_cloud_up_3_2", "cloud", 860, 150, 0.7)
place("gb3_cloud_down", "cloud_dark", 480, 470, 0.8)
place("gb3_sun", "sun", 160, 120, 1, "gbk_breathe")
place("gb3_tree", "tree", 900, 520)
place("gb3_bush_1", "tree", 40, 600, 0.5)
place("gb3_bush_2", "tree", 300, 640, 0.5)
place("gb3_bush_3", "tree", 700, 650, 0.5)
place("gb3_bush_4", "tree", 960, 660, 0.5)

-- The coast.
place("gb9_back", "sky_coast", 0, 0, 4)
place("gb9_sea", "sea_back", 0, 140)
place("gb9_cover_1", "shore", 0, 560, 2)
place("gb9_stones", "stones", 40, 600)
place("gb9_trees", "tree", 900, 560)
place("gb9_shadow_1", "cloud_dark", 120, 520, 0.6)
place("gb9_shadow_2", "cloud_dark", 640, 540, 0.6)

-- The volcano town.
place("gb6_back", "sky_pompeii", 0, 0, 4)
place("gb6_cover", "volcano", 0, 400, 2)
place("gb6_light", "glow", 512, 380, 1, "gbk_breathe")
place("gb6_lava", "lava", 0, 700)
place("gb6_smoke", "cloud_dark", 420, 300)
empty("gb6_grass_all")
for i = 1, 12 do
	place("gb6_window_" .. i, "glow", 40 + (i - 1) * 86, 650 - (i % 3) * 24, 1, "gbk_flicker")
end

-- The sea god's hall.
place("gb11_back", "sky_poseidon", 0, 0, 4)
place("gb11_cover_1", "sand_hall", 0, 560, 2)
place("gb11_cover_2", "columns", 700, 420)
place("gb11_cover_3_1", "stones", 20, 650)
place("gb11_cover_3_2", "stones", 420, 690)
place("gb11_cover_3_3", "stones", 860, 660)
place("gb11_alga_1", "alga", 60, 480)
place("gb11_alga_2", "alga", 940, 500)
place("gb11_alga_3", "alga", 560, 520)
for i = 1, 3 do
	place("gb11_bubble_" .. i, "bubble", 100 + i * 250, 600, 1, "gbk_twinkle")
end
place("gb11_blink_1", "glow", 780, 440, 1, "gbk_breathe")

-- The sunken ship.
place("gb12_back", "sky_ship", 0, 0, 4)
place("gb12_cover_1", "sand_ship", 0, 560, 2)
place("gb12_ship_1", "boat", 300, 360, 4)
place("gb12_sail", "sail", 640, 280)
for i = 1, 3 do
	place("gb12_bubble_" .. i, "bubble", 420 + i * 90, 420 - i * 70, 1, "gbk_twinkle")
end
place("gb12_blink_1", "glow", 470, 560, 1, "gbk_breathe")

-- The treasure night.
place("gb13_back", "sky_bonus", 0, 0, 4)
place("gb13_cover", "hills_bonus", 0, 500, 2)
place("gb13_build_1", "columns", 60, 440)
place("gb13_build_2", "columns", 400, 470, 0.8)
place("gb13_build_3", "columns", 740, 430)
place("gb13_tree_1", "tree_dark", -10, 560)
place("gb13_tree_2", "tree_dark", 940, 570)
place("gb13_leaf_1", "leaf", 200, 600)
place("gb13_leaf_2", "leaf", 820, 620)
place("gb13_water_1", "water_bonus", 0, 690)
place("gb13_water_2", "water_bonus", 0, 720)
for i = 1, 6 do
	place("gb13_window_" .. i, "glow", 120 + i * 130, 520 - (i % 2) * 30, 1, "gbk_flicker")
end
for i = 1, 60 do
	place("gb13_flash_" .. i, "star", (i * 389) % 1000 + 12, (i * 157) % 420 + 10, 1, "gbk_twinkle")
end

-- What the spawners spawn.
place("gbk_surf_node_1", "foam", 0, 0, 1)
place("gbk_surf_node_2", "foam", 0, 0, 1)
place("gbk_leaf_node_1", "leaf", 0, 0, 1)
place("gbk_leaf_node_2", "petal", 0, 0, 1)
place("gbk_ray_node_1", "ray", 0, 0, 1)
place("gbk_star_node_1", "star", 0, 0, 1)

-- Ambient sounds the background files name.
SOUNDS["gbk_wind"] = { "gen\\sound\\back_wind.wav", 0, false, 45 }
SOUNDS["gbk_water"] = { "gen\\sound\\back_water.wav", 0, false, 45 }
SOUNDS["gbk_drip"] = { "gen\\sound\\back_drip.wav", 0, false, 60 }

-- The pictures of strips and clouds: the layers place and move them.
for _, p in ipairs({ "cloud", "cloud_dark", "cloudbig", "sea_back", "sea_coast", "fog" }) do
	place("gbk_" .. p, p, 0, 0)
end
