# Pointwell's benchmark: the tool's scan with its hook against the engine's scan, and the three analyses.
curvetta_add_bench(pointwell_bench SOURCES pointwell_bench.cpp LIBS curvetta_pointwell Qt6::Core)
