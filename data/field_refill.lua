-- Nodes and effects of the refill and the idle effects, run by zest.lua:
-- the tile flashes (a wave and all at once) and a feather's appearance.
-- The falling and bouncing of elements and the chip blinks are in
-- field_resolution.lua and field_nodes.lua. Every effect here ends by itself.

TEXTURES.refill_tile_glow = { file = "gen\\refill\\tile_glow.png", id = 1 }
TEXTURES.refill_feather_ring = { file = "gen\\refill\\feather_ring.png", id = 1 }
for _, n in ipairs({ "tile_glow", "feather_ring" }) do
	IMAGES["refill_" .. n] = { name = "refill_" .. n, tex = "refill_" .. n, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 0 }
end

local function nd(color)
	return { x = 0, y = 0, angle = 0, hscale = 1, vscale = 1, color = color or { 255, 255, 255, 255 } }
end

-- A tile cell lights up and fades: softly in a wave, brighter when the few
-- left flash together.
NODES.mig_tile = { type = 1, image = "refill_tile_glow", node_data = nd() }
FX.mig_tile = {
	stopflags = 1, lifetime = 700,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 170, 170, 700, 0, 0 } },
}
NODES.mig_tile_flash = { type = 1, image = "refill_tile_glow", node_data = nd() }
FX.mig_tile_flash = {
	stopflags = 1, lifetime = 900,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255, 450, 90, 90, 600, 230, 230, 900, 0, 0 } },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.08, 1.08, 900, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.08, 1.08, 900, 1, 1 } },
}

-- A feather drops onto its chip from a little above, growing into place,
-- inside a ring of sparks that widens and fades.
FX.pero_poyavlenie = {
	stopflags = 1, lifetime = 400,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
	hscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 400, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 400, 1, 1 } },
}
NODES.pero_poyavlenie_rom = { type = 1, image = "refill_feather_ring", node_data = nd() }
FX.pero_poyavlenie_rom = {
	stopflags = 1, lifetime = 600,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
	hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 600, 1.6, 1.6 } },
	vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 600, 1.6, 1.6 } },
}
