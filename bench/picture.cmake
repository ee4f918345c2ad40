# The picture benchmark: the graph's picture encoded as the files the export writes.
curvetta_add_bench(picture_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/picture_bench.cpp
                   ${CMAKE_CURRENT_SOURCE_DIR}/render_main.cpp LIBS curvetta_plot Qt6::Widgets)
