gesture=(390 379 390 320)
parameter="Main Ducker"
preset_list=(470 10)
preset_next=(672 10)
preset_save=(690 10)
themes=(light "Background Color=0" dark "Background Color=1")
