-- The question windows of the front end: the confirmation (window 11) in
-- its dialog kinds, the abort question over the in-game menu (14), the
-- continue question (15), the difficulty (20), the failed save (48) and the
-- question before leaving unsaved (49); the quit confirmation (22) shows the
-- exit question's nodes. Each plate is the windows' wooden board
-- (texture group 0, always loaded), its question in plain20.
-- Run by zest.lua after level_windows_cards.lua (the board, the shadow, the
-- captioned window button `winButton`).

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or 1,
		color = color or { 255, 255, 255, 255 } }
end

-- Small dialogs swing in and out; normal ones grow in (level_windows_cards).
FX.win_app_angle = { stopflags = 1, lifetime = 250,
	angle = { type = 1, param = 0, data = { 0, -12, -12, 250, 0, 0 } },
	hscale = { type = 1, param = 0, data = { 0, 0.7, 0.7, 250, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 0.7, 0.7, 250, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } } }
FX.win_dis_angle = { stopflags = 1, lifetime = 250,
	angle = { type = 1, param = 0, data = { 0, 0, 0, 250, 12, 12 } },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.7, 0.7 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.7, 0.7 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } } }
-- A plain fade away, and window 41's own close.
FX.windows_disappear_normal = { stopflags = 1, lifetime = 250,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } } }
FX.a41_win_dis = FX.win_dis_scale
SOUNDS["win_small_app"] = { "gen\\sound\\select.wav", 0, false, 60 }
SOUNDS["win_small_dis"] = { "gen\\sound\\click.wav", 0, false, 60 }

local textColor = { 255, 90, 50, 20 }
-- One line of the question (or more, split at "\n") in plain20.
local function question(name, y, str)
	NODES[name] = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = str,
		node_data = nd(0, y, 1, 1, textColor) }
	return name
end

-- A dialog: the board (440 x 320) stretched to w x h pixels, the question
-- lines from the top and, when given, more children; the appear effect by
-- its form. Its buttons go in a row near its bottom edge (`buttonsY`).
local function dialog(name, small, w, h, lines, more)
	local plate = name .. "_plate"
	NODES[plate] = { type = 1, image = "a36_panel", node_data = nd(0, 0, w / 440, h / 320) }
	local children = { plate }
	local y = -h / 2 + 50
	for i, line in ipairs(lines) do
		children[#children + 1] = question(name .. "_line_" .. i, y + 30 * (i - 1), line)
	end
	for _, child in ipairs(more or {}) do children[#children + 1] = child end
	NODES[name] = { type = 0, fx = small and "win_app_angle" or "win_app_scale",
		node_data = nd(512, 384), children = children }
end

-- A menu of captioned buttons in a row, y below the window's middle.
local function menu(name, y, buttons)
	GUI[name] = { type = 6, node_data = nd(0, 0) }
	local x0 = -115 * (#buttons - 1)
	for i, b in ipairs(buttons) do
		if not GUI[b[1]] then winButton(b[1], x0 + 230 * (i - 1), y, b[2]) end
		GUI[name][i] = b[1]
	end
end

-------------------------------------------------------------------------------
-- Window 11: the confirmation. Kinds 0 and 4 are the small dialogs.

dialog("a11_win_restart", true, 520, 200,
	{ "The new colour depth takes effect", "the next time the game starts." })
menu("a11_restart", 55, { { "a11_restart_ok", "Ok" } })

-- The reason the wallpaper could not be set, chosen by the opener.
NODES.nt_a11_wallpaper_unavailable_0 = { type = 4, font = "plain20", h_al = 1, v_al = 1,
	text = "The picture could not be converted.", node_data = nd(0, 0, 1, 1, textColor) }
NODES.nt_a11_wallpaper_unavailable_1 = { type = 4, font = "plain20", h_al = 1, v_al = 1,
	text = "This system keeps its own wallpaper.", node_data = nd(0, 0, 1, 1, textColor) }
-- The desktop keeps its own wallpaper but the picture was written: where it
-- is follows on its own line (the game sets that text).
NODES.nt_a11_wallpaper_unavailable_2 = { type = 4, font = "plain20", h_al = 1, v_al = 1,
	text = "This desktop keeps its own wallpaper.\nThe picture was saved as",
	node_data = nd(0, -20, 1, 1, textColor) }
NODES.nt_a11_wallpaper_kept_as = { type = 4, font = "plain20", h_al = 1, v_al = 1,
	text = "", node_data = nd(0, 15, 1, 1, textColor) }
dialog("a11_win_wallpaper_unavailable", false, 560, 210,
	{ "The wallpaper can't be set." })
menu("a11_wallpaper_unavailable", 55, { { "a11_ok", "Ok" } })

dialog("a11_win_wallpaper_confirm", false, 560, 210,
	{ "Set this picture as", "your desktop wallpaper?" })
menu("a11_wallpaper_confirm", 55, { { "a11_yes", "Yes" }, { "a11_no", "No" } })

dialog("a11_win_wallpaper_set", false, 560, 210, { "Your wallpaper has been set." })
menu("a11_wallpaper_set", 55, { { "a11_ok", "Ok" } })

dialog("a11_win_continue_newgame", true, 560, 210,
	{ "Start a new game?", "The campaign you are playing will be lost." })
menu("a11_continue_newgame", 55,
	{ { "a11_newgame_yes", "New game" }, { "a11_newgame_no", "Keep playing" } })

dialog("a11_win_castle_max", false, 560, 210,
	{ "Your castle has reached", "its highest level." })
menu("a11_castle_max", 55, { { "a11_castlemax_ok", "Ok" } })

-------------------------------------------------------------------------------
-- Window 14: leave the level? Small, over the in-game menu.

dialog("a14_win", true, 560, 210,
	{ "Leave this level?", "Its score and gold will be lost." })
menu("a14_abort", 55, { { "a14_yes", "Leave" }, { "a14_no", "Stay" } })

-------------------------------------------------------------------------------
-- Window 15: continue the campaign, or, once it is won, a new lap.

dialog("a15_win", false, 580, 210,
	{ "Welcome back!", "Go on with your campaign?" })
menu("a15_continue", 55, { { "a15_new", "New game" }, { "a15_con", "Continue" } })

dialog("a15_win_newlap", false, 580, 210,
	{ "You have won the campaign!", "Start it again from the beginning?" })
menu("a15_newlap", 55, { { "a15_yes", "New lap" }, { "a15_no", "Not now" } })

-------------------------------------------------------------------------------
-- Window 20: the difficulty of a new game.

dialog("a20_win", false, 760, 190, { "Choose the difficulty of your game." })
menu("a20_dif", 55, { { "a20_dif_1", "Relaxed" }, { "a20_dif_2", "Normal" },
	{ "a20_dif_3", "Hard" } })

-------------------------------------------------------------------------------
-- Window 48: the player's files could not be written. Told once, over
-- whatever screen is up; the game fills in the folder's line.

NODES.nt_a48_folder = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = "",
	node_data = nd(0, -40, 1, 1, textColor) }
dialog("a48_win", false, 640, 300,
	{ "Your progress cannot be saved right now.", "The game cannot write to its folder" },
	{ question("a48_win_line_3", -5, "Make room on the disk or let the folder be written:"),
	  question("a48_win_line_4", 25, "the game tries again at its next save.") })
menu("a48_save_failed", 100, { { "a48_ok", "Ok" } })

-------------------------------------------------------------------------------
-- Window 49: the player leaves while the files cannot be written. Over
-- whatever screen is up; the game fills in the title and the lines of what
-- would be lost (texts.a49_leave_unsaved, by what waits to be written), the
-- folder's line, and the last line once a try again has failed, which it
-- flashes in with a sound at each failed try.

local function filled(name, y)
	NODES[name] = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = "",
		node_data = nd(0, y, 1, 1, textColor) }
end
filled("nt_a49_title", -135)
filled("nt_a49_folder", -70)
filled("nt_a49_unsaved", 0)
filled("nt_a49_still_failing", 72)
-- An effect's colour stands for the node's own: the line keeps the text's.
local function steady(v)
	return { type = 1, param = 0, data = { 0, v, v, 400, v, v } }
end
FX.a49_still_failing_app = { stopflags = 1, lifetime = 400,
	hscale = { type = 1, param = 0, data = { 0, 1.3, 1.3, 400, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1.3, 1.3, 400, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
	color_r = steady(textColor[2]), color_g = steady(textColor[3]), color_b = steady(textColor[4]) }
SOUNDS["a49_still_failing"] = { "gen\\sound\\black_shell.wav", 0, false, 60 }
dialog("a49_win", false, 700, 370, {}, {
	question("a49_win_cannot_write", -105, "The game cannot write to its folder") })
menu("a49_leave_unsaved", 125, { { "a49_retry", "Try again" }, { "a49_leave", "Leave anyway" } })
