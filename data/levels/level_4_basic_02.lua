-- Chapter 4, basic level 2, on the ship scene.
dofile("levels/campaign_fields.lua").basic2(4)
