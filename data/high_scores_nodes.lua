-- The high scores (window 6) over the main menu: a board with the ten rows,
-- the marker of a new result, the game-mode list and Ok.
-- Run by zest.lua after the windows' buttons (`winButton`) and the hero
-- wall's nodes, whose mode arrows and field the mode list borrows.

local white = { 255, 255, 255, 255 }
local ink = { 255, 64, 40, 22 }

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
local function text(name, x, y, str, s, h_al, font)
	NODES[name] = { type = 4, font = font or "plain20", h_al = h_al or 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s or 1, s or 1, ink) }
end

TEXTURES.a6_marker = { file = "gen\\frontend\\gem.png", id = 6 }
IMAGES.a6_marker = { name = "a6_marker", tex = "a6_marker", texture_bounded = true,
	hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }

NODES.a6_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 520 / 440, 560 / 320) }
text("a6_win_title", 0, -230, "High scores", 0.8, 1, "title40")
NODES.a6_win = { type = 0, fx = "win_app_scale", node_data = nd(512, 384),
	children = { "a6_win_plate", "a6_win_title" } }
NODES.a6_new_result = { type = 1, image = "a6_marker", node_data = nd(0, 0, 0.45) }
-- One descriptor per column; the window places a copy on every row.
text("nt_a6_num", 0, 0, "", 0.9, 2)
text("nt_a6_name", 0, 0, "", 0.9, 0)
NODES.nt_a6_name.max_width = 260
text("nt_a6_score", 0, 0, "", 0.9, 2)

winButton("a6_ok", 0, 225, "Ok")
GUI.a6_mode = { type = 2, name = "a6_mode", node_data = nd(0, 165), width = 220, height = 40,
	background = { "w_tube_hero_mode_field", nd(0, 0) },
	button_left = { "w_tube_hero_mode_left", nd(-92, 0) },
	button_right = { "w_tube_hero_mode_right", nd(92, 0, -1, 1) },
	text = { "nt_w_tube_hero_mode", nd(0, 0, 0.85, 0.85, { 255, 255, 244, 214 }) },
	caption = { "Normal game", "Other game" } }
GUI.a6_high = { type = 6, node_data = nd(0, 0), "a6_ok", "a6_mode" }
