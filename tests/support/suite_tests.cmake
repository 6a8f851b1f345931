# Read by CTest for each test program: CTest tests of GoogleTest suites, a suite
# that runs on both backends counted as two (ledger_tests:Backends/JVEntry.*/SQLite
# and ledger_tests:Backends/JVEntry.*/PostgreSQL), whose cases run one after the
# other in one process; small suites share a test, named by its first suite and
# how many follow (ledger_tests:JVEntryInput.* (+3); `ctest -N -V` shows each
# test's filter). Two programs may hold suites of one name: the test's name
# begins with its program's. The include file CMakeLists.txt writes for the program sets
#   TEST_PROGRAM, TEST_LISTING (where the program's list of cases is kept),
#   TEST_WORKING_DIRECTORY, TEST_TMP, TEST_CMAKE (the cmake program).
# The list is asked of the program again only when the program is newer.
if(NOT EXISTS "${TEST_PROGRAM}")
  add_test("${TEST_PROGRAM}_NOT_BUILT" "${TEST_PROGRAM}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${TEST_LISTING}" OR "${TEST_PROGRAM}" IS_NEWER_THAN "${TEST_LISTING}")
  execute_process(COMMAND "${TEST_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "TMPDIR=${TEST_TMP}"
                          "${TEST_PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${TEST_WORKING_DIRECTORY}" TIMEOUT 60
                  OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE listed)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed: ${listed}")
  endif()
  file(WRITE "${TEST_LISTING}" "${listing}")
endif()

get_filename_component(program_name "${TEST_PROGRAM}" NAME)
file(STRINGS "${TEST_LISTING}" lines)
set(filters "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    continue()
  elseif(line MATCHES "^  [^ /]+/([^ ]+)")
    set(filter "${suite}.*/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  [^ ]+")
    set(filter "${suite}.*")
  else()
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${program_name}:${filter}" key)
  if(NOT DEFINED cases_${key})
    list(APPEND filters "${filter}")
    set(cases_${key} 0)
  endif()
  math(EXPR cases_${key} "${cases_${key}} + 1")
endforeach()

# A process costs its start (the libraries, the application) whatever it runs:
# suites are run in batches of about `batch_cost` in one process each, the
# suites on the server (named for it) apart from the others, their cases counted
# four times. A suite past that size runs alone. Until CTest has timed a run, the
# costliest batches start first; the last to start are then the quick ones.
set(batch_cost 40)
function(add_batch suites cost)
  list(JOIN suites ":" filter)
  list(LENGTH suites count)
  list(GET suites 0 first)
  set(name "${program_name}:${first}")
  if(count GREATER 1)
    math(EXPR more "${count} - 1")
    string(APPEND name " (+${more})")
  endif()
  add_test("${name}" "${TEST_PROGRAM}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${TEST_WORKING_DIRECTORY}"
                       TIMEOUT 900 COST ${cost} FIXTURES_REQUIRED test_folder
                       ENVIRONMENT "VORLIX_TEST_TMP=${TEST_TMP}")
endfunction()
foreach(on_server TRUE FALSE)
  set(batch "")
  set(batch_total 0)
  foreach(filter IN LISTS filters)
    string(MAKE_C_IDENTIFIER "${program_name}:${filter}" key)
    set(cost ${cases_${key}})
    set(server FALSE)
    if(filter MATCHES "/PostgreSQL$" OR filter MATCHES "(^|/)(Postgres|Server)[A-Za-z]*\\.")
      set(server TRUE)
      math(EXPR cost "${cost} * 4")
    endif()
    if(NOT server STREQUAL on_server)
      continue()
    endif()
    math(EXPR total "${batch_total} + ${cost}")
    if(NOT batch STREQUAL "" AND total GREATER batch_cost)
      add_batch("${batch}" ${batch_total})
      set(batch "")
      set(batch_total 0)
    endif()
    list(APPEND batch "${filter}")
    math(EXPR batch_total "${batch_total} + ${cost}")
  endforeach()
  if(NOT batch STREQUAL "")
    add_batch("${batch}" ${batch_total})
  endif()
endforeach()
