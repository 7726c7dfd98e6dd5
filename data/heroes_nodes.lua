-- The heroes panel: pictures, nodes, effects, sounds, cursors and popup
-- texts of the hero slots. Run by zest.lua after the fonts. The shared
-- pictures are in texture group 100 (loaded at every level start); each
-- hero's face is in the hero's own group (g_heroes[hero].textures_id).

local white = { 255, 255, 255, 255 }
local function nd(x, y, scale, color)
	return { x = x, y = y, hscale = scale or 1, vscale = scale or 1, color = color or white }
end
local function picture(name, file, group, hotspot)
	TEXTURES[name] = { file = "gen\\heroes\\" .. file .. ".png", id = group }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = hotspot or { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
picture("g_hero_disc", "disc", 100)
picture("g_hero_ring", "ring", 100)
picture("g_hero_spot", "spot", 100)
picture("g_hero_burst", "burst", 100)
TEXTURES.g_hero_fills = { file = "gen\\heroes\\fills.png", id = 100 }
for r = 1, 3 do
	for k = 1, 10 do
		local name = "g_hero_fill_" .. r .. "_" .. k
		IMAGES[name] = { name = name, tex = "g_hero_fills", x = (k - 1) * 100, y = (r - 1) * 100,
			w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
		NODES[name] = { type = 1, image = name, node_data = nd(0, 0) }
	end
end

-- Each hero's colour: the button, the flying chip.
local heroes = {
	{ "zeus", { 255, 120, 170, 255 } }, { "prometheus", { 255, 250, 140, 50 } },
	{ "athena", { 255, 170, 170, 230 } }, { "poseidon", { 255, 60, 150, 240 } },
	{ "cyclop", { 255, 150, 120, 90 } }, { "heracles", { 255, 230, 190, 60 } },
	{ "odysseus", { 255, 80, 200, 120 } }, { "aphrodite", { 255, 250, 130, 190 } },
}
local grey = { 255, 120, 120, 130 }
-- The slot is drawn at three quarters of its pictures' size, to fit beside
-- the field.
local S = 0.75
-- A tinted picture under a holder at (x, y): effects set the holder's
-- colour, and the picture keeps its tint under it.
local function tinted(name, image, x, y, scale, colour, extra)
	NODES[name .. "_img"] = { type = 1, image = image, node_data = nd(0, 0, scale * S, colour) }
	local n = { type = 0, node_data = nd(x * S, y * S), children = { name .. "_img" } }
	for k, v in pairs(extra or {}) do n[k] = v end
	NODES[name] = n
end
NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }
tinted("g_hero_back", "g_hero_disc", 0, 0, 1.05, { 255, 40, 36, 50 })
tinted("g_hero_but_cover", "g_hero_disc", 0, 0, 0.9, { 110, 255, 255, 255 })
NODES.g_hero_ring = { type = 1, image = "g_hero_ring", node_data = nd(0, 0, S) }
for r = 1, 3 do
	for k = 1, 10 do
		NODES["g_hero_fill_" .. r .. "_" .. k].node_data = nd(0, 0, S)
	end
end
for index, h in ipairs(heroes) do
	local name, colour = h[1], h[2]
	picture("g_hero_face_" .. name, "face_" .. name, 109 + index)
	tinted("g_hero_" .. name .. "_but_passive", "g_hero_disc", 0, 0, 0.9, grey)
	tinted("g_hero_" .. name .. "_but_active", "g_hero_disc", 0, 0, 0.9, colour)
	tinted("g_hero_" .. name .. "_but_down", "g_hero_disc", 0, 0, 0.9, { 120, 0, 0, 0 })
	NODES["g_hero_" .. name .. "_face"] = { type = 1, image = "g_hero_face_" .. name,
		node_data = nd(0, 0, S) }
	tinted("g_int_hero_flychip_" .. name, "g_hero_disc", 0, 0, 0.3, colour)
end

-- The rank spots under the button, and their reminders and fire spots.
local spotPos = { { -30, 40 }, { 0, 50 }, { 30, 40 } }
for r = 1, 3 do
	local x, y = spotPos[r][1], spotPos[r][2]
	tinted("g_hero_spot_passive_" .. r, "g_hero_spot", x, y, 0.8, grey)
	tinted("g_hero_spot_active_" .. r, "g_hero_spot", x, y, 0.8, { 255, 255, 220, 80 })
	tinted("g_hero_spot_reminder_" .. r, "g_hero_spot", x, y, 0.8, { 255, 255, 240, 160 },
		{ fx = "g_hero_spot_reminder", die_with_fx_stop = true })
	tinted("g_hero_spot_fire_" .. r, "g_hero_burst", x, y, 0.5, { 255, 255, 200, 90 },
		{ fx = "g_hero_spot_fire", die_with_fx_stop = true })
end
tinted("g_hero_rank_1_fx", "g_hero_burst", 0, 0, 1, { 255, 255, 240, 150 },
	{ fx = "g_hero_rank_fx", die_with_fx_stop = true })
tinted("g_hero_rank_23_fx", "g_hero_burst", 0, 0, 1.3, { 255, 255, 210, 90 },
	{ fx = "g_hero_rank_fx", die_with_fx_stop = true })
tinted("g_hero_rank_full_anim", "g_hero_ring", 0, 0, 1, { 255, 255, 230, 120 },
	{ fx = "g_hero_rank_full_anim", die_with_fx_stop = true })
tinted("g_hero_rank_done", "g_hero_burst", 0, 0, 1.6, { 255, 255, 255, 200 },
	{ fx = "g_hero_rank_done", die_with_fx_stop = true })

local function curve(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end
local function fade(life, from, to) return { stopflags = 1, lifetime = life, color_a = curve(life, from, to) } end
local function slide(speed, from, to)
	return { stopflags = 2, motion = { type = 1 },
		velocity = { type = 1, param = 0, data = { 0, speed, speed } }, color_a = curve(300, from, to) }
end
local function burst(life, s1, s2)
	return { stopflags = 1, lifetime = life, color_a = curve(life, 255, 0),
		hscale = curve(life, s1, s2), vscale = curve(life, s1, s2) }
end
FX.noalpha = FX.noalpha or { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }
FX.nofx = FX.nofx or {}
FX.g_int_hero_show = slide(300, 0, 255)
FX.g_int_hero_hide = slide(300, 255, 0)
FX.g_int_hero_active_app = fade(300, 0, 255)
FX.g_int_hero_active_dis = fade(300, 255, 0)
FX.g_int_hero_cover1_app = fade(150, 0, 255)
FX.g_int_hero_cover1_dis = fade(150, 255, 0)
FX.g_int_hero_down_app = fade(60, 0, 255)
FX.g_hero_spot_active_app = { stopflags = 1, lifetime = 400, color_a = curve(200, 0, 255),
	hscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 200, 1.5, 1.5, 400, 0.8, 0.8 } },
	vscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 200, 1.5, 1.5, 400, 0.8, 0.8 } } }
FX.g_hero_but_passive_add = { stopflags = 1, lifetime = 200,
	hscale = { type = 1, param = 0, data = { 0, 0.9, 0.9, 100, 1, 1, 200, 0.9, 0.9 } },
	vscale = { type = 1, param = 0, data = { 0, 0.9, 0.9, 100, 1, 1, 200, 0.9, 0.9 } } }
FX.g_hero_spot_reminder = burst(700, 0.8, 2)
FX.g_hero_spot_fire = burst(900, 0.3, 1.5)
FX.g_hero_rank_fx = burst(800, 0.5, 1.8)
FX.g_hero_rank_full_anim = burst(1000, 1, 1.3)
FX.g_hero_rank_done = burst(1200, 0.5, 2.2)
FX.g_int_hero_flychip = { stopflags = 2, motion = { type = 1 },
	velocity = { type = 1, param = 0, data = { 0, 900, 900 } } }

-- The aiming cursors: a cross hair centred on the pointer.
for _, name in ipairs({ "cursor_prometheus", "cursor_heracles" }) do
	TEXTURES[name] = { file = "gen\\cursor\\" .. name .. ".png", id = 1 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { 16, 16 },
		blend_mode = 2 }
	NODES[name] = { type = 1, image = name, node_data = nd(0, 0) }
	CURSOR[name] = { node = name, force_custom = true }
end

-- Sounds, from the demo pack's sounds.
for name, file in pairs({
	g_hero_chip_fly = "select_1", g_hero_rank_1 = "chain_bonus", g_hero_rank_23 = "chain_5",
	g_hero_odysseus_fire = "select_6", g_hero_zeus_fire_1 = "black_shell",
	g_hero_zeus_fire_2 = "black_shell", g_hero_zeus_fire_3 = "black_shell",
	menu_cover = "select", menu_up = "click",
}) do
	SOUNDS[name] = SOUNDS[name] or { "gen\\sound\\" .. file .. ".wav", 0, false, 70 }
end

-- The popups' texts (the items are in shared\covernode_heroes.lua): what the
-- hero's power does, in the words of the hero's tips and help page, then the
-- slot's state. Each line fits the 200 x 60 bubble at the popup's scale.
local about = {
	zeus = { "Zeus swaps pairs of chips" },
	prometheus = { "Prometheus burns the chips", "you aim at" },
	athena = { "Athena strikes chips" },
	poseidon = { "Poseidon breaks stones" },
	cyclop = { "The Cyclops cracks", "monoliths and locks" },
	heracles = { "Heracles knocks out chips", "of one colour" },
	odysseus = { "Odysseus adds time", "to the clock" },
	aphrodite = { "Aphrodite rains coins", "on chips" },
}
-- The goddesses are "her", the others "him" and "his".
local goddesses = { athena = true, aphrodite = true }
for _, h in ipairs(heroes) do
	local name = h[1]
	local him = goddesses[name] and "her" or "him"
	local his = goddesses[name] and "her" or "his"
	local power = table.concat(about[name], "\n")
	local lines = {
		_cover_0 = power .. "\nLink " .. his .. " colour to charge " .. him,
		_cover_1 = power .. "\nStrength 1 of 3: click " .. him,
		_cover_2 = power .. "\nStrength 2 of 3: click " .. him,
		_cover_3 = power .. "\nFull strength: click " .. him,
		_click = "Not charged yet",
		_click_notarget = "Nothing here to act on",
	}
	for suffix, text in pairs(lines) do
		NODES["g_heroes_popup_" .. name .. suffix] = { type = 4, font = "plain20", h_al = 0, v_al = 1,
			text = text, node_data = nd(8, 30, 0.6) }
	end
end
