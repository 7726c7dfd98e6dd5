-- The windows of the city's return after a level: the map result (window
-- 33, texture group 33), the new people (39), the festival (38, group 34),
-- the message window with a content node per build message and the level's
-- own messages (40), and the new town status with its emblems, flowers and
-- fireworks (45); their effects and sounds.
-- Run by zest.lua after city_map_nodes.lua (the map's pictures), castle.lua
-- and level_windows_cards.lua (the board "a36_panel", the shadow and the
-- captioned window button `winButton`).

local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1,
		color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file, group)
	TEXTURES[name] = { file = "gen\\" .. file .. ".png", id = group }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end
local function image(name, img, x, y, s, color, fx)
	NODES[name] = { type = 1, image = img, fx = fx, node_data = nd(x, y, s, s, color) }
	return NODES[name]
end
local function text(name, x, y, str, s, color, font)
	NODES[name] = { type = 4, font = font or "plain20", h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s or 1, s or 1, color or { 255, 90, 50, 20 }) }
end
local function curve(ms, from, to)
	return { type = 1, param = 0, data = { 0, from, from, ms, to, to } }
end
local function fade(name, ms, from, to)
	FX[name] = { stopflags = 1, lifetime = ms, color_a = curve(ms, from, to) }
end
local function group(name, x, y, children, fx)
	NODES[name] = { type = 0, fx = fx, node_data = nd(x, y), children = children }
end

NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }
NODES.notext = NODES.notext or { type = 4, font = "plain20", text = "", node_data = nd(0, 0) }
local ink = { 255, 90, 50, 20 }
local dark = { 255, 60, 40, 20 }

-------------------------------------------------------------------------------
-- Window 33: the city's profits, block by block, over the city.

local resources = { "food", "defence", "culture" }
local resourceNames = { food = "Food", defence = "Defence", culture = "Culture" }
for _, r in ipairs(resources) do picture("a33_icon_" .. r, "city_map\\res_" .. r .. "_big", 33) end
for i = 1, 5 do picture("a33_stars_" .. i, "city_map\\stars_" .. i, 33) end
picture("a33_spark", "treasures\\spark", 33)

NODES.a33_back_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 720 / 440, 580 / 320) }
group("a33_back", 512, 384, { "a33_back_plate" }, "a33_back_app")
fade("a33_back_app", 250, 0, 255)
-- Each effect sets the whole look of its node: the coloured texts and
-- pictures run theirs on holders.
text("a33_title_text", 0, 0, "The city's profits", 0.9, ink, "title40")
group("a33_title_main", 512, 195, { "a33_title_text" })
NODES.a33_button_main_plate = { type = 1, image = "win_button", node_data = nd(0, 0) }
text("a33_button_main_caption", 0, 0, "Click to go on", 0.8, { 255, 255, 250, 235 })
group("a33_button_main", 512, 575, { "a33_button_main_plate", "a33_button_main_caption" })
-- The ok sign carries the window's button, hidden: any click goes on.
winButton("a33_ok", 0, 0, "Ok")

-- One block per resource and status level: the icon, the stars of its
-- level and its name; the profit's text stands right of it.
local blockY = { food = 280, defence = 370, culture = 460 }
for _, r in ipairs(resources) do
	for level = 1, 5 do
		local name = "a33_" .. r .. "_main_" .. level
		image(name .. "_icon", "a33_icon_" .. r, -210, 0, 0.8)
		image(name .. "_stars", "a33_stars_" .. level, -40, 10, 0.9)
		text(name .. "_label", -40, -22, resourceNames[r], 0.8, dark)
		group(name, 512, blockY[r], { name .. "_icon", name .. "_stars", name .. "_label" })
	end
	text("nt_a33_" .. r .. "_gold_inc", 180, 0, "", 1.3, { 255, 40, 120, 30 }, "title40")
	text("nt_a33_" .. r .. "_gold_dec", 180, 0, "", 1.3, { 255, 190, 30, 20 }, "title40")
	-- The stages: each block drops in and fades out again.
	FX["a33_" .. r .. "_app"] = { stopflags = 1, lifetime = 300,
		color_a = curve(300, 0, 255), hscale = curve(300, 1.3, 1), vscale = curve(300, 1.3, 1) }
	fade("a33_" .. r .. "_dis", 300, 255, 0)
	-- The sparkle played over a block as it comes.
	image("a33_" .. r .. "_app", "a33_spark", 512 + 180, blockY[r], 1.5, nil,
		"a33_block_sparkle").die_with_fx_stop = true
end
FX.a33_block_sparkle = { stopflags = 1, lifetime = 600, color_a = curve(600, 255, 0),
	hscale = curve(600, 0.5, 3), vscale = curve(600, 0.5, 3) }
-- A deep red back behind a loss, as wide as the widest loss ("-888") and
-- centred on it: the loss's beat (a33_gold_minus_text) draws the figure in
-- white, which reads on it.
NODES.a33_gold_minus_back = { type = 1, image = "map_white",
	node_data = nd(180 - 76, -28, 152 / 8, 56 / 8, { 235, 150, 28, 18 }) }
FX.a33_gold_minus_text = { stopflags = 2, lifetime = 800,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 140, 140, 800, 255, 255 } } }
FX.a33_title_app = { stopflags = 1, lifetime = 300, color_a = curve(300, 0, 255) }
fade("a33_title_dis", 300, 255, 0)
FX.a33_ok_app = { stopflags = 1, lifetime = 300, color_a = curve(300, 0, 255) }
fade("a33_ok_dis", 300, 255, 0)

-------------------------------------------------------------------------------
-- Window 39: the new people.

picture("a39_people", "castle\\people_1", 39)
NODES.a39_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 520 / 440, 360 / 320) }
text("a39_win_title", 0, -135, "New people!", 0.8, ink, "title40")
group("a39_win", 512, 384, { "a39_win_plate", "a39_win_title" }, "win_app_scale")
image("a39_newman_icon", "a39_people", -120, 0, 0.6)
image("a39_res_icon_man_med2", "a3_up_iconman", 60, -60, 1.2)
text("nt_a39_num_man", 150, -60, "", 1, { 255, 40, 110, 30 })
text("nt_a39_text_man", 90, -10, "came to live in your city.", 0.8, dark)
text("nt_a39_text_resources", 0, 60, "They need food, defence and culture.", 0.8, dark)
text("nt_a39_text_continue", 0, 130, "Click to go on", 0.75, { 255, 120, 90, 60 })
winButton("a39_ok", 0, 130, "Ok")

-------------------------------------------------------------------------------
-- Window 38: the festival.

picture("a38_burst", "treasures\\burst", 38)
NODES.a38_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 560 / 440, 360 / 320) }
text("a38_win_title", 0, -130, "A festival!", 0.9, ink, "title40")
text("a38_win_line_1", 0, -50, "Your city has people enough", 1, dark)
text("a38_win_line_2", 0, -20, "for its castle to grow.", 1, dark)
text("a38_win_line_3", 0, 30, "The people celebrate in the streets.", 0.8, dark)
image("a38_win_burst_1", "a38_burst", -220, -130, 0.6, { 255, 255, 200, 90 })
image("a38_win_burst_2", "a38_burst", 220, -130, 0.6, { 255, 140, 220, 255 })
group("a38_win", 512, 384, { "a38_win_plate", "a38_win_burst_1", "a38_win_burst_2",
	"a38_win_title", "a38_win_line_1", "a38_win_line_2", "a38_win_line_3" }, "win_app_scale")
winButton("a38_ok", 0, 120, "To the castle")
SOUNDS["festival_app"] = SOUNDS["festival_app"] or { "gen\\sound\\castle_bell.wav", 0, false, 80 }

-------------------------------------------------------------------------------
-- Window 40: the message, flying out of its house or building.

FX.a40_win_app = { stopflags = 2, motion = { type = 1 }, pos = { 0, 0, 512, 384 },
	velocity = { type = 1, param = 0, data = { 0, 900, 900 } },
	hscale = { type = 1, param = 1, data = { 0, 0.2, 0.2, 100, 1, 1 } },
	vscale = { type = 1, param = 1, data = { 0, 0.2, 0.2, 100, 1, 1 } },
	color_a = { type = 1, param = 1, data = { 0, 120, 120, 60, 255, 255, 100, 255, 255 } } }
FX.a40_win_dis = { stopflags = 1, lifetime = 250,
	hscale = curve(250, 1, 0.3), vscale = curve(250, 1, 0.3), color_a = curve(250, 255, 0) }
NODES.a40_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 500 / 440, 340 / 320) }
group("a40_win", 512, 384, { "a40_win_plate" })
-- A soft dark glow under the place the message comes from, fading out to
-- its rim (the warm glow of the scenes, tinted black).
picture("a40_shadow_glow", "back\\glow", 40)
NODES.a40_shadow_glow = { type = 1, image = "a40_shadow_glow",
	node_data = nd(0, 0, 2.8, 1.9, { 190, 0, 0, 0 }) }
group("a40_shadow_center", 0, 0, { "a40_shadow_glow" }, "windows_shadow_appear")
winButton("a40_play", 0, 115, "Play")
winButton("a40_ok", 0, 115, "Ok")

-- The build messages: the building's picture and the medallion level it
-- brings. One for every building a chapter opens.
local buildingOrder = {
	"mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1", "garden_2",
	"wall_1", "wall_2", "academy_1", "academy_2", "forge_1", "forge_2", "stable_1", "stable_2",
	"theatre_1", "theatre_2", "stadium_1", "stadium_2", "aqueduct_1", "aqueduct_2",
	"area_1", "area_2", "zeus_1", "nika_1", "oracle_1", "lighthouse_1",
}
for _, b in ipairs(buildingOrder) do
	local name = "a40_data_med_" .. b
	NODES[name .. "_pic"] = { type = 1, image = "m_pic_" .. b, node_data = nd(-138, 70, 1.5) }
	text(name .. "_title", 0, -120, "The builders are done!", 0.75, ink, "title40")
	text(name .. "_line_1", 60, -50, "The people thank you", 0.85, dark)
	text(name .. "_line_2", 60, -20, "for the new building.", 0.85, dark)
	text(name .. "_line_3", 60, 20, "Their gift: a medallion", 0.85, { 255, 150, 90, 20 })
	text(name .. "_line_4", 60, 50, "level to play next.", 0.85, { 255, 150, 90, 20 })
	group(name, 0, 0, { name .. "_pic", name .. "_title", name .. "_line_1", name .. "_line_2",
		name .. "_line_3", name .. "_line_4" })
end
-- The levels' own messages: a neighbour's letter from house 1 after the
-- first level, a merchant in town after the second.
text("a40_data_neighbour_title", 0, -120, "Your neighbour writes", 0.75, ink, "title40")
text("a40_data_neighbour_line_1", 0, -40, "\"Welcome to Tavolia, friend!", 0.85, dark)
text("a40_data_neighbour_line_2", 0, -10, "My family is glad to live here.", 0.85, dark)
text("a40_data_neighbour_line_3", 0, 20, "Make our town great.\"", 0.85, dark)
group("a40_data_neighbour", 0, 0, { "a40_data_neighbour_title", "a40_data_neighbour_line_1",
	"a40_data_neighbour_line_2", "a40_data_neighbour_line_3" })
text("a40_data_merchant_title", 0, -120, "A merchant in town", 0.75, ink, "title40")
text("a40_data_merchant_line_1", 0, -40, "\"Trade is good in Tavolia!", 0.85, dark)
text("a40_data_merchant_line_2", 0, -10, "Build more, and the people will come.\"", 0.85, dark)
group("a40_data_merchant", 0, 0, { "a40_data_merchant_title", "a40_data_merchant_line_1",
	"a40_data_merchant_line_2" })

-------------------------------------------------------------------------------
-- Window 45: the new town status.

for s = 1, 8 do
	picture("a45_status_" .. s, "city_map\\status_" .. s, 45)
	image("a45_status_logo_" .. s, "a45_status_" .. s, 0, -60, 1.6)
end
picture("a45_burst", "treasures\\burst", 45)
picture("a45_spark", "treasures\\spark", 45)
NODES.a45_win_plate = { type = 1, image = "a36_panel", node_data = nd(0, 0, 600 / 440, 520 / 320) }
group("a45_win_normal", 512, 384, { "a45_win_plate" })
text("a45_win_logo_text", 0, 0, "A new town status!", 0.9, ink, "title40")
group("a45_win_logo", 0, -200, { "a45_win_logo_text" })
text("a45_nt_status", 0, 10, "", 1.1, { 255, 150, 60, 10 }, "title40")
for k = 1, 8 do
	text("a45_nt_build_" .. k, 0, 45 + 22 * k, "", 0.75, dark)
end
-- Two rules across the board, 520 px long and 4 px thick (the white picture
-- is 8 x 8 with its hot spot at the top left): under the title and between
-- the status and the new buildings.
NODES.a45_border_1 = { type = 1, image = "map_white", node_data = nd(-260, -172, 520 / 8, 0.5, { 255, 180, 130, 60 }) }
NODES.a45_border_2 = { type = 1, image = "map_white", node_data = nd(-260, 36, 520 / 8, 0.5, { 255, 180, 130, 60 }) }
winButton("a45_ok", 0, 225, "Ok")
-- The flowers: a ring of little blossoms around the emblem, one by one.
local petals = { { 255, 255, 150, 190 }, { 255, 255, 230, 120 }, { 255, 200, 160, 255 } }
for i = 1, 14 do
	local a = (i - 1) / 14 * 2 * math.pi
	image("a45_flower_" .. i .. "_pic", "a45_spark", 0, 0, 0.9, petals[(i - 1) % 3 + 1])
	group("a45_flower_" .. i, math.cos(a) * 250, -60 + math.sin(a) * 110,
		{ "a45_flower_" .. i .. "_pic" }, "a45_flower_app")
end
FX.a45_flower_app = { stopflags = 1, lifetime = 300, hscale = curve(300, 0.1, 1),
	vscale = curve(300, 0.1, 1), color_a = curve(300, 0, 255) }
-- A firework anywhere on the screen: a burst that grows and fades.
local fwColours = { { 255, 255, 200, 90 }, { 255, 140, 220, 255 }, { 255, 255, 110, 160 } }
image("a45_fw_burst", "a45_burst", 0, 0, 1, fwColours[2])
group("a45_fw", 0, 0, { "a45_fw_burst" })
NODES.a45_fw.die_with_fx_stop = true
FX.a45_fw = { stopflags = 1, lifetime = 1200, color_a = curve(1200, 255, 0),
	hscale = curve(1200, 0.2, 1.8), vscale = curve(1200, 0.2, 1.8) }
-- The glow over the map's status emblems once the window has gone.
image("a3_status_build", "a45_spark", 512 - 84, 46, 2, { 255, 255, 230, 150 }).die_with_fx_stop = true
FX.a3_status_build = { stopflags = 1, lifetime = 900, color_a = curve(900, 255, 0),
	hscale = curve(900, 1, 5), vscale = curve(900, 1, 5) }
