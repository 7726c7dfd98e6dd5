-- The comics (window 23, texture group 23): the back and frame around the
-- picture holder, the cover that slides down over the holder and up again,
-- the captioned panels of the intro and final stories, the character (stern
-- and content), the caption scroll with its next marker, the skip button,
-- the final story's rockets, and their music, sounds and voice.
-- Run by zest.lua after level_windows_cards.lua (the captioned window
-- button `winButton`).

local function nd(x, y, s, color)
	return { x = x, y = y, hscale = s or 1, vscale = s or 1, color = color or { 255, 255, 255, 255 } }
end
local function picture(name, file, corner)
	TEXTURES[name] = { file = "gen\\comics\\" .. file, id = 23 }
	IMAGES[name] = { name = name, tex = name, texture_bounded = true,
		hot_spot = corner and { 0, 0 } or { 0.5, 0.5 }, hot_stop_relative = not corner,
		blend_mode = 2 }
end
local function image(name, img, x, y, s)
	NODES[name] = { type = 1, image = img, node_data = nd(x, y, s) }
end
local function text(name, font, x, y, s, color, str, width)
	NODES[name] = { type = 4, font = font, h_al = 1, v_al = 1, text = str or "",
		node_data = nd(x, y, s, color), max_width = width }
end
local function fade(name, ms, from, to)
	FX[name] = { stopflags = 1, lifetime = ms,
		color_a = { type = 1, param = 0, data = { 0, from, from, ms, to, to } } }
end

NODES.empty = NODES.empty or { type = 0, node_data = nd(0, 0) }

-- The window the pictures show through: 800 x 480 from (112, 40).
local reelX, reelY = 112, 40
picture("a23_back", "back.png", true)
picture("a23_frame", "frame.png", true)
picture("a23_cover", "cover.png", true)
picture("a23_scroll", "scroll.png")
picture("a23_scroll_roller", "scroll_roller.png")
picture("a23_zeus", "zeus.png")
picture("a23_zeus_content", "zeus_content.png")
image("a23_back", "a23_back", 0, 0)
image("a23_frame", "a23_frame", 0, 0)
image("a23_cover", "a23_cover", reelX, reelY)
-- The caption scroll: its sheet with a roller at either end.
image("a23_scroll_sheet", "a23_scroll", 0, 0)
image("a23_scroll_roller_left", "a23_scroll_roller", -430, 0)
image("a23_scroll_roller_right", "a23_scroll_roller", 430, 0)
NODES.a23_scrool = { type = 0, node_data = nd(512, 640),
	children = { "a23_scroll_sheet", "a23_scroll_roller_left", "a23_scroll_roller_right" } }
-- The character looks in at the frame's lower right corner, his storm cloud
-- clear of the caption scroll below (whose rollers begin at y 575). He
-- frowns in the intro and smiles in the final.
image("a23_zeus", "a23_zeus", 900, 430)
image("a23_zeus_content", "a23_zeus_content", 900, 430)

-- The cover drops over the holder and rises off it again.
FX.a23_reel_cover_app = { stopflags = 2, motion = { type = 1 },
	velocity = { type = 1, param = 0, data = { 0, 1400, 1400 } }, pos = { 0, 0, reelX, reelY } }
FX.a23_reel_cover_dis = { stopflags = 2, motion = { type = 1 },
	velocity = { type = 1, param = 0, data = { 0, 1000, 1000 } }, pos = { 0, 0, reelX, -520 } }
-- The captions and markers fade in and out in the scroll's ink colour.
local ink = { 70, 44, 20 }
local function inkFade(name, ms, from, to)
	fade(name, ms, from, to)
	for i, channel in ipairs({ "color_r", "color_g", "color_b" }) do
		FX[name][channel] = { type = 1, param = 0, data = { 0, ink[i], ink[i] } }
	end
end
inkFade("a23_text_app", 400, 0, 255)
inkFade("a23_text_dis", 300, 255, 0)
fade("a23_skip_app", 500, 0, 255)

-- The panels: two rows of two in the 800 x 480 window, each 390 x 230.
local slots = { { 5, 5 }, { 405, 5 }, { 5, 245 }, { 405, 245 } }
local function panels(story, count)
	for i = 1, count do
		local name = "a23_" .. story .. "_" .. i
		picture(name, story .. "_" .. i .. ".png", true)
		local at = slots[(i - 1) % 4 + 1]
		image(name, name, at[1], at[2])
	end
end
panels("intro", 8)
panels("final", 8)

local captionColour = { 255, 70, 44, 20 }
local function captions(story, lines)
	for i, line in ipairs(lines) do
		text("nt_a23_" .. story .. "_" .. i, "plain20", 512, 632, 1, captionColour, line, 780)
	end
end
captions("intro", {
	"Long ago Tavolia was the fairest city of the islands.",
	"Its people built temples, gardens and harbours under a kind sky.",
	"But they forgot the gods, and their feasts grew loud and proud.",
	"Zeus frowned on Olympus and raised his hand.",
	"Storm and wave broke the walls; the people fled to the hills.",
	"Only a few stones of the old castle still stand.",
	"Gather the heroes, win back the gods' favour...",
	"...and build Tavolia anew!",
})
captions("final", {
	"Stone by stone, the city rose again.",
	"The gods looked down and smiled on the new walls.",
	"The heroes gathered at the castle for a great feast.",
	"Fires lit the sky over the harbour all night long.",
	"Zeus himself came down to see the city reborn.",
	"\"Tavolia is fair again,\" he said, \"keep it so.\"",
	"And the people never forgot the gods again.",
	"Thank you for playing!",
})
text("nt_notext", "plain20", 512, 632, 1, captionColour, "")
-- The next marker ends well inside the right roller (from x 924).
text("nt_a23_next", "plain20", 832, 680, 0.7, { 255, 70, 44, 20 }, "click to go on >")

-- The skip button, low on the right, shown after a while.
winButton("a23_skip", 900, 724, "Skip")

-- The final story's rockets: a burst swells and fades where it is shown.
-- The treasures hall's bursts of the same names serve where they exist.
for i = 1, 4 do
	picture("a23_rocket_" .. i, "rocket_" .. i .. ".png")
	NODES["a25_fw_" .. i] = NODES["a25_fw_" .. i] or { type = 1, image = "a23_rocket_" .. i, node_data = nd(0, 0) }
end
FX.a25_fw = FX.a25_fw or { stopflags = 1, lifetime = 1100,
	hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 500, 1.1, 1.1, 1100, 1.3, 1.3 } },
	vscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 500, 1.1, 1.1, 1100, 1.3, 1.3 } },
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 1100, 0, 0 } } }

SOUNDS["a23_music"] = { "gen\\sound\\comics_music.wav", 1, true, 90 }
SOUNDS["a23_thunder"] = { "gen\\sound\\comics_thunder.wav", 0, false, 90 }
SOUNDS["a23_page"] = { "gen\\sound\\comics_page.wav", 0, false, 80 }
SOUNDS["a23_voice_zeus"] = { "gen\\sound\\comics_voice.wav", 0, false, 100 }
SOUNDS["a23_rocket"] = { "gen\\sound\\comics_rocket.wav", 0, false, 80 }
