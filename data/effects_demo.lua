-- Demo effect nodes: particles, a lightning bolt and one mesh per algorithm.
-- Particle files are drawn by the content tool into gen\particles\ at build
-- time.

local white = { 255, 255, 255, 255 }

NODES.demo_spark = { type = 3, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
	image = "demo_ball_glow", ps_file = "gen\\particles\\spark.psi",
	die_with_ps_stop = true }
NODES.demo_smoke = { type = 3, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
	image = "demo_ball", ps_file = "gen\\particles\\smoke.psi",
	live_until_all_particles_die = true, pause_before_fire = 0.5 }
NODES.demo_star = { type = 3, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
	image = "demo_ball_glow", ps_file = "gen\\particles\\shape.psi",
	move_particles = true, emiter_affected_ndata = true }

NODES.demo_lightning = { type = 7, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = white },
	image = "demo_white",
	start_x = 200, start_y = 120, end_x = 620, end_y = 560, stay_time = 1.2,
	segment_length = 18, segment_width = 5, delta_angle = 25,
	shape_amplitude = 12, shape_freq = 3, shape_phase = 1.5,
	alfa1 = 8, alfa2 = 0.01,
	amplitude = 3, frequency = 20, velocity = 0.05,
	amplitude2 = 1.5, frequency2 = 35, velocity2 = 0.02 }

local function mesh(algorithm)
	return { type = 5, node_data = { x = 0, y = 0, hscale = 2, vscale = 2, color = white },
		image = "demo_checker", rows = 9, columns = 9, algorithm = algorithm }
end

NODES.demo_mesh_wave = mesh({ name = "wave", amplitude = 4, frequency = 5, velocity = 60, darkness = 0.3, border = 1 })
NODES.demo_mesh_rect = mesh({ name = "rect", amplitude = 0.2, frequency = 3, border = 0 })
NODES.demo_mesh_twist = mesh({ name = "twist", amplitude = 1, frequency = 1.5, twist = 0.01, border = 1 })
NODES.demo_mesh_flag = mesh({ name = "flag", amplitude = 5, frequency = 4, velocity = 80, darkness = 0.25, border = 0, angle = 30 })
