-- The city's people: `different_man` names one table of this file per
-- person, in the order they are drawn within a row. A person is on the map
-- while each group of its `add_term` has a term that holds; its modes
-- ("mode_1", "mode_2", ... up to the first gap) are chosen by the weights of
-- `ver_modes` among those whose terms hold when it comes on the map, and its
-- "mode_0", when it has one, opens every visit. Terms: { "buildwork", name }
-- and { "build", name } for a building slot, { "house", n } for house n,
-- { "mantotal" | "manwork" | "manfree", count } for the economy's people.
-- Rectangles are { x1, y1, x2, y2 }; times { min, max } in ms. `face_node`
-- names a face of the person card ("_h" or "_u" added), `man_type` the kind
-- whose opinions the person voices.
-- At most half the people on the map show a mood icon at once, so that the
-- first few of a new city show theirs too.
simul_icons_max = 8
simul_per_icons_max = 50
-- Every person draws its mood-icon period once from this range; the name
-- label shows after this long under the mouse.
icon_time = { 6000, 14000 }
covertext_time = 600

local function fig(kind, what)
	return { "m_man_" .. kind .. "_" .. what .. "_l", "m_man_" .. kind .. "_" .. what .. "_r" }
end
local function goto_(kind, rect, fx)
	return { type = "step_goto", fx = fx or "m_man_goto", node = fig(kind, "walk"), dest_rect = rect }
end
local function move(kind, fx)
	return { type = "step_move", fx = fx, node = fig(kind, "walk") }
end
local function pause(min, max)
	return { type = "step_pause", pause = { min, max } }
end
local function stand(kind, what, min, max, dirx)
	return { type = "step_stayanim_time", node = fig(kind, what), ttime = { min, max }, dirx = dirx }
end

different_man = { "citizen", "farmer", "baker", "fisher", "weaver", "child", "guard", "scholar" }

-- A townsman who lives here from the start: he comes in from the west edge,
-- strolls between the houses and walks the bank.
citizen = {
	start_pos_rect = { -20, 300, -10, 360 },
	add_term = {},
	ver_modes = { 3, 2, 1 },
	face_node = "m_man_face_1", man_type = "other",
	mode_0 = { step_1 = goto_("citizen", { 150, 300, 260, 380 }, "m_man_goto_in") },
	mode_1 = { step_1 = goto_("citizen", { 120, 180, 700, 390 }), step_2 = pause(1500, 4000) },
	mode_2 = {
		step_1 = goto_("citizen", { 120, 400, 121, 401 }),
		step_2 = move("citizen", "m_man_path_bank_e"),
		step_3 = stand("citizen", "stand", 2000, 4000, 640),
		step_4 = move("citizen", "m_man_path_bank_w"),
	},
	mode_3 = { step_1 = stand("citizen", "stand", 2000, 5000, 480) },
}

-- The miller's farmhand, there while the mill (either level) works.
farmer = {
	start_pos_rect = { 440, 340, 520, 360 },
	add_term = { { { "buildwork", "mill_1" }, { "buildwork", "mill_2" } } },
	ver_modes = { 3, 1 },
	face_node = "m_man_face_6", man_type = "farmer",
	mode_1 = {
		step_1 = goto_("farmer", { 430, 340, 530, 365 }),
		step_2 = stand("farmer", "work", 3000, 6000, 480),
		step_3 = pause(500, 1500),
	},
	mode_2 = { step_1 = goto_("farmer", { 400, 340, 560, 380 }), step_2 = pause(1000, 3000) },
}

-- The baker lives in the first house: she goes in through its door, stays a
-- while and comes out again.
baker = {
	start_pos_rect = { 330, 345, 420, 365 },
	add_term = { { { "house", 1 } } },
	ver_modes = { 2, 1 },
	face_node = "m_man_face_2", man_type = "woman",
	mode_1 = {
		step_1 = goto_("baker", { 383, 336, 384, 337 }),
		step_2 = { type = "step_nodraw", pause = { 3000, 7000 } },
		step_3 = goto_("baker", { 330, 345, 440, 375 }),
		step_4 = pause(1000, 2500),
	},
	mode_2 = { step_1 = stand("baker", "work", 2000, 4000, 375), step_2 = pause(500, 1000) },
}

-- The fisherman stands out on the bank's edge, drawn a little nearer than
-- his feet so the bank's grass stays behind him; he is there while some
-- people have no work.
fisher = {
	start_pos_rect = { 200, 436, 260, 440 },
	add_term = { { { "manfree", 1 } } },
	ver_modes = { 4, 1 },
	custom_z = 12,
	face_node = "m_man_face_3", man_type = "fisher",
	mode_1 = { step_1 = stand("fisher", "work", 4000, 9000, 230), step_2 = pause(1000, 2000) },
	mode_2 = { step_1 = goto_("fisher", { 160, 434, 300, 440 }), step_2 = pause(800, 1600) },
}

-- A weaver by the third house, once the town has grown to 24 people; she
-- fades in by her door the first time.
weaver = {
	start_pos_rect = { 565, 400, 605, 410 },
	add_term = { { { "house", 3 } }, { { "mantotal", 24 } } },
	ver_modes = { 2, 2 },
	face_node = "m_man_face_4", man_type = "artist",
	mode_0 = { step_1 = { type = "step_stayfx_time", fx = "m_man_appear", node = fig("weaver", "stand"),
		ttime = { 2000, 2001 }, dirx = 700 } },
	mode_1 = { step_1 = goto_("weaver", { 530, 390, 660, 410 }), step_2 = pause(1500, 3000) },
	mode_2 = { step_1 = stand("weaver", "work", 3000, 6000, 585) },
}

-- A child running about once there are 22 people; when more than eight work
-- it also plays hide and seek.
child = {
	start_pos_rect = { 300, 360, 500, 390 },
	add_term = { { { "mantotal", 22 } } },
	ver_modes = { 3, 2, 2 },
	face_node = "m_man_face_1", man_type = "happy",
	mode_1 = { step_1 = goto_("child", { 250, 340, 650, 395 }, "m_man_run"), step_2 = pause(300, 1200) },
	mode_2 = { step_1 = stand("child", "stand", 1000, 2500, 512) },
	mode_3 = {
		term = { { "manwork", 8 } },
		step_1 = { type = "step_stayfx_time", fx = "m_man_hide", node = fig("child", "stand"),
			ttime = { 3000, 3001 }, dirx = 0 },
	},
}

-- The guard walks his rounds once the town has reached its next status
-- (40 people) on the north bank, and from 70 people on the south bank too.
guard = {
	start_pos_rect = { 60, 245, 70, 255 },
	add_term = { { { "mantotal", 40 } } },
	ver_modes = { 2, 1 },
	face_node = "m_man_face_6", man_type = "guard",
	mode_0 = { step_1 = goto_("guard", { 60, 250, 61, 251 }) },
	mode_1 = {
		step_1 = goto_("guard", { 60, 250, 61, 251 }),
		step_2 = move("guard", "m_man_path_guard_e"),
		step_3 = stand("guard", "stand", 1500, 3000, 1024),
		step_4 = move("guard", "m_man_path_guard_w"),
		step_5 = pause(1000, 2000),
	},
	mode_2 = {
		term = { { "mantotal", 70 } },
		step_1 = goto_("guard", { 300, 620, 301, 621 }),
		step_2 = move("guard", "m_man_path_south_e"),
		step_3 = move("guard", "m_man_path_south_w"),
	},
}

-- A scholar by the academy, from the chapter it is built in.
scholar = {
	start_pos_rect = { 200, 410, 300, 430 },
	add_term = { { { "build", "academy_1" }, { "build", "academy_2" } } },
	ver_modes = { 1, 1 },
	face_node = "m_man_face_5", man_type = "sage",
	mode_1 = { step_1 = goto_("scholar", { 190, 405, 320, 430 }), step_2 = pause(2000, 4000) },
	mode_2 = { step_1 = stand("scholar", "stand", 3000, 6000, 250) },
}
