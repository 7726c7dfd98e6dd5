-- Chapter 5, reserve level 1, on the coast scene.
dofile("levels/campaign_fields.lua").reserve1(5)
