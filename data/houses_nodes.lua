-- The city's houses: per house its picture, its window light (over the dark
-- window, invisible until lit) and two chimney smokes, their effects and the
-- house pictures drawn by the content tool into gen\houses\ (texture group
-- 300, the city's). Run by zest.lua; the places come from
-- shared/house_places.lua.

local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local places = dofile(here .. "shared/house_places.lua")
local white = { 255, 255, 255, 255 }
local function nd(x, y)
	return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end
local function picture(name, file, hotX, hotY)
	TEXTURES[name] = { file = "gen\\houses\\" .. file .. ".png", id = 300 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { hotX, hotY },
		hot_stop_relative = true, blend_mode = 2 }
end

for style = 1, 3 do picture("m_pic_house_" .. style, "house_" .. style, 0.5, 1) end
picture("m_house_light", "light", 0.5, 0.5)
picture("m_house_smoke", "smoke", 0.5, 0.5)

-- The pictures are 48 x 44 on their foot: the window's centre lies 9 left
-- of it and 15 up, the chimney's top 11 right and 41 up.
for n, p in ipairs(places) do
	NODES["m_house_" .. n] = { type = 1, image = "m_pic_house_" .. p[3], node_data = nd(p[1], p[2]) }
	NODES["m_house_light_" .. n] = { type = 1, image = "m_house_light", node_data = nd(-9, -15) }
	for k, dx in ipairs({ 10, 13 }) do
		NODES["m_house_smoke_" .. n .. "_" .. k] = { type = 3, image = "m_house_smoke",
			ps_file = "gen\\particles\\smoke.psi", node_data = nd(dx, -42 - 3 * k) }
	end
end

FX.noalpha = FX.noalpha or { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }
-- A new house rises and settles.
FX.m_house_app = { stopflags = 1, lifetime = 800,
	hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 500, 1.1, 1.1, 800, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.1, 0.1, 500, 1.15, 1.15, 800, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 350, 255, 255 } } }
-- A window lights up and stays lit.
FX.m_houses_lights = { stopflags = 1, lifetime = 600,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 600, 255, 255 } } }
