# The derivative chain of the Slopewise tool, against the engine's single derivative.
curvetta_add_bench(slopewise_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/slopewise_bench.cpp
                   LIBS curvetta_slopewise_core)
