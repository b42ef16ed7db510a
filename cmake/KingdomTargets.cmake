# One static library per top-level source folder. Sources are picked up by glob
# so that adding a file needs no edit here; engine/testing is its own library.
function(kingdom_add_layer layer deps)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/${layer}/testing/")
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${layer}_empty.cpp)
    file(WRITE ${stub} "// ${layer} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${layer} STATIC ${sources})
  target_include_directories(${layer} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${layer} PUBLIC ${deps})
  if(layer STREQUAL "engine")
    target_link_libraries(engine PUBLIC nlohmann_json::nlohmann_json fmt::fmt)
    target_compile_definitions(engine PUBLIC KINGDOM_GAME_LIBRARY="${KINGDOM_GAME_LIBRARY}")
    file(GLOB_RECURSE testing_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/testing/*.cpp)
    if(testing_sources)
      add_library(engine_testing STATIC ${testing_sources})
    else()
      set(stub ${CMAKE_BINARY_DIR}/stubs/engine_testing_empty.cpp)
      file(WRITE ${stub} "// engine testing support has no sources yet\n")
      add_library(engine_testing STATIC ${stub})
    endif()
    target_link_libraries(engine_testing PUBLIC engine GTest::gtest)
    # Tests and benchmarks read fixtures from the source tree; the game itself never does.
    target_compile_definitions(engine_testing PUBLIC KINGDOM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
endfunction()

# One test program per source folder: every *Test.cpp below tests/<layer>/.
# The bodies of a folder's shared test fixtures (*Fixture.cpp) are compiled
# once, into a test-support library that this folder's tests and those of
# every later folder link, instead of in every test that includes them.
function(kingdom_add_tests layer)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Fixture.cpp)
  if(support)
    add_library(${layer}_test_support STATIC ${support})
    target_link_libraries(${layer}_test_support PUBLIC ${ARGN} engine_testing GTest::gtest)
    set_property(GLOBAL APPEND PROPERTY KINGDOM_TEST_SUPPORT ${layer}_test_support)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  if(NOT sources)
    return()
  endif()
  get_property(supports GLOBAL PROPERTY KINGDOM_TEST_SUPPORT)
  add_executable(${layer}_tests ${sources})
  target_link_libraries(${layer}_tests PRIVATE ${ARGN} ${supports} engine_testing GTest::gtest GTest::gtest_main
                                               GTest::gmock)
  gtest_discover_tests(${layer}_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "KINGDOM_TEST_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# One benchmark program per source folder: every *Bench.cpp below bench/<layer>/.
function(kingdom_add_benchmarks layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Bench.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${layer}_bench ${sources})
  target_link_libraries(${layer}_bench PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${layer}_bench PRIVATE KINGDOM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()
