-- The parts the later chapters' background files share, run by each of them:
-- the file's head (border tint, texture groups, ambient sounds), drifting
-- clouds and things that come and go in a band of the screen.
local parts = {}

-- The globals every background file sets: its texture groups and its
-- ambient sounds as { name, least pause, most pause } in ms.
function parts.head(groups, sounds)
	border_color = { 255, 240, 214, 140 }
	max_textures = #groups
	tex_num = groups
	local names, times = {}, {}
	for i, s in ipairs(sounds) do
		names[i] = s[1]
		times[i] = { s[2], s[3] }
	end
	_G.sounds = { sound_surr_num = #sounds, sound_surr_name = names, sound_surr_time = times }
end

-- `count` clouds of `node` drifting right through a band of the sky.
function parts.clouds(node, top, bottom, count)
	local list = {}
	for i = 1, count do
		local y = top + (bottom - top) * (i - 1) / count
		list[i] = { node = node, fx = i % 2 == 1 and "gbk_cloud_drift" or "gbk_cloud_slow",
			rect_start_area = { -200, y, -190, y + 40 }, rect_end_area = { 1100, y, 1110, y + 40 },
			rect_full_area = { 0, y, 900, y + 40 }, is_random_appear = true, pos_start = { 0, 0 },
			move_type = 1 }
	end
	return { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = count,
		clouds = list }
end

-- Things of `node` (two pictures, one for the rays) with the effects of
-- `fx` that come and go between a band and another (the same by default).
function parts.surf(node, fx, top, bottom, ceiling, endTop, endBottom)
	return {
		node = node, num_nodes = node == "gbk_ray_node" and 1 or 2, fx = fx, num_fx = 2,
		min_surfs = ceiling, max_surfs = ceiling * 2, min_surfs_time = 2000, max_surfs_time = 5000,
		min_surfs_ver = 1, max_surfs_ver = 4, min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
		num_every_time = 2, common_time = 0,
		intersect_rect = { start = { 0, top, 1024, bottom },
			endd = { 0, endTop or top, 1024, endBottom or bottom } },
	}
end

-- A strip of `node` sliding sideways at height y.
function parts.strip(node, y, vel, dir)
	return { node = node, start_pos = { 0, y }, vel = vel, dir = dir }
end

return parts
