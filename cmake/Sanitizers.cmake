# The checked build: AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer on
# every target, every report fatal. With KRANVEL_FUZZ the fuzz targets of tests/fuzz are
# built in the same tree, so the core is compiled only once for both.
option(KRANVEL_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(KRANVEL_FUZZ "Build the libFuzzer targets (clang, implies KRANVEL_SANITIZE)" OFF)

if(KRANVEL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "KRANVEL_FUZZ needs clang (libFuzzer)")
    endif()
    set(KRANVEL_SANITIZE ON CACHE BOOL "" FORCE)
endif()

if(KRANVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer -O1 -gline-tables-only)
    add_link_options(-fsanitize=address,undefined)
endif()
