-- The name a player knows each city building by, one per building: the
-- shop's signs and buy popup, the building info and new town status
-- windows, the people's wishes, the hover texts and the label the content
-- tool draws on the building's picture all read this one table. A kind's
-- second level has a name of its own, as it stands on the map in place of
-- the first.
return {
    mill_1 = "Mill",                 mill_2 = "Great mill",
    barn_1 = "Barn",                 barn_2 = "Granary",
    port_1 = "Port",                 port_2 = "Harbour",
    garden_1 = "Garden",             garden_2 = "Orchard",
    wall_1 = "Town wall",            wall_2 = "Rampart",
    academy_1 = "Academy",           academy_2 = "Lyceum",
    forge_1 = "Forge",               forge_2 = "Armoury",
    stable_1 = "Stable",             stable_2 = "Stud farm",
    theatre_1 = "Theatre",           theatre_2 = "Great theatre",
    stadium_1 = "Stadium",           stadium_2 = "Arena",
    aqueduct_1 = "Aqueduct",         aqueduct_2 = "Great aqueduct",
    area_1 = "Market square",        area_2 = "Forum",
    zeus_1 = "Temple of Zeus",       nika_1 = "Statue of Nika",
    oracle_1 = "Oracle",             lighthouse_1 = "Lighthouse",
}
