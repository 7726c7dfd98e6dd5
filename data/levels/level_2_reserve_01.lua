-- Chapter 2, reserve level 1, on the poseidon scene.
dofile("levels/campaign_fields.lua").reserve1(2)
