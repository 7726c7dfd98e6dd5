-- Where the treasures hall's trophies stand on the 1024x768 screen and which
-- trophy number each name carries. The hall's configuration (a25_treasures
-- of z_game.lua), its nodes and its hit areas all read this one table.
--
-- `rows`: three shelves, back to front, each a row centred on the screen
-- with `step` pixels between its trophies. `order`: the trophy of number i
-- is order[i + 1] (0 and 1 the hero wall, 2 the castle, 3 to 18 the levels,
-- 19 to 22, 25 and 26 the city, 23 Zeus, 24 every other trophy); its icon
-- lies in texture group 600 + i.
local rows = {
    { y = 205, step = 92, names = { "picture", "horn", "apples", "medallion", "spearman", "gorgon",
        "horseman", "woman" } },
    { y = 355, step = 86, names = { "hydra", "swordman", "sphinx", "leo", "helmet", "redvase",
        "smalljug", "horse", "minotaur" } },
    { y = 505, step = 80, names = { "womanjug", "grape", "juggold", "fish", "fleece", "emerald",
        "fatlyre", "vase", "lyre", "ship" } },
}
local at = {}
for _, row in ipairs(rows) do
    for i, name in ipairs(row.names) do
        at[name] = { 512 + (i - (#row.names + 1) / 2) * row.step, row.y }
    end
end
return {
    at = at,
    -- A trophy's place answers the mouse this far around its middle.
    half = { 34, 44 },
    -- The arch to the hero wall at the top centre: its middle and size.
    wall = { x = 512, y = 92, w = 140, h = 150 },
    order = { "medallion", "picture", "horseman", "hydra", "gorgon", "minotaur", "spearman",
        "swordman", "smalljug", "juggold", "womanjug", "helmet", "leo", "apples", "grape", "fish",
        "horse", "sphinx", "woman", "redvase", "vase", "fatlyre", "ship", "lyre", "fleece",
        "emerald", "horn" },
}
