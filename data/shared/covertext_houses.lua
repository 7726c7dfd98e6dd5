-- Hover texts of the city's houses in the section "map": one entry per
-- house, over the house's own hit area.
local texts = {
    "The potter's house",
    "The baker's house",
    "The fisher's cottage",
    "The weaver's house",
    "The shepherd's hut",
    "The scribe's house",
    "The smith's house",
    "The miller's house",
    "The vintner's house",
    "The boatman's house",
    "The healer's house",
    "The sculptor's house",
}
for n, text in ipairs(texts) do
    covertext.map["house_" .. n] = { intersect = "house_" .. n, text = text }
end
