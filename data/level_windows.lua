-- The level screen's plain pictures: the backdrop behind the field and the
-- cards of the level start and level failed windows (and the
-- city map's card). Run by
-- zest.lua after it made the NODES table. Texture group 100 is loaded at
-- every level start.
TEXTURES.level_white = { file = "gen\\demo\\white.png", id = 100 }
IMAGES.level_white = { name = "level_white", tex = "level_white", x = 0, y = 0, w = 8, h = 8,
	hot_spot = { 0, 0 }, blend_mode = 2 }

local function plate(x, y, w, h, color, image)
	return { type = 1, image = image or "level_white",
		node_data = { x = x, y = y, hscale = w / 8, vscale = h / 8, color = color } }
end

-- The whole 1024 x 768 screen in a dark green.
NODES.level_backdrop = plate(0, 0, 1024, 768, { 255, 28, 46, 36 })

-- A card in the middle of the screen with one line of text on it.
local function card(name, text, image)
	NODES[name .. "_text"] = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = text,
		node_data = { x = 512, y = 384, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
	NODES[name .. "_plate"] = plate(312, 334, 400, 100, { 230, 40, 60, 110 }, image)
	NODES[name] = { type = 0,
		node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
		children = { name .. "_plate", name .. "_text" } }
end
card("a36_level_failed_card", "The level is lost. Click to try again")

-- A plain white picture in texture group 0, which stays loaded the whole
-- run: the plates drawn outside a level use it.
TEXTURES.map_white = { file = "gen\\demo\\white.png", id = 0 }
IMAGES.map_white = { name = "map_white", tex = "map_white", x = 0, y = 0, w = 8, h = 8,
	hot_spot = { 0, 0 }, blend_mode = 2 }

-- The words over the field are in the outlined title font: their warm ink
-- reads by its dark rim over the light sky and the bright chips alike.
-- The interface's start phase: a short "Go!" that fades out in two seconds.
FX.g_int_level_start_go = {
	stopflags = 1, lifetime = 2000,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 1500, 255, 255, 2000, 0, 0 } },
}
NODES.nt_g_int_level_start_go = { type = 4, font = "title40_outline", h_al = 1, v_al = 1,
	text = "Go!", fx = "g_int_level_start_go",
	node_data = { x = 512, y = 300, hscale = 1.4, vscale = 1.4, color = { 255, 255, 225, 90 } } }

-- The win and failure sequences: a big line in the middle of the field that
-- stays up for the sequence's first step, then fades.
FX.g_int_level_end_text = {
	stopflags = 1, lifetime = 2500,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 2000, 255, 255, 2500, 0, 0 } },
}
local function endText(name, text, y, color, scale)
	NODES[name] = { type = 4, font = "title40_outline", h_al = 1, v_al = 1, text = text,
		fx = "g_int_level_end_text",
		node_data = { x = 512, y = y, hscale = scale or 1.1, vscale = scale or 1.1, color = color } }
end
endText("nt_g_int_level_win", "Level complete!", 300, { 255, 255, 225, 90 })
endText("nt_g_int_failed_normal", "Out of time!", 300, { 255, 255, 150, 110 })
endText("nt_g_int_failed_puzzle", "Out of moves!", 300, { 255, 255, 150, 110 })
-- The timer panel's own mark of the failure, under the big line.
endText("g_int_timer_failed", "The level is lost", 360, { 255, 255, 255, 255 }, 0.7)
