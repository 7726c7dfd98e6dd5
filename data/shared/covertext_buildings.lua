-- Hover texts of the city's buildings in the section "map": one entry per
-- building, over the building's own hit area, its name as everywhere else
-- (building_names.lua) and a few words on it.
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local names = dofile(here .. "building_names.lua")
local words = {
    mill_1 = "grinds the city's grain",
    mill_2 = "more flour, fewer hands",
    barn_1 = "keeps the harvest dry",
    barn_2 = "stores for the lean months",
    port_1 = "fish and trade by sea",
    port_2 = "ships from far shores",
    garden_1 = "fruit and shade",
    garden_2 = "rows of fruit trees",
    wall_1 = "keeps raiders out",
    wall_2 = "towers on the wall",
    academy_1 = "teachers and pupils",
    academy_2 = "the wise gather here",
    forge_1 = "tools and blades",
    forge_2 = "shields for the guard",
    stable_1 = "horses for the riders",
    stable_2 = "the finest horses",
    theatre_1 = "plays for the people",
    theatre_2 = "a stage of stone",
    stadium_1 = "races and games",
    stadium_2 = "games for the whole city",
    aqueduct_1 = "water from the hills",
    aqueduct_2 = "fountains everywhere",
    area_1 = "the people meet here",
    area_2 = "the heart of the city",
    zeus_1 = "the sky father's house",
    nika_1 = "victory in bronze",
    oracle_1 = "the future, for a price",
    lighthouse_1 = "a light for the ships",
}
for name, w in pairs(words) do
    covertext.map[name] = { intersect = name, text = names[name] .. ": " .. w }
end
