gesture=(390 162 390 240)
parameter="Global Threshold"
preset_list=(390 10)
preset_next=(552 10)
preset_save=(571 10)
themes=(pink "Color Scheme=0" green "Color Scheme=0.5" blue "Color Scheme=1")
pose=(--set "Global Threshold=0.47" --set "Low Shelf Offset=0.55" --set "High Shelf Offset=0.38"
    --set "Left Peak Frequency=0.25" --set "Left Peak Offset=0.45" --set "Left Peak Q=0.05"
    --set "Right Peak Frequency=0.78" --set "Right Peak Offset=0.41" --set "Right Peak Q=0.08")
