# Shared build helpers. Every layer is one static library made of all sources under src/<layer>;
# adding a file never needs a CMake edit.

set(GRIDHOLD_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wno-missing-field-initializers)

option(GRIDHOLD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(GRIDHOLD_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Compiler false positive: GCC 12 with -fsanitize=address at -O1 calls the std::function inside
    # std::regex's own states "maybe uninitialized"; a program that only builds one std::regex shows
    # it. The optimised build keeps the warning.
    list(APPEND GRIDHOLD_WARNINGS -Wno-maybe-uninitialized)
  endif()
endif()

option(GRIDHOLD_FUZZ "Build the fuzz targets with libFuzzer (clang only; see fuzz/)" OFF)
if(GRIDHOLD_FUZZ)
  add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(gridhold_warnings target)
  target_compile_options(${target} PRIVATE ${GRIDHOLD_WARNINGS})
endfunction()

function(gridhold_layer name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
  if(NOT sources)
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(gridhold_${name} STATIC ${sources})
  target_include_directories(gridhold_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(gridhold_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  gridhold_warnings(gridhold_${name})
endfunction()
