gesture=(180 174 180 110)
parameter=Heat
pose=(--set "Heat=0.55" --set "Wash=0.4" --set "Drift=0.3" --set "Static=0.25" --set "Shape=0.3" --set "Mix=0.75")
