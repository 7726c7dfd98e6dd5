-- Nodes of the demo content pack, run by zest.lua after it made the NODES table.
-- Every entry: type (0 = plain group node), id, node_data (x, y, z, angle in radians,
-- hscale, vscale, layer, color = { A, R, G, B } in 0..255), fx (an FX name),
-- fx_end_coords = { x, y }, die_with_fx_stop, children (NODES names, in drawing order).
-- Scales left out read as 0, so every entry gives both.

-- A plain group at the origin: white, opaque, unscaled.
NODES.demo_group = {
  type = 0,
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}

-- Three slots around a centre; their children follow the pulsing parent.
NODES.demo_slot_left = {
  id = "left",
  node_data = { x = -80, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
NODES.demo_slot_right = {
  id = "right",
  node_data = { x = 80, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
NODES.demo_slot_top = {
  id = "top",
  node_data = { x = 0, y = -80, z = 1, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
}
NODES.demo_pulsing_cross = {
  id = "cross",
  node_data = { x = 512, y = 384, hscale = 1, vscale = 1, layer = 2, color = { 255, 255, 255, 255 } },
  fx = "fx_pulse",
  children = { "demo_slot_left", "demo_slot_right", "demo_slot_top" },
}

-- A spinning wheel carrying a half-transparent, tinted hub: the hub's colour
-- multiplies with the wheel's.
NODES.demo_hub = {
  node_data = { hscale = 0.5, vscale = 0.5, color = { 128, 255, 200, 64 } },
  children = { "demo_slot_left", "demo_slot_right" },
}
NODES.demo_wheel = {
  node_data = { x = 200, y = 200, hscale = 1, vscale = 1, layer = 1, color = { 255, 255, 255, 255 } },
  fx = "fx_spin",
  children = { "demo_hub" },
}

-- Flies from its start to the given end point and dies on arrival, with its children.
NODES.demo_flyer = {
  node_data = { x = 100, y = 600, hscale = 1, vscale = 1, layer = 3, color = { 255, 255, 255, 255 } },
  fx = "fx_line",
  fx_end_coords = { 900, 100 },
  die_with_fx_stop = true,
  children = { "demo_wheel" },
}

-- A one-second colour flash that removes itself when done.
NODES.demo_flash = {
  node_data = { x = 512, y = 300, hscale = 1, vscale = 1, layer = 3, color = { 255, 255, 255, 255 } },
  fx = "fx_flash",
  die_with_fx_stop = true,
  children = { "demo_group" },
}
