-- The timer panel of the level screen: the glass tube at the right of the
-- field, its liquid, separators, rank badges, counters, warning, bubbles, the
-- flights and fly-in texts of the awards, their effects, sounds and texts.
-- Run by zest.lua after the fonts. Texture group 100 is loaded at every
-- level start.
--
-- Every node that takes an effect gets its look from its own picture or from
-- children: an effect sets the node's colour, scales and position. Every
-- effect the panel waits on ends by itself, and nodes played without an
-- effect die with their own.

for name, file in pairs({
	timer_white = "demo\\white.png", timer_coin = "city_map\\coin.png",
	timer_phoenix = "city_map\\phoenix_mark.png",
	timer_fill = "timer\\fill.png", timer_warning = "timer\\warning.png",
	timer_separator = "timer\\separator.png", timer_light = "timer\\light.png",
	timer_bubble = "timer\\bubble.png", timer_badge_hero = "timer\\badge_hero.png",
	timer_badge_expert = "timer\\badge_expert.png", timer_badge_master = "timer\\badge_master.png",
	timer_badge_empty = "timer\\badge_empty.png",
}) do
	TEXTURES[name] = { file = "gen\\" .. file, id = 100 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { 0, 0 },
		blend_mode = 2 }
end
-- Flights are placed by their centre: gold flies to its counter as the
-- coin of the purse, a phoenix feather as the phoenix's ember.
for _, name in ipairs({ "timer_coin", "timer_phoenix" }) do
	IMAGES[name].hot_spot = { 0.5, 0.5 }
	IMAGES[name].hot_stop_relative = true
end
IMAGES.timer_bubble.hot_spot = { 0.5, 0.5 }
IMAGES.timer_bubble.hot_stop_relative = true

-- The tube: the liquid's full column starts at (X, Y) and is W x H. It
-- stands in the lower part of the strip right of the field, under the task
-- slots (z_game_tasks.lua), with the warning light and the badge above it
-- and the score and gold counters under it.
local X, Y, W, H = 966, 440, 28, 256
local white = { 255, 255, 255, 255 }

local function nd(x, y, color, hs, vs)
	return { x = x, y = y, hscale = hs or 1, vscale = vs or 1, color = color or white }
end
local function plate(x, y, w, h, color)
	return { type = 1, image = "timer_white", node_data = nd(x, y, color, w / 8, h / 8) }
end
local function image(name, x, y, extra)
	local n = { type = 1, image = name, node_data = nd(x, y) }
	for k, v in pairs(extra or {}) do n[k] = v end
	return n
end
local function text(x, y, s, color, extra)
	local n = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = s,
		node_data = nd(x, y, color or white) }
	for k, v in pairs(extra or {}) do n[k] = v end
	return n
end
-- Texts that fly over the field or stand over the backdrop take the
-- outlined font, which reads on anything behind it.
local function flying(x, y, s, color, extra)
	local n = text(x, y, s, color, extra)
	n.font = "plain20_outline"
	return n
end
local function holder(children)
	return { type = 0, node_data = nd(0, 0), children = children }
end

NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }
NODES.noimage = NODES.noimage or { type = 0, node_data = nd(0, 0) }
FX.nofx = FX.nofx or {}
-- Hidden until another effect shows the node again.
FX.noalpha = FX.noalpha or { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }

NODES.g_int_timer_main = { type = 0, node_data = nd(0, 0) }
NODES.g_int_timer_fill_back = plate(X - 3, Y - 3, W + 6, H + 6, { 255, 16, 24, 40 })
NODES.g_int_timer_fill_active = image("timer_fill", X, Y)
NODES.g_int_timer_fill_warning = image("timer_warning", X, Y)
NODES.g_int_timer_warning_light = image("timer_light", X - 10, Y - 110)
NODES.g_int_timer_fill_up = plate(X, Y, W, 2, { 200, 200, 235, 255 })
NODES.g_int_timer_fill_up2 = plate(X + 16, Y + 2, 6, 2, { 160, 255, 255, 255 })
-- The tube's walls and, below it, a cover of the screen's colour that hides
-- the liquid's column under the tube.
NODES.g_int_timer_back_left = plate(X - 5, Y - 5, 4, H + 10, { 255, 120, 140, 160 })
NODES.g_int_timer_back_right = plate(X + W + 1, Y - 5, 4, H + 10, { 255, 120, 140, 160 })
NODES.g_int_timer_back_bottom = plate(X - 5, Y + H + 1, W + 10, 4, { 255, 120, 140, 160 })
NODES.g_int_timer_back_cover = plate(X - 4, Y + H + 5, W + 8, H + 4, { 255, 28, 46, 36 })
-- Under the tube, a plate as wide as the strip holds the score and gold
-- counters, wide enough for six digits.
NODES.g_int_timer_back_counters = plate(X - 20, Y + H + 12, W + 44, 52, { 255, 28, 46, 36 })
NODES.g_int_timer_back = holder({ "g_int_timer_back_cover", "g_int_timer_back_counters",
	"g_int_timer_back_left", "g_int_timer_back_right", "g_int_timer_back_bottom" })
NODES.g_int_timer_glass_1 = plate(X + 4, Y, 4, H, { 60, 255, 255, 255 })
NODES.g_int_timer_glass_2 = plate(X, Y, W, H, { 24, 220, 240, 255 })
NODES.g_int_timer_separator = image("timer_separator", 0, 0)
NODES.g_int_puzzle_cover = plate(X - 10, Y - 62, W + 20, 44, { 255, 40, 60, 110 })
NODES.g_int_timer_rank_empty = image("timer_badge_empty", X - 8, Y - 62)
NODES.g_int_timer_rank_1 = image("timer_badge_hero", X - 8, Y - 62)
NODES.g_int_timer_rank_2 = image("timer_badge_expert", X - 8, Y - 62)
NODES.g_int_timer_rank_3 = image("timer_badge_master", X - 8, Y - 62)
NODES.nt_g_int_timer_rank_puzzle = text(X + W / 2, Y - 40, "0", { 255, 255, 240, 160 })
NODES.nt_g_int_score = text(X + W / 2, Y + H + 25, "0", { 255, 255, 255, 255 })
NODES.nt_g_int_score.node_data.hscale, NODES.nt_g_int_score.node_data.vscale = 0.8, 0.8
NODES.nt_g_int_gold = text(X + W / 2, Y + H + 47, "0", { 255, 255, 220, 90 })
NODES.nt_g_int_gold.node_data.hscale, NODES.nt_g_int_gold.node_data.vscale = 0.8, 0.8
NODES.nt_g_int_phoenix = text(X + W / 2, Y + H + 80, "0", { 255, 255, 150, 120 })
NODES.nt_g_int_time_add = flying(X - 40, Y + 40, "", { 255, 180, 255, 180 },
	{ die_with_fx_stop = true })
for i = 1, 20 do
	NODES["g_int_timer_bubble_" .. i] = image("timer_bubble", 0, 0)
end
local ps = function(file, extra)
	local n = { type = 3, image = "timer_bubble", ps_file = "gen\\particles\\" .. file,
		node_data = nd(X + 14, Y + H) }
	for k, v in pairs(extra or {}) do n[k] = v end
	return n
end
NODES.g_int_timer_bubble_explode = ps("spark.psi")
NODES.g_timer_steam = ps("smoke.psi")
NODES.g_timer_bubble = ps("spark.psi")
NODES.g_timer_bubble2 = ps("shape.psi")
NODES.g_int_timer_failed_1 = plate(X - 2, Y, W + 4, H, { 120, 200, 30, 30 })
NODES.g_int_timer_failed_2 = text(X + W / 2, Y + H / 2, "X", { 255, 255, 90, 90 })
-- The panel's mark of a lost level; the failure sequence also plays it
-- alone, where it is invisible and ends with the level.
NODES.g_int_timer_failed = { type = 0, node_data = nd(0, 0, { 0, 255, 255, 255 }) }
NODES.g_int_timer_time_add = { type = 0, node_data = nd(0, 0) }
NODES.g_int_timer_time_add2 = plate(X - 4, Y - 4, W + 8, H + 8, { 90, 160, 255, 160 })

-- The fly-in texts: templates the awards copy.
NODES.nt_g_int_score_gamefield = flying(0, 0, "", { 255, 255, 255, 200 })
NODES.nt_g_int_task_prize = flying(0, 0, "", { 255, 200, 255, 160 })
NODES.nt_g_int_combo = flying(0, 0, "", { 255, 255, 160, 60 })
NODES.nt_g_int_score_bonustime = flying(0, 0, "", { 255, 255, 230, 100 })

-- Nodes played without an effect: each dies with its own.
NODES.g_int_rank_change = flying(X + W / 2, Y - 90, "Rank!", { 255, 255, 220, 90 },
	{ fx = "g_int_rank_change", die_with_fx_stop = true })
NODES.g_int_puzzle_turn = flying(X + W / 2, Y - 90, "-1", { 255, 255, 200, 120 },
	{ fx = "g_int_puzzle_turn", die_with_fx_stop = true })
NODES.nt_g_int_timer_warning_notify = flying(512, 250, "Time is running out!",
	{ 255, 255, 110, 90 }, { fx = "g_int_timer_warning_notify", die_with_fx_stop = true })

-- Flights to the counters.
NODES.g_int_gold_add_tile = image("timer_coin", 0, 0)
NODES.g_int_gold_add_coin = image("timer_coin", 0, 0)
NODES.g_int_gold_add_bunch = image("timer_coin", 0, 0)
NODES.g_int_gold_add_phoenix = image("timer_phoenix", 0, 0)
for i = 0, 9 do NODES["g_int_gold_add_gem_" .. i] = image("timer_coin", 0, 0) end
NODES.g_int_time_add_other = image("timer_badge_expert", 0, 0)
NODES.g_hero_odysseus_fire_fly = image("timer_badge_expert", 0, 0)

local function fade(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end
local function flight(speed)
	return { stopflags = 2, motion = { type = 1 },
		velocity = { type = 1, param = 0, data = { 0, speed, speed } } }
end
local function flyIn(life)
	return { stopflags = 1, lifetime = life,
		color_a = { type = 1, param = 0, data = { 0, 255, 255, life * 0.6, 255, 255, life, 0, 0 } },
		hscale = fade(life, 1, 1.4), vscale = fade(life, 1, 1.4) }
end
local function pop(life)
	return { stopflags = 1, lifetime = life,
		hscale = { type = 1, param = 0, data = { 0, 1, 1, life / 2, 1.3, 1.3, life, 1, 1 } },
		vscale = { type = 1, param = 0, data = { 0, 1, 1, life / 2, 1.3, 1.3, life, 1, 1 } } }
end

FX.g_int_timer_show = { stopflags = 1, lifetime = 500, color_a = fade(500, 0, 255) }
FX.g_int_timer_hide = { stopflags = 1, lifetime = 500, color_a = fade(500, 255, 0) }
FX.g_int_separator_app = { stopflags = 1, lifetime = 300, color_a = fade(300, 0, 255) }
FX.g_int_separator_dis = { stopflags = 1, lifetime = 300, color_a = fade(300, 255, 90) }
FX.g_int_rank_change_text_app = pop(400)
FX.g_int_icon_gold_add = pop(300)
-- The gold counter swells from its own size of 0.8.
FX.g_int_text_gold_add = { stopflags = 1, lifetime = 300,
	hscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 150, 1.05, 1.05, 300, 0.8, 0.8 } },
	vscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 150, 1.05, 1.05, 300, 0.8, 0.8 } } }
FX.g_int_icon_phoenix_add = pop(300)
FX.g_int_text_phoenix_add = pop(300)
FX.g_int_timer_failed = { stopflags = 1, lifetime = 500, color_a = fade(500, 0, 255) }
FX.g_int_timer_time_add_time = { stopflags = 1, lifetime = 800, color_a = fade(800, 255, 0) }
FX.nt_g_int_time_add = flyIn(1200)
-- The warning's pulse: its alpha drives the warning light and fill.
FX.g_int_timer_warning = { restarts = -1, stopflags = 1, lifetime = 700,
	color_a = { type = 1, param = 0, data = { 0, 60, 60, 350, 255, 255, 700, 60, 60 } } }
for i, speed in ipairs({ 50, 75, 100 }) do
	FX["g_timer_bubble_" .. i] = flight(speed)
end
FX.g_int_rank_change = flyIn(1200)
FX.g_int_puzzle_turn = flyIn(800)
FX.g_int_timer_warning_notify = flyIn(2500)
for _, name in ipairs({ "g_int_score_add_gamefield", "g_int_score_add_task",
		"g_int_score_add_box", "g_int_score_add_monolith", "g_int_score_add_bonustime",
		"g_int_add_combo" }) do
	FX[name] = flyIn(1000)
end
FX.g_int_gold_add_tile = flight(700)
FX.g_int_gold_add_gf = flight(700)
FX.g_int_gold_add_phoenix_gf = flight(600)
FX.g_int_gold_add_gem_gf_start = pop(300)
FX.g_int_gold_add_gem_gf_1 = flight(700)
FX.g_int_add_time_gf = flight(600)
FX.g_hero_odysseus_fire_fly = flight(500)

-- Sounds, from the demo pack's sounds.
for name, file in pairs({
	g_gold_add = "click", g_time_bonus = "select_3", g_rank_change = "black_shell",
	g_int_timer_warning = "hint", g_combo_1 = "chain_2", g_combo_2 = "chain_3",
	g_combo_3 = "chain_4", g_timer_add_time = "select_6", g_puzzle_turn = "select_2",
	g_tile_collect = "select_4", g_gem_collect = "select_7", g_phoenix_collect = "select_8",
}) do
	SOUNDS[name] = { "gen\\sound\\" .. file .. ".wav", 0, false, 70 }
end

-- The fly-in texts' formats; "%1%" takes the amount.
texts = texts or {}
texts.g_int_common = texts.g_int_common or {}
for key, s in pairs({
	score_famefield = "+%1%", score_task = "+%1%", score_box = "+%1%", score_monolith = "+%1%",
	score_bonustime = "+%1% gold", coins_task = "%1% coins", coins_box = "%1% coins",
	coins_monolith = "%1% coins", gold_task = "+%1% gold", gold_box = "+%1% gold",
	gold_monolith = "+%1% gold", man_task = "+%1% people", time_task = "+%1% s",
	time_box = "+%1% s", time_monolith = "+%1% s", combo = "Combo x%1%", time_add = "+%1% s",
}) do
	texts.g_int_common[key] = s
end
