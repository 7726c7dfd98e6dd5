-- The city scene's content, run by zest.lua after the other descriptor
-- files: the game data folder of the people file, the landscape's pictures
-- (texture group 300, loaded once when the city is built), the person label
-- and the city's ambient sounds.

-- The people file is "m_map\m_man.lua" in this folder.
dir_gamedata = "config_gamedata"

local white = { 255, 255, 255, 255 }

local function picture(name, file, hot)
	TEXTURES["m_" .. name] = { file = "gen\\city\\" .. file .. ".png", id = 300 }
	IMAGES["m_" .. name] = { name = "m_" .. name, tex = "m_" .. name, texture_bounded = true,
		hot_spot = hot or { 0, 0 }, hot_stop_relative = true, blend_mode = 2 }
end

local function place(node, image, x, y, hscale, vscale, fx)
	NODES[node] = { type = 1, image = "m_" .. image, fx = fx,
		node_data = { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = white } }
end

picture("back", "back")
picture("water_back", "water_back")
picture("water_fix", "water_fix", { 0.5, 0.5 })
for i = 1, 2 do
	picture("flow_dark_" .. i, "flow_dark_" .. i)
	picture("flow_light_" .. i, "flow_light_" .. i)
end
for i = 1, 4 do picture("coast_" .. i, "coast_" .. i) end
picture("well_water", "well_water", { 0.5, 0.5 })
-- The mountain and the bridge stand on their foot: their y is their depth.
picture("mountain", "mountain", { 0.5, 1 })
picture("bridge", "bridge", { 0.5, 1 })
picture("farwater_wave", "farwater_wave")
picture("surf", "surf", { 0.5, 0.5 })

-- The river runs across the map at y = 470 + 30 sin(x / 170), 80 wide; the
-- far water lies along the top.
place("m_back_1", "back", 0, 0)
place("m_water_back", "water_back", 0, 0, 128, 96)
place("m_water_fix1", "water_fix", 200, 40)
place("m_water_fix2", "water_fix", 520, 70)
place("m_water_fix3", "water_fix", 840, 35)
place("m_river_flowdark_1", "flow_dark_1", 0, 380)
place("m_river_flowdark_2", "flow_dark_2", 512, 380)
place("m_river_flowlight_1", "flow_light_1", 0, 380)
place("m_river_flowlight_2", "flow_light_2", 512, 380)
for i = 1, 4 do place("m_river_coast_" .. i, "coast_" .. i, 256 * (i - 1), 380) end
for i, p in ipairs({ { 150, 640 }, { 330, 300 }, { 560, 660 }, { 780, 280 }, { 900, 640 }, { 420, 190 } }) do
	place("m_well_water_" .. i, "well_water", p[1], p[2])
end
place("m_mountain", "mountain", 200, 270)
place("m_bridge", "bridge", 640, 517)
place("m_farwater_wave", "farwater_wave", 0, 98)

-- The surf on the river: foam carried downstream, fading in and out.
local function line(speed)
	return { type = 1, param = 0, data = { 0, speed, speed } }
end
local function fade(ms, peak)
	return { type = 1, param = 0, data = { 0, 0, 0, ms / 4, peak, peak, ms * 3 / 4, peak, peak, ms, 0, 0 } }
end
place("m_surf_1", "surf", 0, 0, 1, 1)
place("m_surf_2", "surf", 0, 0, 0.6, 0.8)
FX.m_surf_fx_1 = { stopflags = 1, lifetime = 3000, motion = { type = 1 }, velocity = line(16),
	color_a = fade(3000, 230) }
FX.m_surf_fx_2 = { stopflags = 1, lifetime = 4000, motion = { type = 1 }, velocity = line(10),
	color_a = fade(4000, 160) }
FX.nofx = FX.nofx or {}
FX.nofx.pos = FX.nofx.pos or { 0, 0, 0, 0 }

-- The label beside the mouse over a person: a plate with two lines, toward
-- the middle of the screen: the label for the left half ("left") stands to
-- the right of the pointer, the one for the right half to its left.
NODES.m_covertext_man_plate = { type = 1, image = "map_white",
	node_data = { x = 0, y = 0, hscale = 25, vscale = 7, color = { 220, 30, 40, 60 } } }
for side, x in pairs({ left = 16, right = -216 }) do
	NODES["m_covertext_man_" .. side] = { type = 0, children = { "m_covertext_man_plate" },
		node_data = { x = x, y = -60, hscale = 1, vscale = 1, color = white } }
	for line = 1, 2 do
		NODES["nt_m_covertext_man" .. line .. "_" .. side] = { type = 4, font = "plain20",
			h_al = 0, v_al = 0, text = "",
			node_data = { x = 8, y = 4 + (line - 1) * 26, hscale = 1, vscale = 1, color = white } }
	end
end

-- The city's ambient sounds: the river and the wind loop, three one-shots.
SOUNDS["city_ambient_river_loop"] = {"gen\\sound\\city_river.wav", 0, true, 60}
SOUNDS["city_ambient_wind_loop"] = {"gen\\sound\\city_wind.wav", 0, true, 50}
SOUNDS["city_ambient_bird"] = {"gen\\sound\\city_bird.wav", 0, false, 60}
SOUNDS["city_ambient_bell"] = {"gen\\sound\\city_bell.wav", 0, false, 50}
SOUNDS["city_ambient_hammer"] = {"gen\\sound\\city_hammer.wav", 0, false, 50}
