-- Curtains of scene changes: black fades for the start and for quitting, and
-- a cloud panel that slides over the screen, and off it again, for every
-- other change. Each curtain ends with its effect.
TEXTURES.curtain = { file = "gen\\curtain\\curtain.png", id = 0 }
IMAGES.curtain = { name = "curtain", tex = "curtain", texture_bounded = true,
	hot_spot = { 0, 0 }, blend_mode = 2 }

-- The cloud panel closes from the left in 0.6 s and opens to the right.
FX.trans_cloud_start_3 = {
  stopflags = 2, motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 1700, 1700 } },
  pos = { -1024, 0, 0, 0 },
}
-- The same, a little slower: a loading screen follows.
FX.trans_cloud_start_3_loading = {
  stopflags = 2, motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 1300, 1300 } },
  pos = { -1024, 0, 0, 0 },
}
FX.trans_cloud_end_3 = {
  stopflags = 2, motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 1700, 1700 } },
  pos = { 0, 0, 1024, 0 },
}

-- The black fades lay the small white plate (map_white, 8 x 8) over the whole
-- screen, their effects stretching it and colouring it black: the first
-- screen's fade needs no full-screen picture of its own.
local full = { hscale = 1, vscale = 1, color = { 255, 0, 0, 0 } }
NODES.trans_fadeout = { type = 1, image = "map_white", fx = "trans_fadeout", node_data = full }
NODES.trans_fadein = { type = 1, image = "map_white", fx = "trans_fadein", node_data = full }
NODES.trans_cloud_start_3 = { type = 1, image = "curtain", fx = "trans_cloud_start_3",
	node_data = { hscale = 1, vscale = 1 } }
NODES.trans_cloud_start_3_loading = { type = 1, image = "curtain",
	fx = "trans_cloud_start_3_loading", node_data = { hscale = 1, vscale = 1 } }
NODES.trans_cloud_end_3 = { type = 1, image = "curtain", fx = "trans_cloud_end_3",
	node_data = { hscale = 1, vscale = 1 } }
