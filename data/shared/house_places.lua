-- Where each of the city's houses stands (the foot of its picture on the
-- 1024x768 map) and which of the three house pictures it shows. The houses'
-- nodes, their centres in the game's configuration and their hit areas all
-- read this one table. House 10 stands where the port is built, which takes
-- it down. House 11 stands on the map's lower edge, its foot clear of the
-- city map's bottom panel (from y 702).
return {
    { 375, 335, 1 }, { 345, 428, 2 }, { 585, 408, 3 },    -- up for a new player
    { 690, 392, 1 }, { 40, 322, 2 }, { 175, 322, 3 }, { 460, 190, 2 }, { 470, 405, 1 },
    { 110, 625, 3 }, { 790, 246, 2 }, { 512, 700, 1 }, { 935, 640, 3 },
}
