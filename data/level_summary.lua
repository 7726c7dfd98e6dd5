-- The level summary (window 7): its two windows, the row spots, icons,
-- labels and value texts, the menus, the reveal's effects, sparkles and rank
-- seals, the slot machine's reel frames, covers and prize symbols, and the
-- window's sounds. Run by zest.lua after it made the NODES, GUI, FX and
-- SOUNDS tables. The pictures are in texture group 0, which stays loaded:
-- the summary loads no group of its own.

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file)
	TEXTURES[name] = { file = "gen\\summary\\" .. file, id = 0 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
local function image(name, picture_name, x, y, fx, dies)
	NODES[name] = { type = 1, image = picture_name, fx = fx, die_with_fx_stop = dies,
		node_data = nd(x or 0, y or 0) }
end
local function ramp(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end
-- An effect sets the whole look of its node: the texts' effects carry
-- their colour.
local cream = { 255, 240, 200 }
local function tinted(fx, c)
	fx.color_r = ramp(fx.lifetime, c[1], c[1])
	fx.color_g = ramp(fx.lifetime, c[2], c[2])
	fx.color_b = ramp(fx.lifetime, c[3], c[3])
	return fx
end

for _, p in ipairs({ "panel", "spot", "sparkle", "reel", "slots_cover", "gem", "icon_gold",
	"icon_score", "icon_rank", "icon_time", "icon_chest", "icon_result", "seal_hero",
	"seal_expert", "symbol_no", "symbol_man1", "symbol_man2", "symbol_gold1", "symbol_gold2",
	"symbol_gold3", "symbol_start" }) do
	picture("a7_" .. p, p .. ".png")
end

-- The windows grow in; the appear ends when their effect has.
FX.a7_win_app = { stopflags = 1, lifetime = 300,
	hscale = ramp(300, 0.7, 1), vscale = ramp(300, 0.7, 1), color_a = ramp(300, 0, 255) }
image("a7_panel_plate", "a7_panel")
NODES.a7_win_normal = { type = 0, fx = "a7_win_app", node_data = nd(512, 384),
	children = { "a7_panel_plate" } }
image("a7_panel_plate_puzzle", "a7_panel", 24, -60)
NODES.a7_panel_plate_puzzle.node_data.vscale = 1.1
NODES.a7_win_puzzle = { type = 0, fx = "a7_win_app", node_data = nd(512, 420),
	children = { "a7_panel_plate_puzzle" } }

-- Rows: a spot under each, an icon, a label, and the values the code fills.
image("a7_spot", "a7_spot")
image("a7_icon_gold", "a7_icon_gold")
image("a7_icon_score", "a7_icon_score")
image("a7_icon_rank", "a7_icon_rank")
image("a7_icon_time_remain", "a7_icon_time")
image("a7_icon_chest", "a7_icon_chest")
image("a7_icon_levelresult_gold", "a7_icon_result")
local function text(name, s, h_al, color, font)
	NODES[name] = { type = 4, font = font or "plain20", h_al = h_al, v_al = 1, text = s or "",
		node_data = nd(0, 0, 1, 1, color or { 255, 255, 240, 200 }) }
end
text("nt_a7_gold_text", "Gold collected", 0)
text("nt_a7_score_text", "Score prize", 0)
text("nt_a7_rank_text", "Rank prize", 0)
text("nt_a7_timeremain_text", "Time left", 0)
text("nt_a7_chest_text", "Chests opened", 0)
text("nt_a7_levelresult_text", "Level result", 0, { 255, 255, 220, 120 })
-- Values are centred: the code places them by their width.
for _, name in ipairs({ "gold_num", "score_num", "score_name", "rank_num", "rank_name",
	"timeremain_num", "timeremain_name", "chest_num", "chest_name", "levelresult_gold" }) do
	text("nt_a7_" .. name, "", 1)
end
text("nt_a7_hint", "", 1, { 255, 220, 230, 255 })

FX.a7_test_app = tinted({ stopflags = 1, lifetime = 300,
	hscale = ramp(300, 1.8, 1), vscale = ramp(300, 1.8, 1), color_a = ramp(300, 0, 255) }, cream)
FX.a7_fast_appear = tinted({ stopflags = 1, lifetime = 150, color_a = ramp(150, 0, 255) }, cream)

-- Sparkles burst where a value appears and die with their effect.
FX.a7_sparkle = { stopflags = 1, lifetime = 450,
	hscale = ramp(450, 0.4, 1.6), vscale = ramp(450, 0.4, 1.6), angle = ramp(450, 0, 3),
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 255, 255, 450, 0, 0 } } }
FX.a7_sparkle_big = { stopflags = 1, lifetime = 700,
	hscale = ramp(700, 0.6, 3), vscale = ramp(700, 0.6, 3), angle = ramp(700, 0, 4),
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 255, 255, 700, 0, 0 } } }
image("a7_app_effect_test_point", "a7_sparkle", 0, 0, "a7_sparkle", true)
image("a7_app_effect_test2", "a7_sparkle", 0, 0, "a7_sparkle_big", true)

-- The rank seals slam down at the right end of the rank row, clear of the
-- values of the rows, and stay until the window closes. The seal is played
-- at the rank name (the middle of the name, which ends at x 90); it stands
-- 190 px right of that, past the widest prize, slams from 2.4 times its
-- size where it stands, and ends 72 px wide, tilted.
FX.a7_stamp = { stopflags = 1, lifetime = 250,
	hscale = ramp(250, 2.4, 0.8), vscale = ramp(250, 2.4, 0.8), color_a = ramp(250, 0, 230) }
for _, rank in ipairs({ "hero", "expert" }) do
	NODES["a7_rank_" .. rank .. "_seal"] = { type = 1, image = "a7_seal_" .. rank,
		node_data = { x = 0, y = 0, angle = -0.2, hscale = 0.6, vscale = 0.6,
			color = { 255, 255, 255, 255 } } }
	NODES["a7_rank_" .. rank .. "_stamp"] = { type = 0, fx = "a7_stamp", node_data = nd(190, 0),
		children = { "a7_rank_" .. rank .. "_seal" } }
	NODES["a7_rank_" .. rank] = { type = 0, node_data = nd(0, 0),
		children = { "a7_rank_" .. rank .. "_stamp" } }
end

-- The gem under the buttons.
image("a7_button_gem_m1", "a7_gem", 0, 245)
image("a7_button_gem_m2", "a7_gem", 24, 240)

local button = winButton
local function menu(name, items)
	GUI[name] = { type = 6, node_data = nd(0, 0) }
	for i, item in ipairs(items) do GUI[name][i] = item end
end
button("a7_ok", 0, 205, "Go on")
menu("a7_levelsummary_normal", { "a7_ok" })
button("a7_twist", 24, 195, "Spin!")
button("a7_puzzle_ok", 24, 195, "Go on")
menu("a7_levelsummary_puzzle", { "a7_twist", "a7_puzzle_ok" })
FX.a7_puzzle_but_app = { stopflags = 1, lifetime = 300, color_a = ramp(300, 0, 255) }
FX.a7_puzzle_but_dis = { stopflags = 1, lifetime = 300, color_a = ramp(300, 255, 0) }

-- The slot machine: three reel frames behind the symbols, a start cover on
-- each reel's pay line, and the reel window's cover over the symbols.
for i, x in ipairs({ -132, 24, 180 }) do
	NODES["a7_puzzle_slot_mat_" .. i] = { type = 1, image = "a7_reel", node_data = nd(x, -113) }
end
image("a7_puzzle_icon_start", "a7_symbol_start")
image("a7_puzzle_slots_cover", "a7_slots_cover", 24, -113)
image("a7_puzzle_icon_no", "a7_symbol_no")
image("a7_puzzle_icon_man1", "a7_symbol_man1")
image("a7_puzzle_icon_man2", "a7_symbol_man2")
image("a7_puzzle_icon_gold1", "a7_symbol_gold1")
image("a7_puzzle_icon_gold2", "a7_symbol_gold2")
image("a7_puzzle_icon_gold3", "a7_symbol_gold3")
text("nt_a7_puzzle_text_1", "Spin the reels for your prize!", 1, nil, "plain20")
NODES.nt_a7_puzzle_text_1.node_data = nd(24, 140, 1, 1, { 255, 255, 240, 200 })
text("nt_a7_puzzle_text_2", "The prizes are yours!", 1, nil, "plain20")
NODES.nt_a7_puzzle_text_2.node_data = nd(24, 140, 1, 1, { 255, 255, 220, 120 })

-- A caught symbol swells on the pay line; the payment waits for it.
FX.a7_slot_stop = { stopflags = 1, lifetime = 400,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.25, 1.25, 400, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.25, 1.25, 400, 1, 1 } } }
-- The prize's text rises out of the symbol, up out of the reel window onto
-- the middle of the bar above it, 175 px up, where it stands clear of the
-- symbols, and fades; the payment bursts. It grows a little on its way; at
-- its largest every prize a level pays stays narrower than the 156 px from
-- one reel to the next ("+6 settlers" 136 px), so neighbouring prizes never
-- meet. It slows to a stop in half a second: a frame's step goes
-- by the speed at its end, so the rise falls short of the speed's 185 px by
-- half a frame's worth, 3 px at 144 frames a second and 18 px at 20, and
-- lands on the bar's middle give or take 10 px at any of them.
text("nt_a7_puzzle_prize", "", 1, { 255, 255, 230, 120 }, "title40")
FX.a7_puzzle_prize_text = tinted({ stopflags = 1, lifetime = 1600,
	motion = { type = 2, data = { type = 1, param = 0, data = { 0, 270, 270 } } },
	velocity = { type = 1, param = 0, data = { 0, 740, 740, 500, 0, 0 } },
	hscale = ramp(1600, 0.45, 0.5), vscale = ramp(1600, 0.45, 0.5),
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 1100, 255, 255, 1600, 0, 0 } } },
	{ 255, 230, 120 })
image("a7_puzzle_effect_gold", "a7_sparkle", 0, 0, "a7_sparkle_big", true)
image("a7_puzzle_effect_man", "a7_sparkle", 0, 0, "a7_sparkle_big", true)
FX.a7_puzzle_effect_empty = { stopflags = 1, lifetime = 400, color_a = ramp(400, 160, 0) }
image("a7_puzzle_effect_empty", "a7_symbol_no", 0, 0, "a7_puzzle_effect_empty", true)

SOUNDS["ls_app"] = { "gen\\sound\\select.wav", 0, false, 80 }
SOUNDS["ls_result_app_1"] = { "gen\\sound\\select_3.wav", 0, false, 70 }
SOUNDS["ls_result_app_2"] = { "gen\\sound\\select_8.wav", 0, false, 80 }
SOUNDS["ls_result_app_tip"] = { "gen\\sound\\hint.wav", 0, false, 70 }
SOUNDS["ls_puzzle_start"] = { "gen\\sound\\chain_bonus.wav", 0, false, 80 }
SOUNDS["ls_puzzle_spin"] = { "gen\\sound\\click.wav", 0, false, 40 }
SOUNDS["ls_puzzle_win"] = { "gen\\sound\\select_5.wav", 0, false, 80 }
SOUNDS["ls_puzzle_lose"] = { "gen\\sound\\black_shell.wav", 0, false, 70 }
