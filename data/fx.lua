-- Effects of the demo content pack, run by zest.lua after it made the FX table.
-- Curve descriptors: type 1 piecewise linear, 2 integral of a rate; param 0 times in
-- ms over effect time, 1 in hundredths over motion progress; data = { time, min, max, ... }.
-- stopflags: 1 ends after lifetime (ms), 2 ends with the motion; restarts -1 = endless.

-- Curtains of scene changes: a black overlay that clears (fade-out) or covers (fade-in)
-- the screen in half a second and then ends.
-- The overlay is an 8 x 8 white plate stretched to the 1024 x 768 screen and
-- coloured black by the effect (an effect's colour takes over the node's).
local screenWide = { type = 1, param = 0, data = { 0, 1024 / 8, 1024 / 8 } }
local screenHigh = { type = 1, param = 0, data = { 0, 768 / 8, 768 / 8 } }
local dark = { type = 1, param = 0, data = { 0, 0, 0 } }
FX.trans_fadeout = {
  stopflags = 1, lifetime = 500, hscale = screenWide, vscale = screenHigh,
  color_r = dark, color_g = dark, color_b = dark,
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } },
}
FX.trans_fadein = {
  stopflags = 1, lifetime = 500, hscale = screenWide, vscale = screenHigh,
  color_r = dark, color_g = dark, color_b = dark,
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } },
}

-- Straight to the end point at a steady speed; ends on arrival.
FX.fx_line = {
  stopflags = 2,
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 300, 300 } },
  pos = { 100, 100, 900, 600 },
}

-- Speeds up: the velocity is the integral of a rising acceleration.
FX.fx_line_accelerate = {
  stopflags = 2,
  motion = { type = 1 },
  velocity = { type = 2, param = 0, start_value = 50, data = { 0, 100, 100, 1000, 800, 800 } },
}

-- Wanders along a heading that turns a full circle every two seconds; lives 3 s.
FX.fx_heading = {
  stopflags = 1, lifetime = 3000,
  motion = { type = 2, data = { type = 1, param = 0, period = 2000,
                                data = { 0, 0, 0, 2000, 360, 360 } } },
  velocity = { type = 1, param = 0, data = { 0, 120, 120 } },
}

-- Up and over through two offsets, then straight on to the end; scale grows with progress.
FX.fx_path = {
  stopflags = 2,
  motion = { type = 3, data = { start_path = { 60, -80, 160, -120 } } },
  velocity = { type = 1, param = 0, data = { 0, 250, 250 } },
  hscale = { type = 1, param = 1, data = { 0, 0.5, 0.5, 100, 1.5, 1.5 } },
}

-- A randomly bent flight (a new bend on every restart), three flights in all.
FX.fx_arc = {
  stopflags = 2, restarts = 2,
  motion = { type = 4, data = { rmin = 0.2, rmax = 0.5, angle_dir = 90, angle_spread = 60 } },
  velocity = { type = 1, param = 0, data = { 0, 400, 400 } },
  angle = { type = 1, param = 1, data = { 0, 0, 0, 100, 360, 360 } },
}

-- Endless pulse: the scale swings every 800 ms, random peak drawn per load.
FX.fx_pulse = {
  restarts = -1,
  hscale = { type = 1, param = 0, period = 800, data = { 0, 1, 1, 400, 1.1, 1.3, 800, 1, 1 } },
  vscale = { type = 1, param = 0, period = 800, data = { 0, 1, 1, 400, 0.9, 0.9, 800, 1, 1 } },
}

-- Endless spin, one turn in 1.5 s.
FX.fx_spin = {
  angle = { type = 1, param = 0, period = 1500, data = { 0, 0, 0, 1500, 360, 360 } },
}

-- Colour flash: red holds (-10000 repeats the previous key), green and blue dip, then fades.
FX.fx_flash = {
  stopflags = 1, lifetime = 1000,
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, -10000, -10000, 1000, 0, 0 } },
  color_r = { type = 1, param = 0, data = { 0, 255, 255 } },
  color_g = { type = 1, param = 0, data = { 0, 255, 255, 300, 64, 64, 1000, 255, 255 } },
  color_b = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0, 1000, 255, 255 } },
}

-- Waits half a second (time frozen by the pause curve), then drops down.
FX.fx_delayed_drop = {
  stopflags = 2,
  pause = { type = 1, param = 0, data = { 0, 0, 0, 500, 0, 0, 500, 1, 1 } },
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 200, 200 } },
  pos = { 512, 0, 512, 700 },
}

-- Named extra channels travel with the effect for code that reads them.
FX.fx_extra_channels = {
  stopflags = 1, lifetime = 2000,
  additional_modules = {
    { name = "glow", func = { type = 1, param = 0, data = { 0, 0, 0, 1000, 1, 1, 2000, 0, 0 } } },
    { name = "wobble", func = { type = 1, param = 1, data = { 0, -5, 5 } } },
  },
}
