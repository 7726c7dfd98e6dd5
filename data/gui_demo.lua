-- A test dialog of the demo content pack with one GUI element of every type,
-- run by zest.lua after it made the NODES, FX and GUI tables.
-- GUI entries: type (1 button, 2 list, 3 slider, 4 check box, 5 text entry,
-- 6 menu, 7 text label), the node keys (id, node_data, fx, children), width and
-- height of the hit rectangle centred on the element, cover_sound,
-- uncover_sound, down_sound, up_sound (SOUNDS names), name (inside its menu).
-- Pairs are { NODES or GUI name, node_data }.

local function nd(x, y, hscale, vscale, color)
  return { x = x, y = y, hscale = hscale or 1, vscale = vscale or 1, color = color or { 255, 255, 255, 255 } }
end

-- Plates: the 8x8 white square (hot spot top-left) scaled and tinted.
NODES.gui_demo_plate = { type = 1, image = "demo_white", node_data = nd(-80, -20, 20, 5, { 255, 70, 90, 140 }) }
NODES.gui_demo_plate_cover = { type = 1, image = "demo_white", node_data = nd(-80, -20, 20, 5, { 255, 110, 140, 210 }) }
NODES.gui_demo_plate_pressed = { type = 1, image = "demo_white", node_data = nd(-80, -20, 20, 5, { 255, 40, 50, 90 }) }
NODES.gui_demo_small = { type = 1, image = "demo_white", node_data = nd(-16, -16, 4, 4, { 255, 70, 90, 140 }) }
NODES.gui_demo_small_cover = { type = 1, image = "demo_white", node_data = nd(-16, -16, 4, 4, { 255, 110, 140, 210 }) }
NODES.gui_demo_small_pressed = { type = 1, image = "demo_white", node_data = nd(-16, -16, 4, 4, { 255, 40, 50, 90 }) }
NODES.gui_demo_tick = { type = 1, image = "demo_ball", node_data = nd(0, 0, 0.4, 0.4) }
NODES.gui_demo_field = { type = 1, image = "demo_white", node_data = nd(-120, -18, 30, 4.5, { 255, 30, 30, 40 }) }
-- The caret is placed at the text's middle height; its bar hangs from there.
NODES.gui_demo_caret_bar = { type = 1, image = "demo_white", node_data = nd(1, -12, 0.25, 3) }
NODES.gui_demo_caret = { node_data = nd(0, 0), children = { "gui_demo_caret_bar" } }
NODES.gui_demo_track = { type = 1, image = "demo_checker", node_data = nd(0, 0, 3.125, 0.25, { 255, 90, 90, 90 }) }
-- The checker's hot spot stays 32 pixels in from its left edge when the
-- slider cuts the picture, so the fill grows from the track's left end.
NODES.gui_demo_fill = { type = 1, image = "demo_checker", node_data = nd(0, 0, 3.125, 0.25) }
NODES.gui_demo_backdrop = { type = 1, image = "demo_white", node_data = nd(-190, -230, 47.5, 57.5, { 230, 20, 24, 36 }) }

-- Captions in plain20, centred on their node.
NODES.gui_demo_caption = { type = 4, font = "plain20", h_al = 1, v_al = 1, node_data = nd(0, 0) }
NODES.gui_demo_fullscreen_label = { type = 4, font = "plain20", h_al = 0, v_al = 1, node_data = nd(0, 0),
  text = "Full screen" }

-- The cover look swells a little and settles back when the mouse leaves. The
-- buttons start these effects at the entry's own pos, so each gives one: the
-- holder's place at the button's centre.
FX.gui_demo_swell = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.06, 1.06 } },
  vscale = { type = 1, param = 0, data = { 0, 1, 1, 150, 1.06, 1.06 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255 } } }
FX.gui_demo_settle = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
  hscale = { type = 1, param = 0, data = { 0, 1.06, 1.06, 150, 1, 1 } },
  vscale = { type = 1, param = 0, data = { 0, 1.06, 1.06, 150, 1, 1 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255 } } }
-- The cover plate fades in over the normal one, and out again.
FX.gui_demo_show = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } } }
FX.gui_demo_hide = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 150, 0, 0 } } }

local function button(x, y, w, h, plate, text)
  return { type = 1, node_data = nd(x, y), width = w, height = h,
    cover_sound = "select", up_sound = "click",
    normal_visual = plate, cover_visual = plate .. "_cover", pressed_visual = plate .. "_pressed",
    normal_text = "gui_demo_caption", cover_text = "gui_demo_caption", pressed_text = "gui_demo_caption",
    fx_normal_cover = "gui_demo_swell", fx_txt_normal_cover = "gui_demo_swell",
    fx_cover_cover = "gui_demo_show", fx_txt_cover_cover = "gui_demo_swell",
    fx_normal_uncover = "gui_demo_settle", fx_txt_normal_uncover = "gui_demo_settle",
    fx_cover_uncover = "gui_demo_hide", fx_txt_cover_uncover = "gui_demo_settle",
    text = text or "" }
end

GUI.gui_demo_ok = button(0, 170, 160, 40, "gui_demo_plate", "OK")
GUI.gui_demo_ok.name = "ok"
GUI.gui_demo_arrow_left = button(0, 0, 32, 32, "gui_demo_small", "<")
GUI.gui_demo_arrow_right = button(0, 0, 32, 32, "gui_demo_small", ">")
GUI.gui_demo_box_off = button(0, 0, 32, 32, "gui_demo_small")
GUI.gui_demo_box_on = button(0, 0, 32, 32, "gui_demo_small")
GUI.gui_demo_box_on.constant_node = "gui_demo_tick"
GUI.gui_demo_knob = button(0, 0, 32, 32, "gui_demo_small")

GUI.gui_demo_title = { type = 7, name = "title", node_data = nd(0, -190),
  text_node = "gui_demo_caption", text = "GUI test dialog" }

GUI.gui_demo_level = { type = 2, name = "level", node_data = nd(0, -120), width = 240, height = 40,
  button_left = { "gui_demo_arrow_left", nd(-110, 0) }, button_right = { "gui_demo_arrow_right", nd(110, 0) },
  text = { "gui_demo_caption", nd(0, 0) }, caption = { "Easy", "Normal", "Hard" } }

GUI.gui_demo_sound = { type = 3, name = "sound", node_data = nd(0, -50), width = 200, height = 32,
  button = "gui_demo_knob", background = "gui_demo_track", foreground = "gui_demo_fill",
  min_value = 0, max_value = 100 }

GUI.gui_demo_fullscreen = { type = 4, name = "fullscreen", node_data = nd(-100, 20), width = 32, height = 32,
  button_checked = { "gui_demo_box_on", nd(0, 0) }, button_unchecked = { "gui_demo_box_off", nd(0, 0) },
  text = { "gui_demo_fullscreen_label", nd(30, 0) } }

GUI.gui_demo_name = { type = 5, name = "player", node_data = nd(0, 90), width = 240, height = 36,
  max_width = 220, background = { "gui_demo_field", nd(-120, -18, 30, 4.5, { 255, 30, 30, 40 }) },
  cursor = "gui_demo_caret", text = { "gui_demo_caption", nd(0, 0) } }

GUI.gui_demo_dialog = { type = 6, node_data = nd(512, 384), children = { "gui_demo_backdrop" },
  "gui_demo_title", "gui_demo_level", "gui_demo_sound", "gui_demo_fullscreen", "gui_demo_name", "gui_demo_ok" }
