-- The city map window (window 3, texture group 3): the panels around the
-- city with their buttons, texts, stars, warning marks and lights; the shop
-- set (the shop plate with Back, the purse, the building signs and the buy
-- popup); the hover popups' contents; the panels' effects and sounds.
-- Run by zest.lua after the fonts and the windows' buttons. The pictures
-- are drawn by the content tool into gen\city_map\; the places come from
-- shared\city_map_layout.lua, which the map's configuration and its hit
-- areas read too.

local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local layout = dofile(here .. "shared/city_map_layout.lua")
local buildingNames = {
	"mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1", "garden_2",
	"wall_1", "wall_2", "academy_1", "academy_2", "forge_1", "forge_2", "stable_1", "stable_2",
	"theatre_1", "theatre_2", "stadium_1", "stadium_2", "aqueduct_1", "aqueduct_2",
	"area_1", "area_2", "zeus_1", "nika_1", "oracle_1", "lighthouse_1",
}
local resources = { "food", "defence", "culture" }

local white = { 255, 255, 255, 255 }
-- Dark ink on the parchment plates, red for a warning, light on buttons.
local ink = { 255, 64, 40, 22 }
local warnInk = { 255, 196, 32, 24 }
local caption = { 255, 255, 248, 226 }

local function nd(x, y, s, color)
	return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or white }
end
-- A picture of gen\city_map\ (or of `folder`); `hot` is its hot spot
-- relative to its size (the middle when left out).
local function picture(name, file, hot, folder)
	TEXTURES[name] = { file = "gen\\" .. (folder or "city_map") .. "\\" .. file .. ".png", id = 3 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true, hot_spot = hot or { 0.5, 0.5 },
		hot_stop_relative = true, blend_mode = 2 }
end
local function image(name, img, x, y, s, color, extra)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, s, color) }
	for k, v in pairs(extra or {}) do NODES[name][k] = v end
end
local function group(name, x, y, children)
	NODES[name] = { type = 0, node_data = nd(x, y), children = children }
end
-- A text of `font` (plain20 when left out); `h_al` 0 left, 1 centred.
local function text(name, x, y, color, s, h_al, str, font)
	NODES[name] = { type = 4, font = font or "plain20", h_al = h_al or 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s, color) }
end
local function channel(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end
local function fade(name, life, from, to)
	FX[name] = { stopflags = 1, lifetime = life, color_a = channel(life, from, to) }
end
-- A slide that ends on arrival: fast first and gentle at the end when
-- coming in, the other way round when going out (speeds in pixels a
-- second over the way's progress).
local function slide(name, fromSpeed, toSpeed, endX, endY)
	FX[name] = { stopflags = 2, motion = { type = 1 },
		velocity = { type = 1, param = 1, data = { 0, fromSpeed, fromSpeed, 100, toSpeed, toSpeed } },
		pos = { 0, 0, endX, endY } }
end

FX.nofx = FX.nofx or {}
FX.nofx.pos = FX.nofx.pos or { 0, 0, 0, 0 }
NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }

-------------------------------------------------------------------------------
-- The panels' plates and the buttons.

for _, p in ipairs({ "view", "menu", "up", "info", "shop", "gold" }) do
	picture("a3_plate_" .. p, "plate_" .. p)
	image("a3_" .. p .. "_plate", "a3_plate_" .. p, 0, 0)
end

-- Buttons: the picture of their size with a caption; lighter under the
-- mouse, darker pressed (the windows' button effects).
for _, look in ipairs({ "small", "wide", "build", "play" }) do
	picture("a3_button_" .. look, "button_" .. look)
	image("a3_button_" .. look .. "_normal", "a3_button_" .. look, 0, 0)
	image("a3_button_" .. look .. "_cover", "a3_button_" .. look, 0, 0, 1.03, { 255, 255, 244, 210 })
	image("a3_button_" .. look .. "_pressed", "a3_button_" .. look, 0, 0, 1, { 255, 200, 186, 160 })
end
-- The windows' button (winButton) in other looks: `visuals` names the
-- normal, cover and pressed nodes, `cap` the caption's text node.
local function restyle(name, size, visuals, cap)
	local g = GUI[name]
	g.width, g.height = size[1], size[2]
	g.normal_visual, g.cover_visual, g.pressed_visual = visuals[1], visuals[2], visuals[3]
	g.normal_text, g.cover_text, g.pressed_text = cap, cap, cap
end
local function button(name, look, size, x, y, str, font, s, color)
	local cap = "nt_" .. name .. "_caption"
	text(cap, 0, 0, color or caption, s, 1, "", font)
	winButton(name, x, y, str)
	local v = "a3_button_" .. look
	restyle(name, size, { v .. "_normal", v .. "_cover", v .. "_pressed" }, cap)
end

-------------------------------------------------------------------------------
-- View panel (top left) and menu panel (top right): they wait above the
-- screen and drop in.

local L = layout
group("a3_view_main", L.view.hide[1], L.view.hide[2], { "a3_view_plate" })
button("a3_view", "wide", { 140, 44 }, 0, 0, "View")
group("a3_menu_main", L.menu.hide[1], L.menu.hide[2], { "a3_menu_plate" })
button("a3_menu", "small", { 104, 44 }, -56, 0, "Menu")
button("a3_help", "small", { 104, 44 }, 56, 0, "Help")

-------------------------------------------------------------------------------
-- Up panel (top centre): the emblem, the person icon and the people count,
-- the status now and next with the progress bar between them, and the
-- castle markers on the bar. Placed by the window from a3_map's positions.

group("a3_up_main", L.up.hide[1], L.up.hide[2], { "a3_up_plate", "a3_up_bar_back" })
picture("a3_up_velmora", "emblem")
picture("a3_up_iconman", "person")
picture("a3_up_bar_back", "bar_back", { 0, 0.5 })
picture("a3_up_castle", "castle_marker", { 0.5, 1 })
image("a3_up_velmora", "a3_up_velmora", 0, 0)
image("a3_up_iconman", "a3_up_iconman", 0, 0)
image("a3_up_bar_back", "a3_up_bar_back", L.up.bar[1] - 4, L.up.bar[2])
image("a3_up_castle", "a3_up_castle", 0, 0)
-- The bar is cut from its right: its hot spot stays on its left end.
TEXTURES.a3_up_progress = { file = "gen\\city_map\\bar_fill.png", id = 3 }
IMAGES.a3_up_progress = { name = "a3_up_progress", tex = "a3_up_progress", x = 0, y = 0,
	w = L.up.bar_size[1], h = L.up.bar_size[2], hot_spot = { 0, L.up.bar_size[2] / 2 }, blend_mode = 2 }
image("a3_up_progress2", "a3_up_progress", 0, 0)
text("nt_a3_up_man", 0, 0, ink, 1, 0)
-- The town's status pictures, one per status and the one after the last.
for s = 1, 9 do
	picture("a3_up_status_" .. s, "status_" .. s)
	image("a3_up_status_" .. s .. "_open", "a3_up_status_" .. s, 0, 0)
end

-------------------------------------------------------------------------------
-- Info panel (along the foot): per resource an icon, its balance over a
-- row of five stars and a warning mark; then Build and Play with their
-- lights.

local info = L.info
local infoChildren = { "a3_info_plate" }
for _, r in ipairs(resources) do
	picture("a3_res_icon_" .. r, "res_" .. r)
	picture("res_icon_" .. r .. "_big", "res_" .. r .. "_big")
	image("a3_info_icon_" .. r, "a3_res_icon_" .. r, info.groups[r] - 62, 0)
	infoChildren[#infoChildren + 1] = "a3_info_icon_" .. r
end
group("a3_info_main", info.hide[1], info.hide[2], infoChildren)
button("a3_build", "build", info.build_size, info.build[1], info.build[2], "Build", "title40", 0.62)
button("a3_play", "play", info.play_size, info.play[1], info.play[2], "Play", "title40", 0.7,
	{ 255, 84, 44, 10 })

picture("a3_warn", "warn")
for i = 1, 5 do picture("a3_stars_" .. i, "stars_" .. i) end
-- A coloured count rises over the balance and fades.
for _, r in ipairs(resources) do
	local gx = info.groups[r]
	-- The warning mark sits on the icon's shoulder and beats.
	image("a3_resource_" .. r .. "_warn", "a3_warn", gx - 46, -16, 1, nil, { fx = "a3_warn_beat" })
	text("nt_a3_info_" .. r, gx + 14, -13, ink, 1, 1)
	text("nt_a3_info_" .. r .. "_warn", gx + 14, -13, warnInk, 1, 1)
	for i = 1, 5 do image("a3_res_" .. r .. "_stars_" .. i, "a3_stars_" .. i, gx + 14, 15) end
	text("nt_a3_info_ctext_" .. r .. "_plus", 0, 0, { 255, 40, 150, 40 }, 0.6, 1, "", "title40_outline")
	text("nt_a3_info_ctext_" .. r .. "_minus", 0, 0, { 255, 210, 40, 30 }, 0.6, 1, "", "title40_outline")
	-- The anchors: the counts rise from over the balance; the window puts
	-- the count's text under a copy of its anchor.
	for _, way in ipairs({ "add", "dec" }) do
		NODES["a3_info_ctext_" .. r .. "_" .. way] = { type = 0, fx = "a3_info_ctext_" .. r,
			node_data = nd(gx + 14, -34) }
	end
	FX["a3_info_ctext_" .. r] = { stopflags = 1, lifetime = 1600, motion = { type = 1 },
		velocity = channel(1600, 40, 10), pos = { 0, 0, gx + 14, -70 },
		color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255, 1100, 255, 255, 1600, 0, 0 } } }
end
FX.a3_warn_beat = { restarts = -1, lifetime = 900, stopflags = 1,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.25, 1.25, 450, 1, 1, 900, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.25, 1.25, 450, 1, 1, 900, 1, 1 } } }

-- The people's count over the up panel (screen places: the effect pool
-- draws it on its own).
local manX = L.up.show[1] - 110
text("nt_a3_info_ctext_man", manX, L.up.show[2] + 46, { 255, 40, 150, 40 }, 0.6, 1, "",
	"title40_outline")
text("nt_a3_info_ctext_man_null", manX, L.up.show[2] + 46, { 255, 120, 110, 100 }, 0.8, 1,
	"No new people", "plain20_outline")
-- It comes in at once: half seen, its rim is lost over a festival's kite.
FX.a3_info_ctext_man = { stopflags = 1, lifetime = 1800, motion = { type = 1 },
	velocity = channel(1800, 40, 8), pos = { 0, 0, manX, L.up.show[2] + 10 },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 80, 255, 255, 1300, 255, 255, 1800, 0, 0 } } }
FX.a3_info_ctext_man_null2 = { stopflags = 1, lifetime = 1400,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, 1000, 255, 255, 1400, 0, 0 } } }

-- The button lights: a steady rim round the button that asks to be
-- pressed, and a brighter glow over it that goes while the mouse is on it.
for _, b in ipairs({ "build", "play" }) do
	picture("a3_" .. b .. "_light", b .. "_light")
	picture("a3_" .. b .. "_light2", b .. "_light2")
	local at = info[b]
	image("a3_" .. b .. "_button_cover_light", "a3_" .. b .. "_light", at[1], at[2])
	image("a3_" .. b .. "_button_cover_light2", "a3_" .. b .. "_light2", at[1], at[2])
end
fade("a3_but_cover_light2_dis", 200, 255, 0)
fade("a3_but_cover_light2_app", 300, 0, 255)

-------------------------------------------------------------------------------
-- Shop set: the shop plate with its hint and Back slides in from the left,
-- the purse drops in at the top, the signs fade in over the buildings.

local shop = L.shop
group("a3_shop_main", shop.hide[1], shop.hide[2], { "a3_shop_plate", "nt_a3_shop_hint" })
-- The hint holds in an empty shop too: a building is on sale only where a
-- sign stands.
text("nt_a3_shop_hint", -62, 0, ink, 0.9, 1, "Signs mark what is on sale")
button("a3_back", "small", shop.back_size, shop.back[1], shop.back[2], "Back")
-- The front end's cloud, loaded again with the map's pictures.
picture("a3_cloud", "cloud", nil, "frontend")
-- Two small clouds rest on the plate's upper rim, clear of the hint and Back.
image("a3_shop_cloud2", "a3_cloud", -shop.plate[1] / 2 + 22, -30, 0.28, { 235, 255, 255, 255 })
image("a3_shop_cloud3", "a3_cloud", 20, -32, 0.24, { 235, 255, 255, 255 },
	{ node_data = { x = 20, y = -32, hscale = -0.24, vscale = 0.24,
		color = { 235, 255, 255, 255 } } })

local gold = L.gold
picture("a3_coin", "coin")
image("a3_gold_coin", "a3_coin", -gold.plate[1] / 2 + 34, 0)
group("a3_gold_main", gold.hide[1], gold.hide[2], { "a3_gold_plate", "a3_gold_coin" })
picture("a3_gold_warn_back", "gold_warn")
image("a3_gold_scroll_gold_warn", "a3_gold_warn_back", 16, 0)
text("nt_a3_gold_gold", 16, 0, ink, 1.1, 1)
text("nt_a3_gold_gold_warn", 16, 0, warnInk, 1.1, 1)
-- Too little gold for the building under the mouse: the purse flushes red
-- and its number beats.
FX.a3_up_scroll_warn = { stopflags = 1, lifetime = 900,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255, 300, 140, 140, 450, 255, 255,
		600, 140, 140, 750, 255, 255 } } }
FX.a3_up_text_warn = { stopflags = 1, lifetime = 600,
	hscale = { type = 1, param = 0, data = { 0, 1.1, 1.1, 150, 1.35, 1.35, 600, 1.1, 1.1 } },
	vscale = { type = 1, param = 0, data = { 0, 1.1, 1.1, 150, 1.35, 1.35, 600, 1.1, 1.1 } } }

group("a3_buy_main", 0, 0)

-- A building's sign: a board in the affordable or the too-dear look with
-- its short name, the price by a coin and an icon of what it yields. The
-- sign is the button; under the mouse a bright rim rings it.
picture("a3_sign_yes", "sign_yes")
picture("a3_sign_no", "sign_no")
picture("a3_sign_cover", "sign_cover")
image("a3_shop_but_yes_main", "a3_sign_yes", 0, 0)
image("a3_shop_but_no_main", "a3_sign_no", 0, 0)
image("a3_shop_but_cover", "a3_sign_cover", 0, 0)
image("a3_shop_but_pressed", "a3_sign_cover", 0, 2, 1, { 255, 210, 200, 170 })
-- The name as everywhere, "Temple of Zeus" too, within the board.
text("nt_a3_shop_but_name", 0, -11, ink, 0.7, 1)
text("nt_a3_shop_but_gold", 8, 12, ink, 0.8, 1)
text("nt_a3_buy_caption", 0, 0, caption, 0.8, 1)
winButton("a3_buy_buy", 0, 0, "")
restyle("a3_buy_buy", L.sign, { "empty", "a3_shop_but_cover", "a3_shop_but_pressed" }, "nt_a3_buy_caption")
local iconX = L.sign[1] / 2 - 16
for _, r in ipairs({ "food", "defence", "culture", "multi" }) do
	picture("a3_sign_icon_" .. r, "sign_" .. r)
	image("a3_shop_but_icon_" .. r, "a3_sign_icon_" .. r, iconX, 12)
end

-------------------------------------------------------------------------------
-- The buy popup beside a hovered sign: the building's picture, name, what
-- it does, the resources it yields and its price (red when too dear).

picture("a3_bbwin_frame_gold", "bbwin_gold")
picture("a3_bbwin_frame_phoenix", "bbwin_phoenix")
group("a3_bbwin", 0, 0)
NODES.a3_bbwin.fx = "nofx"
image("a3_bbwin_win_gold", "a3_bbwin_frame_gold", 0, 0)
image("a3_bbwin_win_phoenix", "a3_bbwin_frame_phoenix", 0, 0)
text("nt_a3_bbwin_title", 0, -88, ink, 0.6, 1, "", "title40")
text("nt_a3_bbwin_desc", -26, -58, ink, 0.75, 0)
NODES.nt_a3_bbwin_desc.v_al = 0
NODES.nt_a3_bbwin_desc.max_width = 176
-- The card's picture of a building, without the map's label: the popup and
-- the building info name it in their titles. The info window draws it
-- larger (a32_buildinfo.icon_scale).
for _, name in ipairs(buildingNames) do
	NODES["a32_icon_" .. name] = { type = 1, image = "m_card_" .. name, node_data = nd(0, 0, 0.425) }
end
for _, r in ipairs(resources) do image("res_icon_" .. r .. "_big", "res_icon_" .. r .. "_big", 0, 0) end
-- The price beside the frame's coin; the warning form beats in red under a
-- mark and a red glow, its letters rimmed dark to stand out from the glow.
text("nt_a3_bbwin_need_gold", -92, 86, ink, 1, 0)
text("nt_a3_bbwin_needw_gold", -92, 86, warnInk, 0.9, 0, "", "plain20_outline")
image("a3_bbwin_need_gold_warn", "a3_warn", -28, 76)
picture("a3_bbwin_need_glow", "need_glow")
image("a3_bbwin_need_gold_warn2", "a3_bbwin_need_glow", -66, 86, 1.3)
-- A building that also costs phoenixes shows what it needs of them in a
-- row of the same form above the gold, by a phoenix mark.
local phoenixRow = 58
picture("a3_phoenix_mark", "phoenix_mark")
image("a3_bbwin_need_phoenix_icon", "a3_phoenix_mark", -122, phoenixRow)
text("nt_a3_bbwin_need_phoenix", -92, phoenixRow, ink, 1, 0)
text("nt_a3_bbwin_needw_phoenix", -92, phoenixRow, warnInk, 0.9, 0, "", "plain20_outline")
image("a3_bbwin_need_phoenix_warn", "a3_warn", -28, phoenixRow - 10)
image("a3_bbwin_need_phoenix_warn2", "a3_bbwin_need_glow", -66, phoenixRow, 1.3)
FX.a3_bbwin_need_warning = { stopflags = 1, lifetime = 800,
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.2, 1.2, 800, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.2, 1.2, 800, 1, 1 } } }
-- The popup is drawn until its effect ends: its appearance holds (no stop
-- flag) until the vanishing replaces it.
FX.a3_bbwin_app = { stopflags = 0, lifetime = 220,
	hscale = channel(220, 0.85, 1), vscale = channel(220, 0.85, 1), color_a = channel(220, 0, 255) }
fade("a3_bbwin_dis", 180, 255, 0)

-------------------------------------------------------------------------------
-- Hover popup contents (200x60 bubbles): a resource's state by level, the
-- people with the status, and a castle marker's people.

local bubbleInk = { 255, 255, 240, 200 }
local levelWords = {
	food = { "Hunger in the town", "Too little food", "Enough food", "Plenty of food",
		"Feasts every day" },
	defence = { "The town lies open", "A weak guard", "A safe town", "A strong guard",
		"Raiders keep away" },
	culture = { "The people are glum", "Little to do", "A cheerful town", "A lively town",
		"Famous for festivals" },
}
for _, r in ipairs(resources) do
	for level = 0, 4 do
		text("nt_a3_covernode_info_" .. r .. "_status_" .. level, 100, 30, bubbleInk, 0.8, 1,
			levelWords[r][level + 1])
	end
end
-- Three lines: the people, the status name, the people of the next status.
text("nt_a3_covernode_up_man_num", 112, 13, bubbleInk, 0.75, 0, "", "plain20")
NODES.nt_a3_covernode_up_man_num.children = { "nt_a3_covernode_up_man_label" }
text("nt_a3_covernode_up_man_label", -8, 0, bubbleInk, 1, 2, "People:")
text("nt_a3_covernode_up_status_name", 100, 31, { 255, 255, 220, 120 }, 0.8, 1)
text("nt_a3_covernode_up_newstatus_num", 142, 49, bubbleInk, 0.75, 0)
NODES.nt_a3_covernode_up_newstatus_num.children = { "nt_a3_covernode_up_newstatus_label" }
text("nt_a3_covernode_up_newstatus_label", -8, 0, bubbleInk, 1, 2, "Next status at:")
text("nt_a3_covernode_up_castle_neednum", 100, 40, { 255, 255, 220, 120 }, 0.8, 1)
NODES.nt_a3_covernode_up_castle_neednum.children = { "nt_a3_covernode_up_castle_label" }
text("nt_a3_covernode_up_castle_label", 0, -24, bubbleInk, 1, 1, "People for the castle:")
-- The popups with a fixed text.
for key, words in pairs({ up_status_now = "The town's status", up_status_next = "The next status",
	shop_gold = "Your gold",
	shop_hint = "Click a sign to buy;\nnew ones come later" }) do
	text("nt_a3_covernode_" .. key, 100, 30, bubbleInk, 0.8, 1, words)
end

-------------------------------------------------------------------------------
-- The panels' slides. View, menu and info move by their own effects, the
-- up panel, the shop and the purse between a3_map's places.

slide("a3_show_view", 560, 140, L.view.show[1], L.view.show[2])
slide("a3_hide_view", 140, 700, L.view.hide[1], L.view.hide[2])
slide("a3_show_menu", 560, 140, L.menu.show[1], L.menu.show[2])
slide("a3_hide_menu", 140, 700, L.menu.hide[1], L.menu.hide[2])
slide("a3_show_info", 560, 140, info.show[1], info.show[2])
slide("a3_hide_info", 140, 700, info.hide[1], info.hide[2])
slide("a3_show_up", 560, 140, L.up.show[1], L.up.show[2])
slide("a3_hide_up", 140, 700, L.up.hide[1], L.up.hide[2])
slide("a3_show_gold", 560, 140, gold.show[1], gold.show[2])
slide("a3_hide_gold", 140, 700, gold.hide[1], gold.hide[2])
slide("a3_show_shop", 2300, 500, shop.show[1], shop.show[2])
slide("a3_hide_shop", 500, 2800, shop.hide[1], shop.hide[2])
fade("a3_show_buy", 300, 0, 255)
fade("a3_hide_buy", 250, 255, 0)

SOUNDS["map_down_dis"] = { "gen\\sound\\map_down_dis.wav", 0, false, 70 }
SOUNDS["map_down_app"] = { "gen\\sound\\map_down_app.wav", 0, false, 70 }
SOUNDS["bbwin_app"] = { "gen\\sound\\bbwin_app.wav", 0, false, 50 }
SOUNDS["music_map"] = SOUNDS["music_map"] or { "gen\\sound\\music_demo.wav", 1, true, 100 }
