# The picture benchmark: the graph's picture encoded as the files the export writes.
curvetta_add_bench(picture_bench SOURCES picture_bench.cpp render_main.cpp LIBS curvetta_plot Qt6::Widgets)
