-- Demo text nodes (type 4), run by zest.lua after the fonts: a still, wrapped
-- paragraph and one text per text algorithm. Fonts: plain20 and title40.
-- Keys: font, h_al (0 left, 1 centre, 2 right at x), v_al (0 top, 1 middle,
-- 2 bottom at y), max_width (0 = no wrapping), vivid_letters (whole pixels),
-- text (UTF-8), algorithm = { name = "move" | "zoom" | "wave", ... }.

-- Wrapped to 420 pixels, each line centred on x.
NODES.nt_demo_paragraph = {
	type = 4,
	node_data = { x = 512, y = 420, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "plain20", h_al = 1, v_al = 0, max_width = 420, vivid_letters = true,
	text = "Drag a chain through three or more neighbouring cells of one colour. "
		.. "Coins, stars and the hero's gifts join any chain.\nCafé, ΩΜΕΓΑ, naïve: accents too.",
}

-- Letters drop in from 300 pixels above, one every 0.08 seconds.
NODES.nt_demo_move = {
	type = 4,
	node_data = { x = 512, y = 100, hscale = 1, vscale = 1, color = { 255, 255, 220, 120 } },
	font = "title40", h_al = 1, v_al = 1, vivid_letters = true,
	text = "Tavolia",
	algorithm = { name = "move", dx = 0, dy = -300, mode = 0, delay = 0.08, velocity = 600 },
}

-- Each letter swells to twice its size and back, one after the other.
NODES.nt_demo_zoom = {
	type = 4,
	node_data = { x = 512, y = 200, hscale = 1, vscale = 1, color = { 255, 120, 220, 255 } },
	font = "title40", h_al = 1, v_al = 1,
	text = "Level complete!",
	algorithm = { name = "zoom", scale = 2, velocity = 4, delay = 0.1 },
}

-- A wave 6 pixels high travelling through the letters for ever.
NODES.nt_demo_wave = {
	type = 4,
	node_data = { x = 512, y = 300, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
	font = "plain20", h_al = 1, v_al = 1,
	text = "Combo x3",
	algorithm = { name = "wave", amplitude = 6, frequency = 4, velocity = 0.12 },
}

-- Letters leave their place and fly off to the right (a mode other than 0).
NODES.nt_demo_move_out = {
	type = 4,
	node_data = { x = 1000, y = 740, hscale = 1, vscale = 1, color = { 200, 255, 255, 255 } },
	font = "plain20", h_al = 2, v_al = 2,
	text = "Goodbye",
	algorithm = { name = "move", dx = 200, dy = 0, mode = 1, delay = 0.1, velocity = 250 },
}
