# The derivative chain of the Slopewise tool, against the engine's single derivative.
curvetta_add_bench(slopewise_bench SOURCES slopewise_bench.cpp LIBS curvetta_slopewise_core)
