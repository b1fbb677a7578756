# lumora_add_layer(<name> [DEPS targets...] [EXCLUDE subfolders...])
# One static library per subsystem, from every .cpp under its folder. Include paths are rooted at
# src/, so code writes #include "engine/scene/SceneObject.h".
function(lumora_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_library(lumora_${name} STATIC ${sources})
  target_include_directories(lumora_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(lumora_${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_link_libraries(lumora_${name} PUBLIC ${ARG_DEPS})
endfunction()

# lumora_add_test_suite(<layer> [DEPS targets...])
# One GoogleTest executable per folder under tests/, named lumora_<layer>_tests.
function(lumora_add_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(lumora_${name}_tests ${sources})
  target_include_directories(lumora_${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(lumora_${name}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_dependencies(lumora_${name}_tests lumora_data)
  add_test(NAME ${name} COMMAND lumora_${name}_tests --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    LABELS "unit;${ARG_LABELS}"
    ENVIRONMENT "LUMORA_RESOURCES=${CMAKE_BINARY_DIR}/bin/data;SDL_AUDIODRIVER=dummy"
    TIMEOUT 600)
endfunction()
