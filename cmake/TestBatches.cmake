# mivy_test_batches(TARGET LABEL label WORKING_DIRECTORY dir) registers a GoogleTest program
# with ctest as batches of tests (cmake/TestBatchesWrite.cmake says how they are cut). The list
# is made when ctest runs, from the program as built, so a new test needs no CMake run.
#
# A ctest test is then a batch: `ctest -L test_<folder>` and `ctest -R Suite` select as before;
# one test is run by the program itself, `build/bin/test_<folder> --gtest_filter=Suite.Test`.
set(MIVY_TEST_BATCH 8 CACHE STRING "Tests of one suite that one ctest process runs at most")

function(mivy_test_batches target)
  cmake_parse_arguments(ARG "" "LABEL;WORKING_DIRECTORY" "" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches_include.cmake")
  set(results "${CMAKE_BINARY_DIR}/test-results")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
if(EXISTS \"\${program}\")
  if(NOT EXISTS [==[${list_file}]==] OR \"\${program}\" IS_NEWER_THAN [==[${list_file}]==]
     OR [==[${PROJECT_SOURCE_DIR}/cmake/TestBatchesWrite.cmake]==] IS_NEWER_THAN [==[${list_file}]==])
    execute_process(COMMAND [==[${CMAKE_COMMAND}]==]
      -D \"PROGRAM=\${program}\" -D [==[NAME=${target}]==] -D [==[LABEL=${ARG_LABEL}]==]
      -D [==[WORKING_DIR=${ARG_WORKING_DIRECTORY}]==] -D [==[RESULTS_DIR=${results}]==]
      -D [==[BATCH=${MIVY_TEST_BATCH}]==] -D TIMEOUT=60 -D [==[OUT=${list_file}]==]
      -P [==[${PROJECT_SOURCE_DIR}/cmake/TestBatchesWrite.cmake]==]
      RESULT_VARIABLE written)
    if(NOT written EQUAL 0)
      file(REMOVE [==[${list_file}]==])
      add_test([==[${target}.NOT_LISTED]==] [==[${target}.NOT_LISTED]==])
      return()
    endif()
  endif()
  include([==[${list_file}]==])
else()
  add_test([==[${target}.NOT_BUILT]==] [==[${target}.NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
