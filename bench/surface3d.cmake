# The 3D surface benchmark: building, rendering and turning a surface offscreen.
curvetta_add_bench(surface3d_bench SOURCES surface3d_bench.cpp LIBS curvetta_surface3d Qt6::Widgets)
