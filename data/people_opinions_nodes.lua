-- The people's mood icons, their name label's fades, the person card
-- (window 30) with its faces and button, and the people's voices. The
-- pictures are drawn by the content tool into gen\people\ (texture group
-- 300, the city's). Run by zest.lua after the city's buildings and
-- resources, whose pictures the icons borrow.

local white = { 255, 255, 255, 255 }
local ink = { 255, 64, 40, 22 }
local function nd(x, y, s)
	return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = white }
end
local function picture(name, file, hotX, hotY)
	TEXTURES[name] = { file = "gen\\people\\" .. file .. ".png", id = 300 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { hotX, hotY },
		hot_stop_relative = true, blend_mode = 2 }
end

-------------------------------------------------------------------------------
-- Mood icons: a bubble that hangs over the person's head by its tail (the
-- icon's carrier follows the person's feet).

local iconY = -38
picture("m_man_bubble", "icon_bubble", 0.5, 1)
picture("m_man_icon_no_pic", "icon_no", 0.5, 1)
NODES.m_man_icon_no = { type = 1, image = "m_man_icon_no_pic", node_data = nd(0, iconY) }
for n = 1, 5 do
	for _, mood in ipairs({ "happy", "unhappy" }) do
		local name = "m_man_icon_" .. mood .. "_" .. n
		picture(name .. "_pic", "icon_" .. mood .. "_" .. n, 0.5, 1)
		NODES[name] = { type = 1, image = name .. "_pic", node_data = nd(0, iconY) }
	end
end
-- A bubble holding a picture of the game: the lacking resource's icon or
-- the building asked for.
local function bubbleWith(name, image, scale, y)
	NODES[name .. "_inner"] = { type = 1, image = image, node_data = nd(0, y, scale) }
	NODES[name] = { type = 1, image = "m_man_bubble", node_data = nd(0, iconY), children = { name .. "_inner" } }
end
-- The resources' icons are the city map's, loaded with the city's group:
-- the people show them over the main menu too, when the map's own group is
-- not loaded.
for _, r in ipairs({ "food", "defence", "culture" }) do
	local icon = "m_man_res_icon_" .. r
	TEXTURES[icon] = { file = "gen\\city_map\\res_" .. r .. ".png", id = 300 }
	IMAGES[icon] = { name = icon, tex = icon, texture_bounded = true, hot_spot = { 0.5, 0.5 },
		hot_stop_relative = true, blend_mode = 2 }
	bubbleWith("m_man_icon_field_" .. r, icon, 0.8, -27)
end
for _, b in ipairs({ "mill", "barn", "port", "garden", "wall", "academy", "forge", "stable",
	"theatre", "stadium", "aqueduct", "area" }) do
	for level = 1, 2 do bubbleWith("m_man_icon_build_" .. b .. "_" .. level, "m_pic_" .. b .. "_" .. level, 0.28, -10) end
end
for _, b in ipairs({ "zeus_1", "nika_1", "oracle_1", "lighthouse_1" }) do
	bubbleWith("m_man_icon_build_" .. b, "m_pic_" .. b, 0.28, -10)
end

-- The icon pops up, stays a while and fades.
FX.m_man_icon_show = { stopflags = 1, lifetime = 2600,
	hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 200, 1.15, 1.15, 320, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 200, 1.15, 1.15, 320, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255, 2200, 255, 255, 2600, 0, 0 } } }

-- The name label fades in and out.
FX.m_covertext_man_app = { stopflags = 1, lifetime = 200,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } } }
FX.m_covertext_man_dis = { stopflags = 1, lifetime = 200,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 200, 0, 0 } } }

-------------------------------------------------------------------------------
-- Window 30: the person card. The face stands in its frame on the left, the
-- name, what the person does and what it thinks on the right.

picture("m_man_info_plate_pic", "card", 0.5, 0.5)
NODES.m_man_info_plate = { type = 1, image = "m_man_info_plate_pic", node_data = nd(0, 0) }
NODES.m_man_info_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "m_man_info_plate" } }
FX.win_maninfo_dis = { stopflags = 1, lifetime = 220,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 220, 0.7, 0.7 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 220, 0.7, 0.7 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 220, 0, 0 } } }

local function text(name, x, y, s, font, width)
	NODES[name] = { type = 4, font = font or "plain20", h_al = 0, v_al = 0, text = "",
		max_width = width, node_data = { x = x, y = y, hscale = s, vscale = s, color = ink } }
end
text("nt_m_man_info_name", -70, -125, 0.58, "title40")
text("nt_m_man_info_action", -70, -80, 0.85, nil, 380)
text("nt_m_man_info_prop", -70, -40, 1, nil, 320)

-- The faces: each look happy ("_h") and unhappy ("_u").
for n = 1, 6 do
	for _, mood in ipairs({ "h", "u" }) do
		local name = "m_man_face_" .. n .. "_" .. mood
		picture(name .. "_pic", "face_" .. n .. "_" .. mood, 0.5, 0.5)
		NODES[name] = { type = 1, image = name .. "_pic", node_data = nd(-180, -10) }
	end
end
NODES.m_man_info_face_default = { type = 1, image = "m_man_face_5_h_pic", node_data = nd(-180, -10) }

winButton("m_man_info_ok", 100, 105, "Ok")
GUI.m_man_info = { type = 6, node_data = nd(0, 0), "m_man_info_ok" }

-------------------------------------------------------------------------------
-- Voices and the label's blip.

for n = 1, 5 do
	SOUNDS["man_click_" .. n] = { "gen\\sound\\man_click_" .. n .. ".wav", 0, false, 80 }
	SOUNDS["woman_click_" .. n] = { "gen\\sound\\woman_click_" .. n .. ".wav", 0, false, 80 }
end
SOUNDS["city_covertext_app"] = { "gen\\sound\\city_covertext_app.wav", 0, false, 50 }
