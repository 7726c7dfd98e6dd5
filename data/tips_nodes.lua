-- The tip window (window 8): the mentor, the window plate and its ok
-- button, the eight arrows, the tips' contents, their effects and the
-- "tip" sound. The pictures are drawn by the content tool into gen\tips\
-- (texture group 8, freed when a tip closes). Run by zest.lua after the
-- level windows' nodes.

local function nd(x, y, scale, color)
	return { x = x, y = y, hscale = scale or 1, vscale = scale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file, hotX, hotY)
	TEXTURES[name] = { file = "gen\\tips\\" .. file .. ".png", id = 8 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = { hotX, hotY },
		hot_stop_relative = true, blend_mode = 2 }
end
picture("a8_plate", "plate", 0.5, 0.5)
picture("a8_mentor", "mentor", 0.5, 0.5)

-- The window grows in and shrinks away about its middle, as the failed
-- window and the menu do.
FX.win_tip_app = FX.win_app_scale
FX.win_tip_dis = FX.win_dis_scale
-- The arrows fade in with a swell, and fade out with the window.
FX.a8_arrow_app = { stopflags = 1, lifetime = 400,
	hscale = { type = 1, param = 0, data = { 0, 1.4, 1.4, 250, 0.9, 0.9, 400, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1.4, 1.4, 250, 0.9, 0.9, 400, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } } }
FX.a8_arrow_dis = { stopflags = 1, lifetime = 250,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } } }

NODES.a8_plate = { type = 1, image = "a8_plate", node_data = nd(0, 0) }
NODES.a8_win_mentor = { type = 0, fx = "win_tip_app", node_data = nd(512, 384),
	children = { "a8_plate" } }
NODES.a8_mentor = { type = 1, image = "a8_mentor", node_data = nd(0, 0) }

-- The arrows, one 96 x 96 cell each of one sheet, the tip of each at the
-- middle of its cell: the node stands on the arrow's target.
TEXTURES.a8_arrows = { file = "gen\\tips\\arrows.png", id = 8 }
for i, name in ipairs({ "lu", "l", "ld", "ru", "r", "rd", "u", "d" }) do
	local id = "a8_arrow_" .. name
	IMAGES[id] = { name = id, tex = "a8_arrows", x = (i - 1) * 96, y = 0, w = 96, h = 96,
		hot_spot = { 48, 48 }, blend_mode = 2 }
	NODES[id] = { type = 1, image = id, node_data = nd(0, 0) }
end

-- The ok button, below the tip's words.
GUI.a8_ok = { type = 1, node_data = nd(60, 62), width = 200, height = 44,
	cover_sound = "select", up_sound = "click", name = "a8_ok",
	normal_visual = "win_button_normal", cover_visual = "win_button_cover",
	pressed_visual = "win_button_pressed",
	normal_text = "win_button_caption", cover_text = "win_button_caption",
	pressed_text = "win_button_caption", text = "Got it",
	fx_normal_cover = "win_button_swell", fx_txt_normal_cover = "win_button_swell",
	fx_cover_cover = "win_button_show", fx_txt_cover_cover = "win_button_swell",
	fx_normal_uncover = "win_button_settle", fx_txt_normal_uncover = "win_button_settle",
	fx_cover_uncover = "win_button_hide", fx_txt_cover_uncover = "win_button_settle" }

-- The tips' contents: lines of text right of the mentor.
local function lines(name, list)
	local children = {}
	for i, s in ipairs(list) do
		local line = name .. "_" .. i
		NODES[line] = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = s,
			node_data = nd(60, -62 + 28 * (i - 1), 1, { 255, 60, 40, 20 }) }
		children[i] = line
	end
	NODES[name] = { type = 0, node_data = nd(0, 0), children = children }
end
lines("a8_tip_chain", { "Drag across three or more", "chips of one colour to link", "them, then let go." })

-- The words of every tip the demo campaign reaches, and the general word of
-- the others.
local words = {
	g_gold_tiles = { "Chains over golden tiles", "wear them away, one layer", "a chain." },
	g_zeus_info = { "Zeus fights on your side!", "Link his colour to charge", "him: he swaps pairs of chips." },
	g_zeus_rank_1 = { "A hero's bar is full:", "click the hero to set", "off that power." },
	g_tiles_little1 = { "Only a few points are left", "to score: one more chain", "may win the level!" },
	g_tiles_little2 = { "One point is left to score:", "any chain wins the level!" },
	g_med_1 = { "A medallion level! Bring", "the medallion's part down", "to a hole or to the bottom." },
	g_coin = { "A coin! Link it into a", "chain to collect it for", "your city." },
	g_timer = { "Time is running short.", "Finish the level before", "the clock runs out." },
	g_gem_1 = { "Gems fall when the chips", "below them go. Bring them", "down to a hole or the bottom." },
	g_lightning = { "A lightning! Put it in a", "chain and it clears a whole", "line of the field." },
	g_bonuslevel = { "A puzzle level: every", "move counts. Plan your", "chains well." },
	g_bonuslevel_mech = { "Stuck? The menu can", "restart the puzzle." },
	g_2task = { "This level has more tasks:", "the first wins it, the", "others pay extra prizes." },
	g_lock = { "Chains through a locked", "chip wear its lock away." },
	g_tasks_reminder = { "The clock is running low.", "This task still waits", "for you!" },
	g_athena_rank1 = { "Athena's bar is full!", "Click her: she strikes", "chips with her arrows." },
	g_cyclop_rank1 = { "The Cyclops' bar is full!", "Click him: he cracks", "monoliths and locks." },
	g_puzzle_info = { "Puzzle levels have no", "clock: the turns count", "down with every chain." },
	g_puzzle_turns = { "Out of turns? A puzzle", "can always be played", "again or skipped." },
	g_view = { "The View button hides the", "field for a look at the", "scene behind it." },
	g_stone = { "Stones fall like chips but", "never link: bombs and", "lightnings break them." },
	g_bonus_time = { "An hourglass! Put it in a", "chain and it adds five", "seconds to the clock." },
	g_bonus_bomb = { "A bomb waits on the field:", "put it in a chain to blow", "up the chips around it." },
	g_trigger_reminder = { "Some fields hide triggers:", "clear the chip on one and", "it wakes or changes cells." },
	g_prometheus_info = { "Prometheus is free again!", "Charged, click him: he", "burns the chips you aim at." },
	-- A chapter's first level brings the word on the hero whose medallion
	-- the chapter before won, who stands in the level's third slot
	-- (prometheus, chapter 0's, in the second); the word on a hero's full
	-- bar comes in a level where the hero stands in that slot. Each says
	-- what the power does in the words of the hero's popup and help page.
	g_prometheus_rank1 = { "Prometheus' bar is full!", "Click him, then aim: he", "burns the chips you aim at." },
	g_athena_info = { "Athena's medallion is won:", "she stands by the field", "and strikes chips." },
	g_poseidon_info = { "Poseidon's medallion is", "won: he stands by the", "field and breaks stones." },
	g_poseidon_rank1 = { "Poseidon's bar is full!", "Click him: he breaks", "stones." },
	g_cyclop_info = { "The Cyclops' medallion is", "won: by the field, he", "cracks monoliths and locks." },
	g_heracles_info = { "Heracles' medallion is won:", "by the field, he knocks", "out chips of one colour." },
	g_heracles_rank1 = { "Heracles' bar is full! Click", "him, then a chip: he knocks", "out chips of one colour." },
	g_odysseus_info = { "Odysseus' medallion is won:", "by the field, he adds", "time to the clock." },
	g_odysseus_rank1 = { "Odysseus' bar is full!", "Click him: he adds time", "to the clock." },
	g_aphrodite_info = { "Aphrodite's medallion is", "won: by the field, she", "rains coins on chips." },
	g_aphrodite_rank1 = { "Aphrodite's bar is full!", "Click her: she rains", "coins on chips." },
	m_res_info_1 = { "Your city needs food,", "defence and culture.", "Watch its balances below." },
	m_food_little = { "More people will want more", "food. Build something that", "feeds them." },
	m_go_build_1 = { "Press Build to see what", "you can build with the", "gold you have earned." },
	m_build_mill = { "Click the mill's sign to", "build it: the mill feeds", "your people." },
	m_mill_msg = { "Someone has word for you!", "Click the bubble over the", "building to read it." },
	m_med_part = { "Each chapter ends in a", "medallion level. Win it to", "open a hero on the wall." },
	m_build_reminder = { "Gold to spare? Press Build", "to see what your city", "can have next." },
	m_med_complete = { "The medallion is whole:", "the chapter's way is", "open." },
	-- The word on the museum comes right after this one: the townsman's
	-- click waits for it.
	m_click_man = { "Once I am done, click a", "townsman to hear what he", "thinks of your city." },
	m_click_museum = { "The museum keeps your", "trophies. Click it to", "visit the hall." },
	-- Comes after the third level, whatever the city's defence and whether
	-- the town wall is on sale yet: what the shop offers for it, and when.
	m_defence_little = { "Keep your city safe: once", "it is a village, the shop", "offers a town wall." },
	m_status = { "New buildings bring new", "people: once enough live", "here, your town grows!" },
	w_prometheus_1 = { "Prometheus has opened his", "medallion. Play his game", "to win his picture." },
	-- Athena's puzzle is the first a player meets: her word teaches the
	-- swap, and the word at the start of Poseidon's, the second, tells of
	-- the help that charges beside it.
	w_athena = { "Athena's medallion is open!", "In her puzzle, click two", "pieces to swap them." },
	w_poseidon = { "Poseidon's medallion is", "open. Play his puzzle!" },
	w_cyclop = { "The Cyclops' medallion is", "open. Try his game!" },
	w_heracles = { "Heracles' medallion is", "open. Try his game!" },
	w_odysseus = { "Odysseus' medallion is", "open. Try his game!" },
	w_aphrodite = { "Aphrodite's medallion is", "open. Try her game!" },
	w_player = { "Your own slot is open!", "A game of yours waits." },
	w_puzzle_1 = { "Stuck? Once the bar on the", "right is full, Solve it puts", "every piece in its place." },
	w_wallpaper_open = { "Well done! The picture is", "yours to keep on the wall." },
	w_ispy_common = { "Find the parts hidden in", "the scene and build the", "objects they make." },
	w_ispy_part_1 = { "Click a part you see in", "the scene to pick it up." },
	w_ispy_part_2 = { "Each part flies to its", "object's slot below." },
	w_ispy_object = { "The object is whole:", "take it from its slot." },
	w_ispy_use = { "Drop the object where it", "belongs in the scene." },
	w_ispy_newpart = { "New parts have come free.", "Find them too!" },
	w_ispy_go = { "Now you know the game.", "Open all four hidden", "places!" },
	w_ispy_tip = { "Stuck? The hint shows", "you the next part." },
}
for key, list in pairs(words) do lines("a8_tip_" .. key, list) end
lines("a8_tip_general", { "Keep going: every level", "brings the city closer to", "its old glory." })

SOUNDS["tip"] = { "gen\\sound\\tip.wav", 0, false, 80 }
