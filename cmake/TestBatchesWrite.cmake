# Run by ctest (through a program's include file, see cmake/TestBatches.cmake) when the program
# is newer than its list: asks the program for its tests and writes one ctest test per batch.
#
# In: PROGRAM, NAME (the target), LABEL, WORKING_DIR, RESULTS_DIR, BATCH (tests a batch holds at
# most), TIMEOUT (seconds the listing may take), OUT (the file to write).
#
# A batch is one process that runs several tests of one suite in turn: the suite's shared set-up
# (its local server, say) is paid once for the batch instead of once a test. A suite of more than
# BATCH tests is cut into that many nearly equal parts, named SUITE#1, SUITE#2, ... Each batch
# writes GoogleTest's own report of every test's time under RESULTS_DIR (scripts/ci-times reads
# them).

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIR}"
                TIMEOUT ${TIMEOUT}
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE listing_error
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(REPLACE "\n" "\n    " listing "${listing}${listing_error}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n    ${listing}")
endif()

# "Suite." lines, each followed by its "  Test" lines; parameterised ones carry a comment.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_${suite})
  elseif(line MATCHES "^  +([^ ]+)$" AND NOT suite STREQUAL "")
    list(APPEND tests_${suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(script "")
foreach(suite IN LISTS suites)
  list(LENGTH tests_${suite} count)
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR parts "(${count} + ${BATCH} - 1) / ${BATCH}")
  foreach(part RANGE 1 ${parts})
    if(parts EQUAL 1)
      set(test "${NAME}.${suite}")
      set(filter "${suite}.*")
    else()
      set(test "${NAME}.${suite}#${part}")
      # Tests first..last of the suite: parts as equal as whole tests allow.
      math(EXPR first "(${part} - 1) * ${count} / ${parts}")
      math(EXPR last "${part} * ${count} / ${parts} - 1")
      set(filter "")
      foreach(index RANGE ${first} ${last})
        list(GET tests_${suite} ${index} one)
        string(APPEND filter "${suite}.${one}:")
      endforeach()
    endif()
    string(REPLACE "/" "_" report "${test}")
    string(REPLACE "#" "_" report "${report}")
    string(APPEND script
      "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==]"
      " [==[--gtest_output=xml:${RESULTS_DIR}/${report}.xml]==])\n"
      "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${LABEL}]==]"
      " WORKING_DIRECTORY [==[${WORKING_DIR}]==])\n")
  endforeach()
endforeach()
file(WRITE "${OUT}" "${script}")
