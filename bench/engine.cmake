# The engine benchmark, against muparser and native code.
curvetta_add_bench(engine_bench SOURCES engine_bench.cpp engine_solver_bench.cpp LIBS curvetta_engine muparser)
