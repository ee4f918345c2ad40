# The project file benchmark: the codec and the main window.
curvetta_add_bench(project_bench SOURCES project_answer.cpp project_bench.cpp project_main.cpp project_sample.h
                   project_window.cpp
                   LIBS curvetta_mainwindow)
