-- Background "g_back_meadow": the tint of the field border {A, R, G, B}.
border_color = { 255, 240, 214, 140 }
