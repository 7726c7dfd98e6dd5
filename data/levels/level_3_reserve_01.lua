-- Chapter 3, reserve level 1, on the ship scene.
dofile("levels/campaign_fields.lua").reserve1(3)
