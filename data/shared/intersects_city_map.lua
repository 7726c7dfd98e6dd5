-- The city map window's hit areas (group "a3_map"), from the same layout as
-- its panels: everything the panels of each set cover (the city behind takes
-- no mouse there), the reminder over Play, a building's sign (drawn round
-- the origin; the shop moves it to each sign) and the hover popups' areas.

local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local L = dofile(here .. "city_map_layout.lua")
local buildings = dofile(here .. "building_places.lua")

-- A rectangle { x, y, w, h } of `size` centred on (cx, cy).
local function box(cx, cy, size)
    return { cx - size[1] / 2, cy - size[2] / 2, size[1], size[2] }
end
local function area(rects, sx, sy)
    return { nr = #rects, nc = 0, np = 0, sx = sx or 0, sy = sy or 0, rect = rects }
end
local function panelBox(p) return box(p.show[1], p.show[2], p.plate) end

a3_map = {}

a3_map.all_interface_info = area({ panelBox(L.view), panelBox(L.menu), panelBox(L.up),
                                   panelBox(L.info) })

-- The shop set: its plate, the purse and the sign place of every building.
local shopRects = { panelBox(L.shop), panelBox(L.gold) }
for _, at in pairs(buildings.signs) do
    shopRects[#shopRects + 1] = box(at[1], at[2], L.sign)
end
table.sort(shopRects, function(a, b) return a[1] < b[1] or (a[1] == b[1] and a[2] < b[2]) end)
a3_map.all_interface_shop = area(shopRects)

-- Over Play and a little round it: a blocked Play reminds the player to
-- build first.
local play = L.info.play
a3_map.build_reminder_area = area({ box(L.info.show[1] + play[1], L.info.show[2] + play[2],
                                        { L.info.play_size[1] + 16, L.info.play_size[2] + 12 }) })

-- One sign, round its place.
a3_map.buy = area({ box(0, 0, L.sign) })

-- Hover popups: a resource group of the info panel, the people and the
-- status pictures of the up panel; a castle marker (drawn round
-- its foot; each marker moves it to its own).
for r, gx in pairs(L.info.groups) do
    a3_map["info_" .. r] = area({ box(L.info.show[1] + gx - 6, L.info.show[2], { 150, 56 }) })
end
local up = L.up
a3_map.up_man = area({ { up.show[1] - up.plate[1] / 2 + 8, up.show[2] - 24,
                         up.status1[1] - 22 + up.plate[1] / 2 - 8, 48 } })
a3_map.up_status_now = area({ box(up.show[1] + up.status1[1], up.show[2] + up.status1[2], { 44, 44 }) })
a3_map.up_status_next = area({ box(up.show[1] + up.status2[1], up.show[2] + up.status2[2], { 44, 44 }) })
a3_map.up_castle = area({ { -10, -26, 20, 30 } })
a3_map.shop_gold = area({ panelBox(L.gold) })
a3_map.shop_hint = area({ { L.shop.show[1] - L.shop.plate[1] / 2 + 8, L.shop.show[2] - 24,
                            L.shop.plate[1] - L.shop.back_size[1] - 40, 48 } })
