-- Hover texts of the city's buildings in the section "map": one entry per
-- building, over the building's own hit area.
local texts = {
    mill_1 = "Mill: grinds the city's grain",
    mill_2 = "Great mill: more flour, fewer hands",
    barn_1 = "Barn: keeps the harvest dry",
    barn_2 = "Granary: stores for the lean months",
    port_1 = "Port: fish and trade by sea",
    port_2 = "Harbour: ships from far shores",
    garden_1 = "Garden: fruit and shade",
    garden_2 = "Orchard: rows of fruit trees",
    wall_1 = "Wall: keeps raiders out",
    wall_2 = "Rampart: towers on the wall",
    academy_1 = "Academy: teachers and pupils",
    academy_2 = "Lyceum: the wise gather here",
    forge_1 = "Forge: tools and blades",
    forge_2 = "Armoury: shields for the guard",
    stable_1 = "Stable: horses for the riders",
    stable_2 = "Stud farm: the finest horses",
    theatre_1 = "Theatre: plays for the people",
    theatre_2 = "Great theatre: a stage of stone",
    stadium_1 = "Stadium: races and games",
    stadium_2 = "Arena: games for the whole city",
    aqueduct_1 = "Aqueduct: water from the hills",
    aqueduct_2 = "Great aqueduct: fountains everywhere",
    area_1 = "Square: the people meet here",
    area_2 = "Forum: the heart of the city",
    zeus_1 = "Temple of the sky father",
    nika_1 = "Statue of victory",
    oracle_1 = "Oracle: the future, for a price",
    lighthouse_1 = "Lighthouse: a light for the ships",
}
for name, text in pairs(texts) do
    covertext.map[name] = { intersect = name, text = text }
end
