-- The city's buildings: one picture per building (the second level of a
-- kind larger than its first) and its card picture, the hover covers, the
-- work and free flags, the sign over a building that does not work, the
-- dust where a building comes up, their effects and the building sounds. The pictures are drawn by
-- the content tool into gen\buildings\ (texture group 300, the city's).
-- Run by zest.lua; the places come from m_common.<name> of z_game.lua.

local function nd(x, y)
	return { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
end
local function picture(name, file, hotX, hotY)
	TEXTURES[name] = { file = "gen\\buildings\\" .. file .. ".png", id = 300 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { hotX, hotY },
		hot_stop_relative = true, blend_mode = 2 }
end

-- Foot of each kind on the map and the picture sizes by level.
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local layout = dofile(here .. "shared/building_places.lua")
local places, heights, widths = layout.places, layout.heights, layout.widths
local names = {
	"mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1", "garden_2",
	"wall_1", "wall_2", "academy_1", "academy_2", "forge_1", "forge_2", "stable_1", "stable_2",
	"theatre_1", "theatre_2", "stadium_1", "stadium_2", "aqueduct_1", "aqueduct_2",
	"area_1", "area_2", "zeus_1", "nika_1", "oracle_1", "lighthouse_1",
}

picture("m_cover_1", "cover_1", 0.5, 1)
picture("m_cover_2", "cover_2", 0.5, 1)
picture("m_flag_work", "flag_work", 0.5, 1)
picture("m_flag_free", "flag_free", 0.5, 1)
picture("m_empty_sign", "empty_sign", 0.5, 0.5)
picture("m_dust", "dust", 0.5, 0.5)

for _, name in ipairs(names) do
	local kind, level = name:match("^(.-)_(%d)$")
	level = tonumber(level)
	local x, y = places[kind][1], places[kind][2]
	picture("m_pic_" .. name, name, 0.5, 1)
	picture("m_card_" .. name, "card_" .. name, 0.5, 1)
	NODES["m_" .. name] = { type = 1, image = "m_pic_" .. name, node_data = nd(x, y) }
	NODES["m_" .. name .. "_mousecover"] = { type = 1, image = "m_cover_" .. level,
		node_data = nd(x, y + 1) }
	-- The flag stands on the right of the roof, a little in front of it.
	local fx, fy = x + widths[level] / 2 - 8, y + 2
	NODES["m_" .. name .. "_work"] = { type = 1, image = "m_flag_work", node_data = nd(fx, fy) }
	NODES["m_" .. name .. "_free"] = { type = 1, image = "m_flag_free", node_data = nd(fx, fy) }
	SOUNDS["a_build_" .. name] = { "gen\\sound\\build_done.wav", 0, false, 75 }
end

NODES.m_empty_build = { type = 1, image = "m_empty_sign", fx = "m_empty_pulse", node_data = nd(0, 0) }
NODES.m_build_dust = { type = 1, image = "m_dust", fx = "m_build_dust", die_with_fx_stop = true,
	node_data = nd(0, 0) }

-- A new building rises out of the ground and settles.
FX.m_build_app = { stopflags = 1, lifetime = 700,
	hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 450, 1.08, 1.08, 700, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.1, 0.1, 450, 1.12, 1.12, 700, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } } }
-- The dust ring grows and fades, then the node goes.
FX.m_build_dust = { stopflags = 1, lifetime = 900,
	hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 900, 1.8, 1.8 } },
	vscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 900, 1.8, 1.8 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 900, 0, 0 } } }
-- The hover cover fades in and out.
FX.m_mousecover_cover = { stopflags = 1, lifetime = 200,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } } }
FX.m_mousecover_uncover = { stopflags = 1, lifetime = 250,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } } }
-- The idle sign breathes.
FX.m_empty_pulse = { stopflags = 1, lifetime = 1200, restarts = -1,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 600, 1.15, 1.15, 1200, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 600, 1.15, 1.15, 1200, 1, 1 } } }

SOUNDS["city_build_app"] = { "gen\\sound\\build_app.wav", 0, false, 80 }
