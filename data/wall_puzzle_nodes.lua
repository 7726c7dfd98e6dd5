-- The hero wall's picture puzzle, its opened pictures and the puzzle tube.
-- Run by zest.lua after wall_nodes.lua (for winButton and the tube's back).
-- The pictures are drawn by the content tool into gen\wall\.
--
-- Each hero's picture (728x620, texture group 800) is the opened picture
-- of the slot, whole and clean. A puzzle hero's pieces are cut from a copy
-- of it whose cells carry their numbers: one image per cell of the slot's
-- grid with a top-left hot spot, so a piece placed at its cell's corner
-- shows that part of the picture. The puzzle stands at the centre picture's
-- corner (a21_wall.puzzle_init_draw_pos).

local white = { 255, 255, 255, 255 }
local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
local function texture(name, file, group)
	TEXTURES[name] = { file = "gen\\wall\\" .. file .. ".png", id = group or 21 }
end
-- An image of a texture: its rectangle (all of it when w is nil) and a
-- top-left or centred hot spot.
local function picture(name, tex, corner, x, y, w, h)
	IMAGES[name] = { name = name, tex = tex, texture_bounded = w == nil, x = x, y = y, w = w, h = h,
		hot_spot = corner and { 0, 0 } or { 0.5, 0.5 }, hot_stop_relative = not corner, blend_mode = 2 }
end
local function image(name, img, x, y, hscale, vscale, color)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, hscale, vscale, color) }
	return NODES[name]
end
local function fade(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end

-- The grid of each slot's puzzle: columns, rows, cell width and height (the
-- puzzle's code holds the same table).
local heroes = {
	{ "prometheus" },
	{ "athena", 6, 5, 121, 124 },
	{ "poseidon", 6, 5, 121, 124 },
	{ "cyclop", 7, 6, 104, 103 },
	{ "heracles", 6, 6, 121, 103 },
	{ "odysseus", 6, 5, 121, 124 },
	{ "aphrodite", 7, 6, 104, 103 },
	{ "player", 7, 6, 104, 103 },
}

-------------------------------------------------------------------------------
-- The puzzle's slate, the marks of each grid and the place flash.

texture("w_puzzle_slate", "puzzle_slate")
picture("w_puzzle_slate", "w_puzzle_slate", true)
image("w_game_puzzle_back", "w_puzzle_slate", 0, 0)
for _, size in ipairs({ "121x124", "104x103", "121x103" }) do
	texture("w_puzzle_frame_" .. size, "puzzle_frame_" .. size)
	picture("w_puzzle_frame_" .. size, "w_puzzle_frame_" .. size, true)
	texture("w_puzzle_select_" .. size, "puzzle_select_" .. size)
	picture("w_puzzle_select_" .. size, "w_puzzle_select_" .. size, true)
end
texture("w_puzzle_place", "puzzle_place")
picture("w_puzzle_place", "w_puzzle_place")
IMAGES.w_puzzle_place.blend_mode = 0

-- A piece that comes home flashes and is gone with its effect.
FX.w_puzzle_place_flash = { stopflags = 1, lifetime = 700, color_a = fade(700, 255, 0),
	hscale = fade(700, 0.4, 1.6), vscale = fade(700, 0.4, 1.6) }

-------------------------------------------------------------------------------
-- Every hero's picture: the opened picture, the whole picture the puzzle
-- shows when won, the small copy on the tube and the pieces.

for _, h in ipairs(heroes) do
	local hero, columns, rows, w, hgt = h[1], h[2], h[3], h[4], h[5]
	local tex = "w_puzzle_pic_" .. hero
	texture(tex, "puzzle_" .. hero, 800)
	picture(tex, tex, true)
	picture(tex .. "_small", tex, false)
	image("w_pic_open_" .. hero, tex, 0, 0)
	image("w_game_puzzle_pic_full_" .. hero, tex, 0, 0)
	-- The small copy fits the tube's frame (208x180).
	image("w_game_puzzle_pic_small_" .. hero, tex .. "_small", 0, 0, 0.28, 0.28)
	if columns then
		local size = w .. "x" .. hgt
		local pieces = tex .. "_pieces"
		texture(pieces, "puzzle_" .. hero .. "_pieces", 800)
		for c = 1, columns do
			for r = 1, rows do
				local name = "w_game_puzzle_pic_" .. hero .. "_" .. c .. "_" .. r
				picture(name, pieces, true, (c - 1) * w, (r - 1) * hgt, w, hgt)
				image(name, name, 0, 0)
			end
		end
		image("w_game_puzzle_frame_" .. hero, "w_puzzle_frame_" .. size, 0, 0)
		image("w_game_puzzle_select_" .. hero, "w_puzzle_select_" .. size, 0, 0)
		NODES["w_game_puzzle_place_" .. hero] = { type = 1, image = "w_puzzle_place",
			fx = "w_puzzle_place_flash", die_with_fx_stop = true, node_data = nd(0, 0) }
	end
end

-------------------------------------------------------------------------------
-- The puzzle's effects.

-- Two pieces trade places; the code speeds the flight up with the distance.
FX.w_puzzle_piece_move = { stopflags = 2, motion = { type = 1 }, pos = { 0, 0, 0, 0 },
	velocity = { type = 1, param = 0, data = { 0, 700, 700 } } }
-- The selection mark glows up and stays.
FX.w_puzzle_piece_select = { stopflags = 1, lifetime = 200, color_a = fade(200, 60, 255) }
-- The closed piece fades over its open copy when it comes home.
FX.w_puzzle_piece_close_dis = { stopflags = 1, lifetime = 500, color_a = fade(500, 255, 0) }
-- The whole picture over the pieces at the win.
FX.w_puzzle_win_full_app = { stopflags = 1, lifetime = 1000, color_a = fade(1000, 0, 255) }
-- The play button goes and comes back.
FX.w_puzzle_button_dis = { stopflags = 1, lifetime = 300, color_a = fade(300, 255, 0) }
FX.w_puzzle_button_app = { stopflags = 1, lifetime = 300, color_a = fade(300, 0, 255) }

-- The play group: a plate under the play button, at a21_wall.play_button_pos.
texture("w_puzzle_play_plate", "puzzle_play_plate")
picture("w_puzzle_play_plate", "w_puzzle_play_plate")
image("w_button_play_ch", "w_puzzle_play_plate", 0, 0)
winButton("w_game_puzzle_start", 0, 0, "Play")

-- The banners: the wall's effect pool shows each for its effect's time.
local bannerColour = { 255, 255, 236, 170 }
local function banner(name, fx, life, line)
	NODES[name] = { type = 4, font = "title40", h_al = 1, v_al = 1, text = line, fx = fx,
		die_with_fx_stop = true, node_data = nd(389, 396, 1.2, 1.2, bannerColour) }
	FX[fx] = { stopflags = 1, lifetime = life,
		color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, life - 250, 255, 255, life, 0, 0 } },
		hscale = { type = 1, param = 0, data = { 0, 0.7, 0.7, 200, 1.2, 1.2, life, 1.3, 1.3 } },
		vscale = { type = 1, param = 0, data = { 0, 0.7, 0.7, 200, 1.2, 1.2, life, 1.3, 1.3 } } }
end
banner("nt_w_puzzle_start", "w_puzzle_banner_start", 1000, "Put the picture together!")
banner("nt_w_puzzle_win", "w_puzzle_banner_win", 1400, "The picture is whole!")

-------------------------------------------------------------------------------
-- The puzzle tube: the tube's column, a caryatid, the small picture's frame
-- (the small picture at a21_wall.tube_puzzle_pic_pos), the help's bar and
-- button, and the back button. The tube's nodes stand at screen points.

texture("w_puzzle_tube_frame", "puzzle_tube_frame")
picture("w_puzzle_tube_frame", "w_puzzle_tube_frame")
image("w_tube_puzzle_picture", "w_puzzle_tube_frame", 901, 170)
texture("w_puzzle_tube_figure", "puzzle_tube_figure")
picture("w_puzzle_tube_figure", "w_puzzle_tube_figure")
image("w_game_puzzle_atlant", "w_puzzle_tube_figure", 901, 400)
-- The bar's pictures have known widths: the bar (196 wide) grows from its
-- left end inside its frame (204 wide), both centred on the help button.
texture("w_puzzle_help_back", "puzzle_help_back")
picture("w_puzzle_help_back", "w_puzzle_help_back", false, 0, 0, 204, 26)
texture("w_puzzle_help_bar", "puzzle_help_bar")
picture("w_puzzle_help_bar", "w_puzzle_help_bar", true, 0, 0, 196, 18)
image("w_button_phelp_loading_1", "w_puzzle_help_back", 901, 560)
image("w_button_phelp_loading_2", "w_puzzle_help_bar", 803, 551)
winButton("w_tube_puzzle_help", 901, 560, "Solve it")
winButton("w_tube_puzzle_back", 901, 730, "Back")

-- The wall's hover texts (the tubes' and the hidden objects'): light on a
-- dark plate of 300x58 left of the pointer, both sides drawn alike. A caption
-- wraps to two lines centred on the plate, 14 pixels clear of its rims; by
-- the screen's edge the caption moves in.
texture("w_puzzle_caption", "puzzle_caption")
IMAGES.w_puzzle_caption = { name = "w_puzzle_caption", tex = "w_puzzle_caption",
	texture_bounded = true, hot_spot = { 1, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
image("w_hover_caption_plate", "w_puzzle_caption", -12, 0)
NODES.w_hover_caption_popup = { type = 0, node_data = nd(0, 0), children = { "w_hover_caption_plate" } }
for _, side in ipairs({ "left", "right" }) do
	-- The lines as drawn stay within the 272 pixels between the rims.
	NODES["w_hover_caption_" .. side] = { type = 4, font = "plain20", h_al = 1, v_al = 1,
		max_width = 250, node_data = nd(-162, 0, 0.9, 0.9, { 255, 255, 244, 214 }) }
end

-------------------------------------------------------------------------------
-- Sounds.

SOUNDS["w_puzzle_select"] = { "gen\\sound\\select.wav", 0, false, 80 }
SOUNDS["w_puzzle_fly"] = { "gen\\sound\\front_slide.wav", 0, false, 70 }
SOUNDS["w_puzzle_placed"] = { "gen\\sound\\click.wav", 0, false, 90 }
SOUNDS["w_puzzle_start"] = { "gen\\sound\\wall_med_open.wav", 0, false, 80 }
SOUNDS["w_puzzle_win"] = { "gen\\sound\\chain_bonus.wav", 0, false, 90 }
