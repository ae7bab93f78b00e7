gesture=(213 208 213 150)
parameter="Spank Intensity"
preset_list=(420 10)
preset_next=(577 10)
preset_save=(595 10)
themes=(light "Background Color=0" gray "Background Color=0.5" dark "Background Color=1")
