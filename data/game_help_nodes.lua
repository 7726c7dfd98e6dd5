-- The game help book (window 44, texture group 44): the book, its logo, the
-- three tab buttons with the marker over the open tab, ok, next and
-- previous, the page counter and every page, a picture and its words. Run
-- by zest.lua after level_windows_cards.lua, whose windows' effects,
-- shadow and button it shares.

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or 1,
		color = color or { 255, 255, 255, 255 } }
end

local function picture(name, file, w, h)
	TEXTURES[name] = { file = "gen\\windows\\" .. file, id = 44 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
picture("a44_book", "help_book.png")
picture("a44_logo", "help_logo.png")
picture("a44_marker", "help_marker.png")

-- The book opens in the middle of the screen; its logo sits on its top rim.
NODES.a44_book_plate = { type = 1, image = "a44_book", node_data = nd(0, 0) }
NODES.a44_win_normal = { type = 0, node_data = nd(512, 384), children = { "a44_book_plate" } }
NODES.a44_logo_picture = { type = 1, image = "a44_logo", node_data = nd(0, 0) }
NODES.a44_win_logo = { type = 0, node_data = nd(0, -282), children = { "a44_logo_picture" } }

-- The marker frames the open tab's button and glows in when a tab opens.
NODES.a44_marker_picture = { type = 1, image = "a44_marker", node_data = nd(0, 0) }
NODES.a44_active = { type = 0, node_data = nd(0, 0), children = { "a44_marker_picture" } }
FX.a44_active_app = { stopflags = 1, lifetime = 250, pos = { 0, 0, 0, 0 },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } } }

winButton("a44_mode_1", -220, -212, "Modes")
winButton("a44_mode_2", 0, -212, "Elements")
winButton("a44_mode_3", 220, -212, "Heroes")
winButton("a44_prev", -240, 218, "Previous")
winButton("a44_ok", 0, 218, "Ok")
winButton("a44_next", 240, 218, "Next")

-- The page counter stands at the foot of the right page, as a book's page
-- number does, clear of the fold down the book's middle.
NODES.nt_a44_counter = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = "",
	node_data = nd(195, 160, 1, 1, { 255, 90, 50, 20 }) }

-- The pages' pictures: one 180 x 180 cell per page in a sheet of six
-- columns, in the order of the pages' ids.
TEXTURES.a44_pages = { file = "gen\\windows\\help_pages.png", id = 44 }
local pages = {
	{ "mode_normal", "Quest levels", "Link chains of three or more chips.",
		"Beat the clock: the faster you", "finish, the higher your rank." },
	{ "mode_med", "Medallion levels", "Clear the chips under the medallion",
		"piece so that it drops into its hole", "and is collected there." },
	{ "mode_bonus", "Bonus levels", "No rank, only the clock: collect",
		"as many coins as you can before", "the time runs out." },
	{ "mode_puzzle", "Puzzle levels", "Every move counts: clear the field",
		"with the chips you are given.", "Restart from the menu if stuck." },
	{ "el_coin", "Coins", "Link a coin into a chain to pick", "it up. Coins buy buildings",
		"for your city." },
	{ "el_bunch", "Coin bunches", "A bunch pays several coins at", "once when a chain takes it." },
	{ "el_lightning", "Lightnings", "A chain through a lightning clears", "a whole line of the field",
		"in its direction." },
	{ "el_bomb", "Bombs", "A bomb in a chain blows up the", "chips around it. Mega bombs",
		"reach farther." },
	{ "el_time", "Time", "Link the hourglass to win some", "extra seconds on the clock." },
	{ "el_tile", "Tiles", "Chains over a tiled cell wear", "its tile away, one layer", "per chain." },
	{ "el_gem", "Gems", "Gems fall when the chips below", "them go. Bring them down to", "a hole or the bottom." },
	{ "el_med", "Medallion pieces", "The piece falls as chips below it", "go: at a hole or the bottom", "it is collected." },
	{ "el_chest", "Chests", "A chain next to a chest opens", "it: score, gold, time or coins." },
	{ "el_trigger", "Triggers", "Clear the chip on a trigger to", "set it off: it wakes, destroys",
		"or changes cells of the field." },
	{ "el_phoenix", "Phoenix feathers", "Collect a feather for a phoenix:", "it buys the finest buildings." },
	{ "el_monolith", "Monoliths", "Chains next to a monolith crack", "it; the last crack frees",
		"what it holds." },
	{ "el_monolithgem", "Gem monoliths", "A monolith that hides a gem:", "break it to free the gem." },
	{ "el_megamonolith", "Great monoliths", "Hard stone that takes many", "chains beside it to break." },
	{ "el_lock", "Locks", "A locked chip cannot move. Link", "it into chains until the lock",
		"breaks." },
	{ "el_blackchip", "Black chips", "Black chips link with nothing:", "clear the chips around them." },
	{ "el_stone", "Stones", "Stones fall like chips but never", "link. Bombs and lightnings", "break them." },
	{ "el_door", "Doors and keys", "Bring a key down to a hole or", "the bottom: it opens its doors." },
	-- Each hero's power in the words of the hero's tips and popup.
	{ "hero_zeus", "Zeus", "Link his colour to charge", "him, then click him: he",
		"swaps pairs of chips." },
	{ "hero_prometheus", "Prometheus", "Charged, click him and aim:", "he burns the chips you aim at." },
	{ "hero_athena", "Athena", "Charged, she strikes chips", "with her arrows; a locked",
		"chip loses a lock hit." },
	{ "hero_poseidon", "Poseidon", "Charged, he breaks stones", "on the field." },
	{ "hero_cyclop", "Cyclops", "Charged, he cracks monoliths", "and locks, monoliths first." },
	{ "hero_heracles", "Heracles", "Charged, click him, then a", "chip: he knocks out chips of",
		"one colour around it." },
	{ "hero_odysseus", "Odysseus", "Link his colour to charge", "him, then click him: he",
		"adds time to the clock." },
	{ "hero_aphrodite", "Aphrodite", "Charged, she rains coins on", "chips of the field." },
}
-- The picture on the left page, the words on the right one, clear of the
-- fold down the book's middle.
local textX = 20
for i, p in ipairs(pages) do
	local key = p[1]
	local col, row = (i - 1) % 6, math.floor((i - 1) / 6)
	local pic = "a44_pic_" .. key
	IMAGES[pic] = { name = pic, tex = "a44_pages", x = col * 180, y = row * 180, w = 180, h = 180,
		hot_spot = { 90, 90 }, blend_mode = 2 }
	NODES[pic] = { type = 1, image = pic, node_data = nd(-200, 0) }
	local children = {}
	local title = "a44_title_" .. key
	NODES[title] = { type = 4, font = "title40", h_al = 0, v_al = 1, text = p[2],
		node_data = nd(textX, -80, 0.7, 0.7, { 255, 90, 50, 20 }) }
	children[1] = title
	for j = 3, #p do
		local line = "a44_text_" .. key .. "_" .. (j - 2)
		NODES[line] = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = p[j],
			node_data = nd(textX, -30 + 30 * (j - 3), 0.9, 0.9, { 255, 60, 40, 20 }) }
		children[#children + 1] = line
	end
	NODES["a44_text_" .. key] = { type = 0, node_data = nd(0, 0), children = children }
end
