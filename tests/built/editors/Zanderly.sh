gesture=(161 243 161 180)
parameter=Spank
