# The formula editor benchmark: reading, typesetting and typing long formulas, offscreen.
curvetta_add_bench(mathedit_bench SOURCES mathedit_bench.cpp render_main.cpp LIBS curvetta_mathedit Qt6::Widgets)

# The note box benchmark: long notes laid out in a row's width, offscreen.
curvetta_add_bench(notebox_bench SOURCES notebox_bench.cpp render_main.cpp LIBS curvetta_richtext curvetta_prompt Qt6::Widgets)
