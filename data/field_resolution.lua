-- Nodes, effects and sounds of the field's chain resolution, run by zest.lua
-- after field_nodes.lua: falling and bouncing elements, breaking tiles, coins
-- appearing at the end of a long chain, the tip highlights and the no-moves
-- message. Every effect here ends by itself.

local function nd(x, y, color, scale)
	return { x = x, y = y, angle = 0, hscale = scale or 1, vscale = scale or 1,
		color = color or { 255, 255, 255, 255 } }
end

-- The third tile layer.
TEXTURES.field_tile_4 = { file = "gen\\field\\tile_4.png", id = 1 }
IMAGES.field_tile_4 = { name = "field_tile_4", tex = "field_tile_4", texture_bounded = true,
	hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
NODES.tile_3 = { type = 1, image = "field_tile_4", node_data = nd(0, 0) }
-- A monolith gone: nothing to draw.
NODES.empty = { type = 0, node_data = nd(0, 0) }

-- A new element falls from above the field onto its cell, faster and faster,
-- and squashes once when it lands.
FX.padenie_el_na_pole = {
	stopflags = 2,
	motion = { type = 1 },
	velocity = { type = 2, param = 0, start_value = 300, data = { 0, 2400, 2400 } },
}
FX.padenie_el_na_pole_podskok = {
	stopflags = 1, lifetime = 160,
	hscale = { type = 1, param = 0, data = { 0, 1.08, 1.08, 80, 1.04, 1.04, 160, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.86, 0.86, 80, 0.95, 0.95, 160, 1, 1 } },
}

-- The broken tile layer swells and fades over its cell.
FX.tile_break = {
	stopflags = 1, lifetime = 400,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 400, 1.3, 1.3 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 400, 1.3, 1.3 } },
}

-- A golden ring where a chain's last link turns into a coin.
NODES.rom_poyavl_moneta = { type = 1, image = "field_videlenniy", node_data = nd(0, 0, { 255, 255, 210, 60 }) }
FX.rom_poyavl_moneta = {
	stopflags = 1, lifetime = 600,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
	color_r = { type = 1, param = 0, data = { 0, 255, 255 } },
	color_g = { type = 1, param = 0, data = { 0, 210, 210 } },
	color_b = { type = 1, param = 0, data = { 0, 60, 60 } },
	hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 600, 1.5, 1.5 } },
	vscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 600, 1.5, 1.5 } },
}

-- Tip highlights: a ring pulsing twice over each monolith, chest or stone an
-- open task still wants.
local tipTints = { pokaz_monolit = { 80, 200, 255 }, pokaz_sunduk = { 255, 210, 60 },
                   pokaz_kamen = { 200, 200, 200 } }
for name, t in pairs(tipTints) do
	NODES[name] = { type = 1, image = "field_videlenniy", node_data = nd(0, 0, { 255, t[1], t[2], t[3] }) }
	FX[name] = {
		stopflags = 1, lifetime = 1200,
		color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 230, 230, 600, 60, 60, 900, 230, 230, 1200, 0, 0 } },
		color_r = { type = 1, param = 0, data = { 0, t[1], t[1] } },
		color_g = { type = 1, param = 0, data = { 0, t[2], t[2] } },
		color_b = { type = 1, param = 0, data = { 0, t[3], t[3] } },
		hscale = { type = 1, param = 0, data = { 0, 1, 1, 600, 1.2, 1.2, 1200, 1, 1 } },
		vscale = { type = 1, param = 0, data = { 0, 1, 1, 600, 1.2, 1.2, 1200, 1, 1 } },
	}
end

-- "No more moves": in the middle of the screen until the reshuffle.
NODES.nt_g_int_no_moves = { type = 4, font = "plain20_outline", h_al = 1, v_al = 1,
	text = "No more moves! The chips are shuffled.", node_data = nd(512, 384),
	fx = "nt_g_int_no_moves", die_with_fx_stop = true }
FX.nt_g_int_no_moves = {
	stopflags = 1, lifetime = 2000,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, 1700, 255, 255, 2000, 0, 0 } },
}

-- Sounds of the content tool's set: an element landing, no moves left, a
-- line bonus or bomb going off, a chip it strikes, a coin appearing.
SOUNDS["g_fall"] = {"gen\\sound\\click.wav", 0, false, 35}
SOUNDS["g_no_moves"] = {"gen\\sound\\black_shell.wav", 0, false, 90}
SOUNDS["g_lightning"] = {"gen\\sound\\chain_bonus.wav", 0, false, 80}
SOUNDS["g_lightning_delete"] = {"gen\\sound\\hint.wav", 0, false, 60}
SOUNDS["g_coin_app"] = {"gen\\sound\\select_8.wav", 0, false, 70}
