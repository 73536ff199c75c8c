# Warnings and optional sanitizers shared by every target of the project.
function(tidepane_target_defaults target)
  # An ignored result that says whether something failed is an error: its reason would be lost.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion -Werror=unused-result)
  if(TIDEPANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# The .cpp files of the current source folder, with its sub-folders when recurse is true.
function(tidepane_glob_sources out recurse)
  if(recurse)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A static module library of src/<name>, built from every source file in its folder (and, with
# RECURSE, in its sub-folders).
function(tidepane_module name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  tidepane_glob_sources(sources ${ARG_RECURSE})
  add_library(tidepane_${name} STATIC ${sources})
  target_include_directories(tidepane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tidepane_${name} PUBLIC ${ARG_DEPS})
  tidepane_target_defaults(tidepane_${name})
endfunction()

# One GoogleTest program per tests/<name> folder, built from every source file in it (and, with
# RECURSE, in its sub-folders).
function(tidepane_test_suite name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  tidepane_glob_sources(sources ${ARG_RECURSE})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name}_tests PRIVATE
    TIDEPANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TIDEPANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  tidepane_target_defaults(${name}_tests)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PULSE_SERVER=unix:/nonexistent")
endfunction()
