-- Chapter 6, basic level 2, on the coast scene.
dofile("levels/campaign_fields.lua").basic2(6)
