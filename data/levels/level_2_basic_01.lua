-- Chapter 2, basic level 1, on the coast scene.
dofile("levels/campaign_fields.lua").basic1(2)
