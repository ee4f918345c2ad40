# curvetta_add_test(<name> SOURCES ... [LIBS ...] [DEFINITIONS ...] [DEPENDS ...] [QT])
# One test executable, one CTest test. QT tests get a QApplication on the offscreen platform; every
# test prints a QString as text (tests/support/qtprint.h).
# DEFINITIONS are compile definitions of the test; DEPENDS are targets built before it.
function(curvetta_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
    if(NOT CURVETTA_TESTS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock curvetta_test_print)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE curvetta_test_qtmain Qt6::Widgets)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        TIMEOUT 600)
endfunction()

# curvetta_add_fuzzer(<name> SOURCES ... [LIBS ...] [SECONDS n] [ARGS ...])
# A libFuzzer target, run by CTest for a bounded time (label "fuzz"); ARGS go to the fuzzer (a
# dictionary, a longest input, seed folders after the corpus).
function(curvetta_add_fuzzer name)
    cmake_parse_arguments(ARG "" "SECONDS" "SOURCES;LIBS;ARGS" ${ARGN})
    if(NOT CURVETTA_FUZZ)
        return()
    endif()
    if(NOT ARG_SECONDS)
        set(ARG_SECONDS 40)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    set(corpus ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${name}
             COMMAND ${name} -max_total_time=${ARG_SECONDS} -timeout=10 -rss_limit_mb=2048
                     -print_final_stats=0 ${corpus} ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp")
endfunction()
