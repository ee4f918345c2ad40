# The project file benchmark: every project_*.cpp of this folder, the codec and the main window.
file(GLOB project_bench_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/project_*.cpp)
curvetta_add_bench(project_bench SOURCES ${project_bench_sources} LIBS curvetta_mainwindow)
