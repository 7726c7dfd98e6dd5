-- The hero wall (window 21, texture group 21): its frame and clouds, the
-- locked slot's relief, the light, the hero tube with its slots, buttons and
-- wallpaper list, the medallion opening, the whole medallion of every hero
-- (each in its hero's medallion group, 121 to 128), and the wall's effects
-- and sounds. The puzzle and the opened pictures are in
-- wall_puzzle_nodes.lua, the hidden-object game in wall_ispy_nodes.lua.
-- Run by zest.lua after the fonts and the level windows (for winButton).
-- The pictures are drawn by the content tool into gen\wall\.
--
-- Screen layout (1024x768): the centre picture at (26, 86), 726x620; the
-- frame around it (top band 86 high, bottom band from 706, columns 26 wide at
-- x 0 and 752); the hero tube from x 778 to the right edge. The tubes' nodes
-- stand at screen coordinates (a tube in view is at (0, 0)).

local white = { 255, 255, 255, 255 }
local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end

-- A picture of the wall's group; `corner` puts its hot spot on the top left.
local function picture(name, file, corner, group)
	TEXTURES[name] = { file = "gen\\wall\\" .. file .. ".png", id = group or 21 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = corner and { 0, 0 } or { 0.5, 0.5 }, hot_stop_relative = not corner, blend_mode = 2 }
end
local function image(name, img, x, y, hscale, vscale, color)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, hscale, vscale, color) }
	return NODES[name]
end
local function group(name, x, y, children)
	NODES[name] = { type = 0, node_data = nd(x, y), children = children }
	return NODES[name]
end
local function text(name, font, x, y, s, color, str)
	NODES[name] = { type = 4, font = font, h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s, s, color) }
	return NODES[name]
end
local function fade(life, from, to)
	return { type = 1, param = 0, data = { 0, from, from, life, to, to } }
end

local heroes = { "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite",
	"player" }

NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }
FX.noalpha = FX.noalpha or { color_a = { type = 1, param = 0, data = { 0, 0, 0 } } }
FX.nofx = FX.nofx or {}

-------------------------------------------------------------------------------
-- The frame, drawn over the centre panels.

picture("w_back_up", "back_up", true)
picture("w_back_plaque", "name_plaque")
picture("w_back_down", "back_down", true)
picture("w_back_meander", "meander")
picture("w_back_side", "back_side", true)
picture("w_back_cloud", "cloud")
image("w_back_left", "w_back_side", 0, 0)
image("w_back_right", "w_back_side", 752, 0)
image("w_back_up_2", "w_back_up", 0, 0)
image("w_back_up_1", "w_back_plaque", 389, 43)
image("w_back_down_2", "w_back_down", 0, 706)
image("w_back_down_1", "w_back_meander", 389, 737)
-- The name of the selected slot, on the plaque.
text("nt_w_back_hero_name", "title40", 389, 44, 0.72, { 255, 104, 64, 22 })
NODES.nt_w_back_hero_name.max_width = 540
-- Clouds drift over the frame's corners.
local cloudTint = { 245, 255, 255, 255 }
image("w_back_cloud_up_1", "w_back_cloud", 86, 40, 0.85, 0.75, cloudTint)
image("w_back_cloud_down_1", "w_back_cloud", 96, 742, 0.8, 0.6, cloudTint)
image("w_back_cloud_down_2", "w_back_cloud", 676, 744, -0.75, 0.55, cloudTint)

-------------------------------------------------------------------------------
-- The centre: the locked slot's relief and the light over the centre panels.
-- Both are placed by the wall at the centre picture's top-left corner.

picture("w_game_closed_back", "closed_back", true)
image("w_game_closed_back", "w_game_closed_back", 0, 0)
-- The locked slot's words, under the recess; the wall hangs them on the
-- relief and fades them out as soon as a medallion starts to open the slot.
text("w_game_closed_title", "title40_outline", 363, 520, 0.75, { 255, 236, 226, 200 },
	"This hero is still locked")
text("w_game_closed_hint", "plain20_outline", 363, 560, 1, { 255, 220, 214, 198 },
	"Complete the chapter's medallion to open the slot")
group("w_game_closed_text", 0, 0, { "w_game_closed_title", "w_game_closed_hint" })
FX.w_game_closed_text_dis = { stopflags = 1, lifetime = 300, color_a = fade(300, 255, 0) }
-- The light is a holder, so an effect on it leaves its glow's size alone.
picture("w_game_light", "light")
image("w_game_effect_light_glow", "w_game_light", 363, 310, 3.2, 2.8)
group("w_game_effect_light", 0, 0, { "w_game_effect_light_glow" })
IMAGES.w_game_light.blend_mode = 0
-- A flash of light that swells and fades.
FX.w_game_effect_light_1 = { stopflags = 1, lifetime = 1200,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 200, 200, 1200, 0, 0 } } }

-------------------------------------------------------------------------------
-- The hero tube.

picture("w_tube_back", "tube_back", true)
image("w_tube_back", "w_tube_back", 778, 0)
picture("w_tube_slot_cover", "slot_cover")
picture("w_tube_slot_select", "slot_select")
image("w_tube_hero_slot_cover", "w_tube_slot_cover", 0, 0)
image("w_tube_hero_slot_select", "w_tube_slot_select", 0, 0)
for s = 0, 7 do
	local open, close = "w_tube_hero_slot_hero_" .. s .. "_open", "w_tube_hero_slot_hero_" .. s .. "_close"
	picture(open, "slot_" .. s .. "_open")
	picture(close, "slot_" .. s .. "_close")
	image(open, open, 0, 0)
	image(close, close, 0, 0)
end
-- The mark of a slot whose game waits: a sparkle turning in the portrait's
-- upper right corner.
TEXTURES.w_puzzle_anim = { file = "gen\\wall\\game_mark.png", id = 21 }
IMAGES.w_puzzle_anim = { name = "w_puzzle_anim", tex = "w_puzzle_anim", x = 0, y = 0, w = 44, h = 44,
	frames = 8, hot_spot = { 22, 22 }, blend_mode = 2 }
COUNTER.w_puzzle_anim = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 90 }
NODES.w_puzzle_anim = { type = 2, image = "w_puzzle_anim", counter = "w_puzzle_anim",
	node_data = nd(36, -46) }
-- The hover highlight of a slot fades in and out.
FX.w_hero_slot_cover_app = { stopflags = 1, lifetime = 200, color_a = fade(200, 0, 255) }
FX.w_hero_slot_cover_dis = { stopflags = 1, lifetime = 250, color_a = fade(250, 255, 0) }

-- Buttons and the wallpaper placement list, on the panel at the tube's foot.
winButton("w_tube_hero_set", 901, 628, "Set as wallpaper")
winButton("w_tube_hero_back", 901, 730, "Back")
picture("w_tube_arrow", "arrow")
picture("w_tube_mode_field", "mode_field")
image("w_tube_hero_mode_field", "w_tube_mode_field", 0, 0)
image("w_tube_hero_arrow", "w_tube_arrow", 0, 0)
image("w_tube_hero_arrow_cover", "w_tube_arrow", 0, 0, 1, 1, { 255, 255, 240, 200 })
image("w_tube_hero_arrow_pressed", "w_tube_arrow", 0, 0, 1, 1, { 255, 190, 170, 140 })
text("nt_w_tube_hero_mode", "plain20", 0, 0, 0.85, { 255, 255, 244, 214 })
text("nt_w_tube_hero_arrow", "plain20", 0, 0, 1, white)
-- The arrow points left; the right button shows it mirrored (in the list).
local function arrowButton(name)
	GUI[name] = { type = 1, node_data = nd(0, 0), width = 36, height = 36,
		cover_sound = "select", up_sound = "click", name = name,
		normal_visual = "w_tube_hero_arrow", cover_visual = "w_tube_hero_arrow_cover",
		pressed_visual = "w_tube_hero_arrow_pressed",
		normal_text = "nt_w_tube_hero_arrow", cover_text = "nt_w_tube_hero_arrow",
		pressed_text = "nt_w_tube_hero_arrow", text = "",
		fx_normal_cover = "win_button_swell", fx_txt_normal_cover = "win_button_swell",
		fx_cover_cover = "win_button_show", fx_txt_cover_cover = "win_button_swell",
		fx_normal_uncover = "win_button_settle", fx_txt_normal_uncover = "win_button_settle",
		fx_cover_uncover = "win_button_hide", fx_txt_cover_uncover = "win_button_settle" }
end
arrowButton("w_tube_hero_mode_left")
arrowButton("w_tube_hero_mode_right")
-- The placements in the order the wall numbers them: 0 stretched, 1 centred,
-- 2 tiled.
GUI.w_tube_hero_mode = { type = 2, name = "mode", node_data = nd(901, 676), width = 220, height = 40,
	background = { "w_tube_hero_mode_field", nd(0, 0) },
	button_left = { "w_tube_hero_mode_left", nd(-92, 0) },
	button_right = { "w_tube_hero_mode_right", nd(92, 0, -1, 1) },
	text = { "nt_w_tube_hero_mode", nd(0, 0, 0.85, 0.85, { 255, 255, 244, 214 }) },
	caption = { "Stretched", "Centred", "Tiled" } }

-- The tubes slide in from the right edge and out to it.
FX.w_tube_show = { stopflags = 2, motion = { type = 1 }, pos = { 270, 0, 0, 0 },
	velocity = { type = 1, param = 0, data = { 0, 900, 900 } } }
FX.w_tube_hide = { stopflags = 2, motion = { type = 1 }, pos = { 0, 0, 270, 0 },
	velocity = { type = 1, param = 0, data = { 0, 900, 900 } } }

-- The popups over the centre picture, by the selected slot's state (in the
-- 200x60 bubble of hover_demo.lua).
local popups = { "Locked: complete\nthe chapter's medallion", "A picture puzzle:\nput the hero together",
	"Hidden objects:\nfind what is hidden" }
for i, line in ipairs(popups) do
	text("w_popup_set_" .. i, "plain20", 100, 30, 0.6, { 255, 255, 240, 200 }, line)
end

-------------------------------------------------------------------------------
-- The medallion opening: the hero's medallion (back, whole picture, ring)
-- comes down to the recess in the middle of the centre picture, turns with a
-- burst of light and dissolves with the locked relief.

NODES.g_med_back = { type = 1, image = "panels_med_back", node_data = nd(0, 0) }
for slot, hero in ipairs(heroes) do
	local name = "w_med_full_" .. hero
	picture(name, "med_full_" .. hero, false, 120 + slot)  -- g_interface.med_<hero>.textures_id
	image("g_med_" .. hero .. "_full", name, 0, 0)
end
-- The medallion levels of the later chapters place a medallion of one part:
-- the part is the whole picture, as a piece on the field, flying in and set.
for slot, hero in ipairs(heroes) do
	if hero ~= "prometheus" then
		local pic, name = "w_med_full_" .. hero, "g_med_" .. hero .. "_0"
		image(name .. "_place", pic, 0, 0)
		image(name .. "_start", pic, 0, 0)
		image(name .. "_add_part", pic, 0, 0, 0.35)
		group(name .. "_add", 0, 0, { name .. "_add_part" })
		image(name .. "_gf_part", pic, 0, 0, 0.3)
		group(name .. "_gf", 0, 0, { "g_med_gf_back", name .. "_gf_part", "g_med_gf_ring" })
	end
end
-- The middle of the centre picture: where the flight ends.
local medX, medY = 389, 396
FX.w_med_open_1 = { stopflags = 2, motion = { type = 1 }, pos = { 0, 0, medX, medY },
	velocity = { type = 1, param = 0, data = { 0, 620, 620 } },
	hscale = { type = 1, param = 1, data = { 0, 0.4, 0.4, 100, 1, 1 } },
	vscale = { type = 1, param = 1, data = { 0, 0.4, 0.4, 100, 1, 1 } } }
-- One full turn while it swells and settles back to its size.
FX.w_med_open_2 = { stopflags = 1, lifetime = 1500,
	angle = { type = 1, param = 0, data = { 0, 0, 0, 1500, 360, 360 } },
	hscale = { type = 1, param = 0, data = { 0, 1, 1, 750, 1.25, 1.25, 1500, 1, 1 } },
	vscale = { type = 1, param = 0, data = { 0, 1, 1, 750, 1.25, 1.25, 1500, 1, 1 } } }
FX.w_open_hero_closed_dis = { stopflags = 1, lifetime = 1200, color_a = fade(1200, 255, 0) }
picture("w_open_hero_burst", "open_burst")
picture("w_open_hero_rays", "open_rays")
IMAGES.w_open_hero_burst.blend_mode = 0
IMAGES.w_open_hero_rays.blend_mode = 0
image("w_open_hero_effect_1", "w_open_hero_burst", medX, medY)
image("w_open_hero_effect_2", "w_open_hero_rays", medX, medY)
FX.w_open_hero_effect_1 = { stopflags = 1, lifetime = 900, color_a = fade(900, 255, 0),
	hscale = fade(900, 0.6, 2.6), vscale = fade(900, 0.6, 2.6) }
FX.w_open_hero_effect_2 = { stopflags = 1, lifetime = 1500,
	angle = { type = 1, param = 0, data = { 0, 0, 0, 1500, 60, 60 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 230, 230, 1500, 0, 0 } },
	hscale = fade(1500, 1, 2.2), vscale = fade(1500, 1, 2.2) }

-------------------------------------------------------------------------------
-- Sounds: the wall's music, the medallion's chime and the tubes' slides.

SOUNDS["music_hero"] = { "gen\\sound\\wall_music.wav", 1, true, 100 }
SOUNDS["w_med_open"] = { "gen\\sound\\wall_med_open.wav", 0, false, 90 }
SOUNDS["w_tube_show"] = { "gen\\sound\\front_slide.wav", 0, false, 70 }
SOUNDS["w_tube_hide"] = { "gen\\sound\\front_slide.wav", 0, false, 70 }
