gesture=(645 247 645 190)
parameter=Feedback
preset_next=(639 10)
preset_save=(660 10)
themes=(dark "Background Theme=1" light "Background Theme=0")
