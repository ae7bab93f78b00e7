gesture=(161 243 161 180)
parameter=Spank
pose=(--set "Spank=0.65" --set "Parallel=0.45")
