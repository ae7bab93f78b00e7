gesture=(390 162 390 240)
parameter="Global Threshold"
preset_list=(390 10)
preset_next=(552 10)
preset_save=(571 10)
themes=(pink "Color Scheme=0" green "Color Scheme=0.5" blue "Color Scheme=1")
