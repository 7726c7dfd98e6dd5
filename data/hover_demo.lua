-- Hover popups and hover texts of the demo city map: the nodes, effects and
-- sounds that data/shared/covernode.lua and data/shared/covertext.lua name.
-- Run by zest.lua after the fonts (the captions use plain20).

-- The plain holder of every bubble tree (root, effect carrier, extra slot).
NODES.noimage = {
	type = 0,
	node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}

-- The bubble's backing: the 8x8 white square stretched to 200x60 and tinted.
-- A child of the variant, so the scale stays off the content.
NODES.hover_bubble_back = {
	type = 1, image = "demo_white",
	node_data = { hscale = 25, vscale = 7.5, color = { 220, 40, 44, 72 } },
}
-- Its frame: a slightly larger, lighter square drawn first.
NODES.hover_bubble_frame = {
	type = 1, image = "demo_white",
	node_data = { x = -2, y = -2, hscale = 25.5, vscale = 8, color = { 255, 200, 180, 120 } },
}

-- The four variants, one per screen quarter of the pointer; each sits at its
-- hotspot (see covernode.lua) so the bubble opens towards the screen centre.
NODES.hover_bubble_lu = {
	type = 0, id = "left_up",
	node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	children = { "hover_bubble_frame", "hover_bubble_back" },
}
NODES.hover_bubble_ru = {
	type = 0, id = "right_up",
	node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	children = { "hover_bubble_frame", "hover_bubble_back" },
}
NODES.hover_bubble_rd = {
	type = 0, id = "right_down",
	node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	children = { "hover_bubble_frame", "hover_bubble_back" },
}
NODES.hover_bubble_ld = {
	type = 0, id = "left_down",
	node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	children = { "hover_bubble_frame", "hover_bubble_back" },
}

-- Bubble contents: one line centred in the 200x60 backing.
NODES.hover_castle_text = {
	type = 4,
	node_data = { x = 100, y = 30, hscale = 1, vscale = 1, color = { 255, 255, 240, 200 } },
	font = "plain20", h_al = 1, v_al = 1, vivid_letters = true,
	text = "The keep",
}
NODES.hover_well_text = {
	type = 4,
	node_data = { x = 100, y = 30, hscale = 1, vscale = 1, color = { 255, 200, 230, 255 } },
	font = "plain20", h_al = 1, v_al = 1, vivid_letters = true,
	text = "The old well",
}

-- Hover texts: the popup follows the pointer; the caption sits to the right
-- of it in the left half of the screen and to the left in the right half. A
-- dark rim round the white letters keeps them readable over sky, roofs and
-- water alike.
NODES.hover_caption_popup = {
	type = 0,
	node_data = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
NODES.hover_caption_left = {
	type = 4,
	node_data = { x = 24, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "plain20_outline", h_al = 0, v_al = 1, vivid_letters = true,
}
NODES.hover_caption_right = {
	type = 4,
	node_data = { x = -24, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "plain20_outline", h_al = 2, v_al = 1, vivid_letters = true,
}

-- Fade in and out in a quarter of a second.
FX.fx_hover_appear = {
	stopflags = 1, lifetime = 250,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
}
FX.fx_hover_disappear = {
	stopflags = 1, lifetime = 250,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}

SOUNDS["hover_open"] = {"gen\\sound\\select.wav", 0, false, 60}
SOUNDS["hover_close"] = {"gen\\sound\\click.wav", 0, false, 40}
