-- Chapter 1, basic level 1, on the atlant scene.
dofile("levels/campaign_fields.lua").basic1(1)
