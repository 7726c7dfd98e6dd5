-- The hero wall's question window (window 42) in its four kinds, and the
-- picture of each hero that becomes the desktop wallpaper.
-- Run by zest.lua after frontend_questions.lua (the small dialogs' effects)
-- and wall_puzzle_nodes.lua (the heroes' pictures).

local white = { 255, 255, 255, 255 }
local function nd(x, y, hscale, vscale, color)
	return { x = x, y = y, hscale = hscale or 1, vscale = vscale or hscale or 1, color = color or white }
end
local textColor = { 255, 90, 50, 20 }

-- The window stands over the middle of the wall's centre picture, the
-- board 560 x 220, its lines from the top and its buttons near the bottom.
local function window(name, lines)
	local plate = name .. "_plate"
	NODES[plate] = { type = 1, image = "a36_panel", node_data = nd(0, 0, 560 / 440, 220 / 320) }
	local children = { plate }
	for i, line in ipairs(lines) do
		local node = name .. "_line_" .. i
		NODES[node] = { type = 4, font = "plain20", h_al = 1, v_al = 1, text = line,
			node_data = nd(0, -60 + 30 * (i - 1), 1, 1, textColor) }
		children[#children + 1] = node
	end
	NODES[name] = { type = 0, fx = "win_app_angle", node_data = nd(389, 396), children = children }
end

window("a42_win_puzzle", { "Leave the puzzle?", "Your progress on it will be lost." })
window("a42_win_ispy", { "Leave the search?", "The objects found will be lost." })
window("a42_win_set_start", { "Set this picture as", "your desktop wallpaper?" })
window("a42_win_set_finish", { "The picture is now", "your desktop wallpaper." })

winButton("a42_yes", -115, 55, "Yes")
winButton("a42_no", 115, 55, "No")
winButton("a42_ok", 0, 55, "Ok")

-- The full-size picture each finished hero gives the desktop: the opened
-- picture of the wall.
for _, hero in ipairs({ "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus",
	"aphrodite", "player" }) do
	TEXTURES["wallpaper_preview_" .. hero] = { file = "gen\\wall\\puzzle_" .. hero .. ".png", id = 800 }
end
