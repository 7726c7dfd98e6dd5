-- The castle screen (window 26, texture group 26) with its parts, their build
-- animations and icons, clouds and petals; the upgrade choice (window 27,
-- group 27) with its slots, frames and Greek figures; the people window
-- (window 34, group 34); their sounds; and the parts as they stand on the
-- castle hill of the city map (group 300, the city's).
-- Run by zest.lua after level_windows_cards.lua (the board "a36_panel", the
-- shadow and the captioned window button `winButton`).

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file, group, corner)
	TEXTURES[name] = { file = "gen\\castle\\" .. file, id = group }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = corner and { 0, 0 } or { 0.5, 0.5 }, hot_stop_relative = not corner,
		blend_mode = 2 }
end
local function image(name, img, x, y, s, extra)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, s) }
	for k, v in pairs(extra or {}) do NODES[name][k] = v end
end
local function text(name, x, y, str, s, color)
	NODES[name] = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s or 1, s or 1, color or { 255, 90, 50, 20 }) }
end
local function line(speed)
	return { type = 1, param = 0, data = { 0, speed, speed } }
end
local function fade(name, ms, from, to)
	FX[name] = { stopflags = 1, lifetime = ms,
		color_a = { type = 1, param = 0, data = { 0, from, from, ms, to, to } } }
end

NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }

-------------------------------------------------------------------------------
-- Window 26: the scene.

picture("a26_sky", "sky.png", 26, true)
picture("a26_hill", "hill.png", 26, true)
picture("a26_rocks", "rocks.png", 26, true)
picture("a26_dust", "dust.png", 26, true)
picture("a26_button_plate", "button_plate.png", 26)
picture("a26_cloud", "cloud.png", 26)
image("a26_back_sky", "a26_sky", 0, 0)
image("a26_back", "a26_hill", 0, 0)
image("a26_back_mountain", "a26_rocks", 0, 0)
image("a26_dust", "a26_dust", 0, 0)
image("a26_button_back", "a26_button_plate", 110, 716)
image("a26_cloud", "a26_cloud", 0, 0)
FX.a26_cloud_drift = { stopflags = 2, motion = { type = 1 }, velocity = line(16) }
FX.a26_cloud_slow = { stopflags = 2, motion = { type = 1 }, velocity = line(8) }

-- The ok button leads back.
winButton("a26_ok", 110, 716, "Back")
GUI.a26_castle = { type = 6, node_data = nd(0, 0), "a26_ok" }

-- Petals: three colours, two ways of falling.
for i = 1, 3 do
	picture("a26_petal_" .. i, "petal_" .. i .. ".png", 26)
	image("a26_petal_" .. i, "a26_petal_" .. i, 0, 0)
end
FX.a26_petal_fall_1 = { stopflags = 1, lifetime = 3000, motion = { type = 1 }, velocity = line(30),
	angle = { type = 1, param = 0, data = { 0, 0, 0, 3000, 270, 270 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255, 2400, 255, 255, 3000, 0, 0 } } }
FX.a26_petal_fall_2 = { stopflags = 1, lifetime = 4000, motion = { type = 1 }, velocity = line(22),
	angle = { type = 1, param = 0, data = { 0, 0, 0, 4000, -300, -300 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255, 3200, 255, 255, 4000, 0, 0 } } }

-- The parts: a picture per node, where it stands, and its size on the
-- content tool's sheet (which draws it). The temple stands back on the
-- hill's left, clearly behind the West tower and clear of the keep, as far
-- left as the hill on the map has room.
local parts = {
	keep_1 = { { 512, 330 } }, keep_2 = { { 512, 310 } }, temple = { { 270, 350 } },
	wall_low = { { 512, 440 } }, wall_high = { { 512, 430 } },
	tower_left = { { 330, 340 } }, tower_right = { { 694, 340 } },
	statue = { { 420, 520 } }, gate = { { 512, 440 } },
	trees_1 = { { 180, 460 }, { 850, 460 } },
	trees_2 = { { 150, 450 }, { 250, 490 }, { 780, 490 }, { 880, 450 } },
	bridge = { { 512, 580 } }, dome = { { 512, 215 } }, banner = { { 590, 220 } },
	stairs = { { 512, 490 } }, garden = { { 720, 545 } }, flags = { { 330, 215 }, { 694, 215 } },
	fountain = { { 320, 565 } }, roof_gold = { { 512, 235 } }, lighthouse = { { 930, 330 } },
}
for name, at in pairs(parts) do
	picture("a26_pic_" .. name, "part_" .. name .. ".png", 26)
	for i, p in ipairs(at) do
		local node = #at == 1 and ("a26_part_" .. name) or ("a26_part_" .. name .. "_" .. i)
		image(node, "a26_pic_" .. name, p[1], p[2])
	end
	-- The build: a cloud of dust over the part, then a burst of sparkles.
	local first = at[1]
	image("a26_build_" .. name, "a26_build_dust", first[1], first[2], 1,
		{ fx = "a26_build_dust", die_with_fx_stop = true })
	image("a26_build_" .. name .. "_end", "a26_build_sparkle", first[1], first[2], 1,
		{ fx = "a26_build_sparkle", die_with_fx_stop = true })
	-- The icon of the choice: the part's picture with its name.
	picture("a26_icon_" .. name, "icon_" .. name .. ".png", 26)
	image("a26_icon_" .. name, "a26_icon_" .. name, 0, 0)
	-- On the city map the same picture, smaller, on the castle hill: the
	-- screen's middle (512, 420) comes to (515, 590).
	picture("m_castle_small_" .. name, "part_" .. name .. ".png", 300)
	for i, p in ipairs(at) do
		local node = #at == 1 and ("m_castle_" .. name) or ("m_castle_" .. name .. "_" .. i)
		image(node, "m_castle_small_" .. name, 515 + (p[1] - 512) * 0.36, 590 + (p[2] - 420) * 0.36, 0.36)
	end
end
picture("a26_build_dust", "build_dust.png", 26)
picture("a26_build_sparkle", "build_sparkle.png", 26)
FX.a26_build_dust = { stopflags = 1, lifetime = 1600,
	hscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 600, 1.2, 1.2, 1600, 1.4, 1.4 } },
	vscale = { type = 1, param = 0, data = { 0, 0.4, 0.4, 600, 1.2, 1.2, 1600, 1.4, 1.4 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 230, 230, 1200, 230, 230, 1600, 0, 0 } } }
FX.a26_build_sparkle = { stopflags = 1, lifetime = 1400,
	angle = { type = 1, param = 0, data = { 0, 0, 0, 1400, 90, 90 } },
	hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 700, 1.3, 1.3 } },
	vscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 700, 1.3, 1.3 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 900, 255, 255, 1400, 0, 0 } } }
-- A new part fades in as the dust settles; trees grow up from the ground.
FX.a26_new_part_appear = { stopflags = 1, lifetime = 1600,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 0, 0, 1600, 255, 255 } } }
FX.a26_new_part_trees_appear = { stopflags = 1, lifetime = 2000,
	vscale = { type = 1, param = 0, data = { 0, 0.1, 0.1, 2000, 1, 1 } },
	hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 2000, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } } }

SOUNDS["castle_build_1"] = { "gen\\sound\\castle_build.wav", 0, false, 90 }
SOUNDS["castle_build_1_trees"] = { "gen\\sound\\castle_trees.wav", 0, false, 90 }
SOUNDS["castle_build_2"] = { "gen\\sound\\castle_done.wav", 0, false, 90 }
SOUNDS["a26_bird"] = { "gen\\sound\\castle_bird.wav", 0, false, 60 }
SOUNDS["a26_wind"] = { "gen\\sound\\castle_wind.wav", 0, false, 50 }
SOUNDS["a26_bell"] = { "gen\\sound\\castle_bell.wav", 0, false, 50 }

-------------------------------------------------------------------------------
-- Window 27: the upgrade choice, a board of 640 x 420 in the middle.

picture("a27_slot", "slot.png", 27)
picture("a27_select", "select.png", 27)
picture("a27_light", "light.png", 27)
picture("a27_cursor", "cursor.png", 27)
picture("a26_warp", "warp.png", 27)
picture("a26_greek_left", "greek_left.png", 27)
picture("a26_greek_right", "greek_right.png", 27)
NODES.a27_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 640 / 440, 420 / 320) }
text("a27_win_title", 0, -150, "Choose the next part of the castle")
NODES.a27_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "a27_win_plate", "a27_win_title" } }
image("a27_slot", "a27_slot", 0, 0)
image("a27_select", "a27_select", 0, 0)
image("a27_select_light", "a27_light", 0, 0)
image("a27_cursor", "a27_cursor", 0, 0)
FX.a27_select = { stopflags = 1, lifetime = 300,
	hscale = { type = 1, param = 0, data = { 0, 1.15, 1.15, 300, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1.15, 1.15, 300, 1, 1 } } }
FX.a27_select_light = { stopflags = 1, lifetime = 1600, restarts = -1,
	color_a = { type = 1, param = 0, data = { 0, 120, 120, 800, 255, 255, 1600, 120, 120 } } }
image("a26_warp", "a26_warp", 0, -196)
image("a26_cloudy", "a26_cloud", -300, -190, 0.6)
image("a26_cloudy2", "a26_cloud", 300, -190, 0.6)
image("a26_cloudy3", "a26_cloud", -320, 200, 0.5)
image("a26_cloudy4", "a26_cloud", 320, 200, 0.5)
-- The two slots: invisible buttons the size of a slot, with an empty caption
-- and still effects (a button names its caption nodes and its hover effects:
-- a name left out is an error).
text("a27_select_text", 0, 0, "")
for i, x in ipairs({ -150, 150 }) do
	local b = { type = 1, node_data = nd(x, -10), width = 180, height = 180,
		name = "a27_select_" .. i, cover_sound = "select", up_sound = "click",
		normal_visual = "empty", cover_visual = "empty", pressed_visual = "empty",
		normal_text = "a27_select_text", cover_text = "a27_select_text",
		pressed_text = "a27_select_text", text = "" }
	for _, part in ipairs({ "normal", "txt_normal", "cover", "txt_cover" }) do
		b["fx_" .. part .. "_cover"], b["fx_" .. part .. "_uncover"] = "nofx", "nofx"
	end
	GUI["a27_select_" .. i] = b
end
winButton("a27_ok", 0, 150, "Build")
-- The figures beside the board wave in and stay while the choice is open.
image("a26_A_greeks_left", "a26_greek_left", 120, 470, 1, { fx = "a26_greeks_app" })
image("a26_A_greeks_right", "a26_greek_right", 904, 470, 1, { fx = "a26_greeks_app" })
FX.a26_greeks_app = { stopflags = 1, lifetime = 2400,
	angle = { type = 1, param = 0, data = { 0, -4, -4, 600, 4, 4, 1200, -4, -4, 1800, 4, 4, 2400, 0, 0 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } } }
fade("a27_greeks_dis", 300, 255, 0)

-------------------------------------------------------------------------------
-- Window 34: the people still needed.

picture("a34_people_1", "people_1.png", 34)
picture("a34_people_2", "people_2.png", 34)
image("a34_happy_people_1", "a34_people_1", -250, 150)
image("a34_happy_people_2", "a34_people_2", 0, -42)
-- The board's rim runs 19 px inside its edge: the first line stands clear
-- below it.
NODES.a34_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 560 / 440, 380 / 320) }
text("a34_win_line_1", 0, -142, "Your city needs more people")
text("a34_win_line_2", 0, -114, "before the castle can grow.")
text("a34_win_now", -60, 36, "People in the city:")
text("a34_win_need", -60, 68, "People needed:")
NODES.a34_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "a34_win_plate", "a34_win_line_1", "a34_win_line_2", "a34_win_now", "a34_win_need" } }
text("nt_a34_manjoy_cur", 110, 36, "", 1, { 255, 40, 110, 30 })
text("nt_a34_manjoy_need", 110, 68, "", 1, { 255, 150, 30, 20 })
winButton("a34_ok", 0, 132, "Ok")

