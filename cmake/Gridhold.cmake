# Shared build helpers. Every layer is one static library made of all sources under src/<layer>;
# adding a file never needs a CMake edit.

set(GRIDHOLD_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wno-missing-field-initializers)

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
