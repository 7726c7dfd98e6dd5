-- Chapter 4, basic level 1, on the poseidon scene.
dofile("levels/campaign_fields.lua").basic1(4)
