# Areamark's integral: the time one Evaluate takes for ordinary and for hard integrands.
curvetta_add_bench(areamark_bench SOURCES areamark_bench.cpp LIBS curvetta_areamark_core)
