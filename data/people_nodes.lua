-- The city's inhabitants: per kind of person a strip of six frames drawn by
-- the content tool into gen\people\ (texture group 300, the city's), four of
-- a walk and two of work, facing right and mirrored for the left; the
-- figures standing, walking and working; the marker over a person whose
-- info is open; and the effects of the people file's steps. Run by
-- zest.lua; the people themselves are in config_gamedata\m_map\m_man.lua.

local white = { 255, 255, 255, 255 }
local function nd(x, y)
	return { x = x, y = y, hscale = 1, vscale = 1, color = white }
end

-- Walk frames 0..3 in turn, work frames 0..1 slower.
COUNTER.m_man_walk = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 140 }
COUNTER.m_man_work = { 0, 0, 0, 1, 0, -10000, 0, 1, true, 300, 500 }

local kinds = { "citizen", "farmer", "weaver", "guard", "baker", "fisher", "child", "scholar" }
for _, kind in ipairs(kinds) do
	local tex = "m_man_" .. kind
	TEXTURES[tex] = { file = "gen\\people\\" .. kind .. ".png", id = 300 }  -- 144x36
	for side, flip in pairs({ r = false, l = true }) do
		local function image(what, x, frames)
			local name = tex .. "_" .. what .. "_" .. side
			IMAGES[name] = { name = name, tex = tex, x = x, y = 0, w = 24, h = 36, frames = frames,
				hot_spot = { 12, 35 }, h_flip = flip, blend_mode = 2 }
			return name
		end
		NODES[tex .. "_stand_" .. side] = { type = 1, image = image("stand", 0, 1), node_data = nd(0, 0) }
		NODES[tex .. "_walk_" .. side] = { type = 2, image = image("walk", 0, 4), counter = "m_man_walk",
			node_data = nd(0, 0) }
		NODES[tex .. "_work_" .. side] = { type = 2, image = image("work", 96, 2), counter = "m_man_work",
			node_data = nd(0, 0) }
	end
end

-- The marker stands over the person's head.
TEXTURES.m_man_arrow = { file = "gen\\people\\arrow.png", id = 300 }
IMAGES.m_man_arrow = { name = "m_man_arrow", tex = "m_man_arrow", texture_bounded = true,
	hot_spot = { 0.5, 1 }, hot_stop_relative = true, blend_mode = 2 }
NODES.m_man_icon_arrow = { type = 1, image = "m_man_arrow", node_data = nd(0, -40) }

-- Walks: at a walker's pace along the effect's own path ("step_move") or to
-- the point the step draws ("step_goto"); every walk ends at its end or, at
-- the latest, after its lifetime.
local function pace(speed)
	return { type = 1, param = 0, data = { 0, speed, speed } }
end
local function walk(pos, speed)
	return { stopflags = 3, lifetime = 60000, motion = { type = 1 }, pos = pos, velocity = pace(speed) }
end
FX.m_man_goto = walk({ 0, 0, 0, 0 }, 32)
FX.m_man_run = walk({ 0, 0, 0, 0 }, 70)
-- Coming into the city from its edge, fading in on the way.
FX.m_man_goto_in = walk({ 0, 0, 0, 0 }, 32)
FX.m_man_goto_in.color_a = { type = 1, param = 0, data = { 0, 0, 0, 1500, 255, 255 } }
-- The fixed paths: along the north bank, and the guard's round on both banks.
FX.m_man_path_bank_e = walk({ 120, 400, 520, 385 }, 32)
FX.m_man_path_bank_w = walk({ 520, 385, 120, 400 }, 32)
FX.m_man_path_guard_e = walk({ 60, 250, 960, 300 }, 28)
FX.m_man_path_guard_w = walk({ 960, 300, 60, 250 }, 28)
FX.m_man_path_south_e = walk({ 300, 620, 760, 610 }, 28)
FX.m_man_path_south_w = walk({ 760, 610, 300, 620 }, 28)
-- Standing steps: fading in where the person stands, and fading out and in
-- again (the child hiding behind what stands near).
FX.m_man_appear = { stopflags = 1, lifetime = 2000,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 1200, 255, 255, 2000, 255, 255 } } }
FX.m_man_hide = { stopflags = 1, lifetime = 3000,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 800, 40, 40, 2200, 40, 40, 3000, 255, 255 } } }
