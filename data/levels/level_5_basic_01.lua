-- Chapter 5, basic level 1, on the ship scene.
dofile("levels/campaign_fields.lua").basic1(5)
