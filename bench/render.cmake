# The render benchmark: the Plot widget drawn offscreen.
curvetta_add_bench(render_bench SOURCES render_curves_bench.cpp render_main.cpp render_plot.cpp
                   LIBS curvetta_plot Qt6::Widgets)
