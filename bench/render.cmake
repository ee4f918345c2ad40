# The render benchmark: every render_*.cpp of this folder, the Plot widget drawn offscreen.
file(GLOB render_bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render_*.cpp)
if(render_bench_sources)
    curvetta_add_bench(render_bench SOURCES ${render_bench_sources} LIBS curvetta_plot Qt6::Widgets)
endif()
