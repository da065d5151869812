# With MINIGOLF_PCH, the standard and GLM headers most library files include are precompiled
# once and used by every library and program of the game (they share their compiler options, as
# a shared precompiled header needs). The JSON library stays out: in a file that does not use
# it, its precompiled form costs more than it saves. The project's own headers stay out too, so
# a change to one rebuilds only the files that include it.
set(MINIGOLF_PCH_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <random> <set> <sstream> <string>
    <string_view> <thread> <typeindex> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
function(minigolf_precompiled_headers target)
  if(NOT MINIGOLF_PCH)
    return()
  endif()
  if(NOT TARGET minigolf_pch)
    set(anchor ${CMAKE_BINARY_DIR}/pch_anchor.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "// The libraries' precompiled header's own translation unit.\n")
    add_library(minigolf_pch OBJECT ${anchor})
    target_link_libraries(minigolf_pch PRIVATE glm::glm Threads::Threads)
    target_precompile_headers(minigolf_pch PRIVATE ${MINIGOLF_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM minigolf_pch)
endfunction()

# One static library per module folder: every .cpp in the folder is part of it.
#   minigolf_module(engine_core DEPS glm::glm ...)
function(minigolf_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    # A build made only to run (the checked and the web builds) compiles each module as a few
    # large files: the shared headers are parsed once per batch instead of once per file.
    if(MINIGOLF_UNITY)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    minigolf_precompiled_headers(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

function(minigolf_test_definitions name)
  target_compile_definitions(${name} PRIVATE
    MINIGOLF_CONTENT_DIR="${MINIGOLF_CONTENT_DIR}"
    MINIGOLF_FIXTURE_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    MINIGOLF_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# With MINIGOLF_TEST_PCH, what nearly every test file includes is precompiled once for all the
# test binaries (they share their compiler options, as a shared precompiled header needs):
# GoogleTest, the JSON library and the libraries' standard headers, but none of the project's
# own, so a change to an engine header rebuilds only the tests that include it.
function(minigolf_test_precompiled_headers)
  if(NOT MINIGOLF_TEST_PCH)
    return()
  endif()
  set(anchor ${CMAKE_BINARY_DIR}/test_pch_anchor.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// The precompiled header's own translation unit.\n")
  add_library(minigolf_test_pch OBJECT ${anchor})
  target_link_libraries(minigolf_test_pch PRIVATE engine_core GTest::gmock GTest::gtest)
  minigolf_test_definitions(minigolf_test_pch)
  target_precompile_headers(minigolf_test_pch PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <fstream>
    ${MINIGOLF_PCH_HEADERS})
endfunction()

# One test binary per test folder: every .cpp in the folder, linked with gtest_main.
#   minigolf_test(test_engine_core DEPS engine_core)
function(minigolf_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gmock GTest::gtest_main)
  minigolf_test_definitions(${name})
  if(TARGET minigolf_test_pch)
    target_precompile_headers(${name} REUSE_FROM minigolf_test_pch)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
