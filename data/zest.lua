-- The engine script: descriptor tables of the demo content pack.

-- Texture files are drawn by the content tool into gen\ at build time.
-- Group 1 holds the demo pictures.
TEXTURES = {
	demo_checker = { file = "gen\\demo\\checker.png", id = 1 },  -- 64x64, 8-pixel squares
	demo_strip4  = { file = "gen\\demo\\strip4.png",  id = 1 },  -- 256x64, four numbered frames
	demo_ball    = { file = "gen\\demo\\ball.png",    id = 1 },  -- 64x64 disc
	demo_white   = { file = "gen\\demo\\white.png",   id = 1 },  -- 8x8 white
}

IMAGES = {
	-- The whole file, hot spot in the middle.
	demo_checker = { name = "demo_checker", tex = "demo_checker", texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 },
	-- Four 64x64 frames side by side, hot spot at the centre of a frame.
	demo_strip4 = { name = "demo_strip4", tex = "demo_strip4", x = 0, y = 0, w = 64, h = 64,
		frames = 4, hot_spot = { 32, 32 }, blend_mode = 2 },
	demo_ball = { name = "demo_ball", tex = "demo_ball", texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 },
	-- The same disc added onto what lies below (colour multiply, alpha add).
	demo_ball_glow = { name = "demo_ball_glow", tex = "demo_ball", texture_bounded = true,
		hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 0 },
	-- A plain white square tinted by its vertex colours; hot spot at the top-left.
	demo_white = { name = "demo_white", tex = "demo_white", x = 0, y = 0, w = 8, h = 8,
		hot_spot = { 0, 0 }, blend_mode = 2 },
}

SOUNDS = {}
FONTS = {}
COUNTER = {}
CURSOR = {}
NODES = {}
GUI = {}
FX = {}
dofile("sounds.lua")
dofile("shared_config.lua")
dofile("fx.lua")
-- The fonts' glyph textures, images and FONTS entries, drawn by the content
-- tool at build time.
dofile("gen/fonts/fonts.lua")
dofile("nodes.lua")
dofile("counters.lua")
dofile("transitions.lua")
dofile("texts_demo.lua")
dofile("effects_demo.lua")
-- Level data files: this folder followed directly by the level name and ".lua".
dir_leveldata = "levels\\"
dofile("field_nodes.lua")
dofile("field_resolution.lua")
dofile("gui_demo.lua")
dofile("hover_demo.lua")
dofile("level_windows.lua")
dofile("timer_panel.lua")
dofile("backgrounds.lua")
dofile("level_windows_cards.lua")
dofile("game_help_nodes.lua")
dofile("tasks_nodes.lua")
dofile("field_refill.lua")
dofile("field_triggers.lua")
dofile("level_summary.lua")
dofile("heroes_nodes.lua")
dofile("tips_nodes.lua")
dofile("panels_nodes.lua")
dofile("field_specials.lua")
dofile("hero_powers_nodes.lua")
dofile("buildings_nodes.lua")
dofile("city_nodes.lua")
dofile("houses_nodes.lua")
dofile("people_nodes.lua")
dofile("frontend.lua")
dofile("frontend_players.lua")
dofile("frontend_questions.lua")
dofile("frontend_scrolls.lua")
dofile("wall_nodes.lua")
dofile("wall_puzzle_nodes.lua")
dofile("treasures_nodes.lua")
dofile("wall_ispy_nodes.lua")
dofile("wall_message_nodes.lua")
dofile("comics.lua")
dofile("castle.lua")
dofile("city_objects.lua")
dofile("city_map_nodes.lua")
dofile("city_windows_nodes.lua")
dofile("high_scores_nodes.lua")
dofile("city_after_level.lua")
dofile("people_opinions_nodes.lua")
dofile("map_messages_nodes.lua")
