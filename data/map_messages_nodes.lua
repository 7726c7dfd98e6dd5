-- The map messages' bubbles over the city: the bubble's root, its message
-- (a speech bubble with a scroll) over a soft light, their effects and the
-- sound of a bubble popping up. The pictures are drawn by the content tool
-- into gen\city\ (texture group 300, the city's). Run by zest.lua after the
-- city map's nodes.

local function nd(x, y, scale)
	return { x = x, y = y, hscale = scale or 1, vscale = scale or 1,
		color = { 255, 255, 255, 255 } }
end
for _, name in ipairs({ "m_msg_bubble", "m_msg_glow" }) do
	TEXTURES[name] = { file = "gen\\city\\" .. string.sub(name, 3) .. ".png", id = 300 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { 0.5, 1 },
		hot_stop_relative = true, blend_mode = 2 }
end

-- The root stands on the house's or building's middle; the bubble floats
-- above it, its tail pointing down at the place.
NODES.m_msg_main = { type = 0, node_data = nd(0, 0) }
NODES.m_msg_msg_main = { type = 0, node_data = nd(0, -40) }
NODES.m_msg_msg = { type = 1, image = "m_msg_bubble", node_data = nd(0, 0) }
NODES.m_msg_light = { type = 1, image = "m_msg_glow", node_data = nd(0, -28) }

-- Hidden until its pause has run out; then it pops up, bobs gently while it
-- waits, and swells under the mouse.
FX.noalpha = FX.noalpha or { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }
FX.m_msg_app = { stopflags = 1, lifetime = 350,
	hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.15, 1.15, 350, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 250, 1.15, 1.15, 350, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } } }
FX.m_msg_idle = {
	vscale = { type = 1, param = 0, period = 1400, data = { 0, 1, 1, 700, 1.06, 1.06, 1400, 1, 1 } },
	hscale = { type = 1, param = 0, period = 1400, data = { 0, 1, 1, 700, 0.97, 0.97, 1400, 1, 1 } } }
FX.m_msg_msg_cover = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.2, 1.2 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.2, 1.2 } } }
FX.m_msg_msg_uncover = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
	hscale = { type = 1, param = 0, data = { 0, 1.2, 1.2, 150, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1.2, 1.2, 150, 1, 1 } } }

SOUNDS["city_msg_app"] = { "gen\\sound\\select.wav", 0, false, 80 }
