# The engine benchmark: every engine_*.cpp of this folder, against muparser and native code.
file(GLOB engine_bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/engine_*.cpp)
if(engine_bench_sources)
    curvetta_add_bench(engine_bench SOURCES ${engine_bench_sources} LIBS curvetta_engine muparser)
endif()
