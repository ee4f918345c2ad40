# Warnings, sanitizers and fuzzing instrumentation for the whole tree.
add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports std::string concatenation of a literal and a string as an overlapping memcpy
    # (a false positive inside libstdc++'s own headers).
    add_compile_options(-Wno-restrict)
endif()

if(CURVETTA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CURVETTA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "CURVETTA_FUZZ needs clang (CXX=clang++)")
    endif()
    # Coverage feedback for libFuzzer from every library the fuzz targets reach.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
