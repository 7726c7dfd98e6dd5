-- Animation counters, cursors and the demo nodes that use them.

-- A COUNTER entry is read by position:
--   loop mode (0 wrap, 1 back and forth), direction (0 forward, 1 backward),
--   first frame, last frame, start frame, stop frame (-10000 = none),
--   stop passes, frames per step, random durations, duration in ms
--   (the minimum when random), the maximum (only when random),
--   then per-frame durations {frame, ms} or {frame, min, max} closed by a
--   frame number of 1000 or more, then the backward speed in percent.
-- `subcycles` repeat a part of the range a random number of times.
COUNTER = COUNTER or {}

-- The four numbered frames of the demo strip, one after another.
COUNTER.demo_strip4_loop = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 250 }

-- Back and forth, each frame shown 150 to 300 ms; the last frame lingers.
COUNTER.demo_strip4_swing = { 1, 0, 0, 3, 0, -10000, 0, 1, true, 150, 300, 3, 600, 800, 1000 }

-- Plays 0..3 once with frames 1 and 2 repeated two to four times, then stops
-- on frame 3.
COUNTER.demo_strip4_once = { 0, 0, 0, 3, 0, 3, 1, 1, false, 120,
	subcycles = { { frame1 = 1, frame2 = 2, repeat_min = 2, repeat_max = 4 } } }

-- The menu cursor: an arrow whose tip is the hot spot.
TEXTURES.cursor_menu = { file = "gen\\cursor\\cursor_menu.png", id = 1 }  -- 32x32
IMAGES.cursor_menu = { name = "cursor_menu", tex = "cursor_menu", texture_bounded = true,
	hot_spot = { 1, 1 }, blend_mode = 2 }

NODES.cursor_menu = { type = 1, image = "cursor_menu",
	node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }

-- Animated demo nodes on the four-frame strip.
NODES.demo_strip4_loop = { type = 2, image = "demo_strip4", counter = "demo_strip4_loop",
	node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.demo_strip4_fade = { type = 2, image = "demo_strip4", counter = "demo_strip4_swing",
	alfa_window = 0.5,
	node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
-- Gone once its animation has stopped.
NODES.demo_strip4_once = { type = 2, image = "demo_strip4", counter = "demo_strip4_once",
	die_with_anim_stop = true,
	node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }

-- CURSOR entries name the node to show and whether it is drawn as a node even
-- when the player chose the system cursor.
CURSOR = CURSOR or {}
CURSOR.cursor_menu = { node = "cursor_menu", force_custom = false }
