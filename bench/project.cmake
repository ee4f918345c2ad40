# The project file benchmark: every project_*.cpp of this folder.
file(GLOB project_bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/project_*.cpp)
if(project_bench_sources)
    curvetta_add_bench(project_bench SOURCES ${project_bench_sources} LIBS curvetta_appcore)
endif()
