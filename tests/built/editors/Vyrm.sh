gesture=(182 196 182 120)
parameter=Drive
preset_list=(373 10)
preset_next=(546 10)
preset_save=(565 10)
themes=(black "Color Scheme=0" grey "Color Scheme=0.5" white "Color Scheme=1")
