gesture=(180 174 180 110)
parameter=Heat
