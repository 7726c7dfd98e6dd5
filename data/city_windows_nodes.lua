-- The city's smaller windows: the view (window 31) with its small panel, the
-- map help (window 43, texture group 43) and the building info (window 32,
-- group 32).
-- Run by zest.lua after the windows' buttons (`winButton`) and the main
-- menu's pictures, whose cloud the view's panel borrows.

local white = { 255, 255, 255, 255 }
local ink = { 255, 64, 40, 22 }

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
-- A picture of gen\<folder>\<file>.png in texture group `group`.
local function picture(name, folder, file, group)
	TEXTURES[name] = { file = "gen\\" .. folder .. "\\" .. file .. ".png", id = group }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { 0.5, 0.5 },
		hot_stop_relative = true, blend_mode = 2 }
end
local function image(name, img, x, y, hscale, vscale, color)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, hscale, vscale, color) }
end
local function text(name, x, y, str, s, color, h_al, font)
	NODES[name] = { type = 4, font = font or "plain20", h_al = h_al or 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s or 1, s or 1, color or ink) }
end
-- A slide to wherever the window starts it towards: fast at first, gentle
-- on arrival (speeds in pixels a second over the way's progress).
local function slide(name, fromSpeed, toSpeed)
	FX[name] = { stopflags = 2, motion = { type = 1 },
		velocity = { type = 1, param = 1, data = { 0, fromSpeed, fromSpeed, 100, toSpeed, toSpeed } } }
end

-------------------------------------------------------------------------------
-- Window 31: the view. The small panel waits below the screen (its place
-- when hidden, a31_view.panel_hide_pos) and rises to panel_show_pos; its hit
-- area is "main" of "a31_view" in shared\intersects_city_windows.lua.

picture("a31_cloud", "frontend", "cloud", 31)
local cloudTint = { 235, 255, 255, 255 }
NODES.a31_main = { type = 0, node_data = nd(300, 900) }
image("a31_cloud_1", "a31_cloud", 0, 0, 0.95, 0.95, cloudTint)
for i = 1, 2 do
	image("a31_cloud_up_" .. i, "a31_cloud", -70 + i * 46, 30, (i == 1 and -0.28 or 0.28), 0.28, cloudTint)
end
winButton("a31_back", 0, 0, "Back")
slide("a31_show", 700, 160)
slide("a31_hide", 160, 700)
slide("a31_vanish", 300, 1200)

-------------------------------------------------------------------------------
-- Window 43: the map help. A board that unrolls with the start card's
-- effects, a ribbon logo over it, the page's captioned pictures in a row,
-- the page counter and three buttons.

picture("a43_ribbon", "frontend", "ribbon", 43)
NODES.a43_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 720 / 440, 460 / 320) }
text("a43_win_title", 0, -180, "City help", 0.75, nil, 1, "title40")
NODES.a43_win_normal = { type = 0, node_data = nd(512, 384),
	children = { "a43_win_plate", "a43_win_title" } }
image("a43_win_logo_ribbon", "a43_ribbon", 0, 0, 0.8, 0.8)
text("a43_win_logo_title", 0, -4, "Tavolia 2", 0.8, { 255, 255, 250, 225 }, 1, "title40")
NODES.a43_win_logo = { type = 0, node_data = nd(0, -262),
	children = { "a43_win_logo_ribbon", "a43_win_logo_title" } }
text("nt_a43_counter", 0, 130, "", 0.9)
winButton("a43_prev", -230, 185, "Previous")
winButton("a43_ok", 0, 185, "Ok")
winButton("a43_next", 230, 185, "Next")

-- A captioned picture: the image over its caption; a building stands on
-- its foot, an icon on its middle.
local function helpPicture(name, img, x, y, s, caption)
	image(name .. "_image", img, 0, y, s)
	text(name .. "_caption", 0, 40, caption, 0.8)
	NODES[name .. "_caption"].max_width = 200
	NODES[name] = { type = 0, node_data = nd(x, 0), children = { name .. "_image", name .. "_caption" } }
end
-- Page 1: building.
helpPicture("a43_build_shop", "m_pic_mill_1", -220, 10, 1.2, "Build opens the shop of buildings")
helpPicture("a43_build_gold", "m_pic_barn_1", 0, 10, 1.2, "They cost the gold won in levels")
helpPicture("a43_build_info", "m_pic_academy_1", 220, 10, 1.2, "Click a building to read about it")
-- Page 2: what the buildings yield.
helpPicture("a43_res_food", "res_icon_food_big", -220, -20, 1.8, "Food feeds the people")
helpPicture("a43_res_defence", "res_icon_defence_big", 0, -20, 1.8, "Defence keeps them safe")
helpPicture("a43_res_culture", "res_icon_culture_big", 220, -20, 1.8, "Culture makes them glad")
-- Page 3: the people and the castle.
helpPicture("a43_people_new", "a3_up_iconman", -120, -20, 2.2, "Won levels bring new people")
helpPicture("a43_people_castle", "a3_up_castle", 120, 0, 2.2, "Enough people let the castle grow")

-------------------------------------------------------------------------------
-- Window 32: the building info. The building's picture stands in its frame
-- on the left (a32_buildinfo.icon_pos is its foot on the frame's grass,
-- icon_scale its size there), its name and description on the right, and
-- under them the big icons of what it yields, each on its round back with
-- the building's total of it below.

picture("a32_frame", "windows", "info_frame", 32)
picture("a32_res_back", "windows", "info_res_back", 32)
NODES.a32_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 620 / 440, 420 / 320) }
image("a32_win_frame", "a32_frame", -150, -25)
NODES.a32_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "a32_win_plate", "a32_win_frame" } }
text("nt_a32_title", 140, -150, "", 0.7, nil, 1, "title40")
text("nt_a32_desc", 140, -114, "", 0.8, nil, 1)
NODES.nt_a32_desc.v_al = 0
NODES.nt_a32_desc.max_width = 280
image("a32_icon_back", "a32_res_back", 0, 0)
-- The total under its back (placed by the back, which carries it).
text("nt_a32_res", 0, 52, "", 0.6, nil, 1, "title40")
winButton("a32_ok", 0, 150, "Ok")
SOUNDS["build_info_app"] = { "gen\\sound\\bbwin_app.wav", 0, false, 70 }
SOUNDS["build_info_dis"] = { "gen\\sound\\click.wav", 0, false, 70 }
