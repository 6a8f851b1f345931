# Read by CTest for each test program: one CTest test per GoogleTest suite, and
# per backend of a suite that runs on both (ledger_tests:Backends/JVEntry.*/SQLite
# and ledger_tests:Backends/JVEntry.*/PostgreSQL), whose cases run one after the
# other in one process. Two programs may hold suites of one name: the test's
# name begins with its program's. The include file CMakeLists.txt writes for the program sets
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

# Until CTest has timed a run, the suites with the most cases start first, those
# on the server (named for it) counted as the slowest; the last to start are
# then the quick ones.
foreach(filter IN LISTS filters)
  string(MAKE_C_IDENTIFIER "${program_name}:${filter}" key)
  set(cost ${cases_${key}})
  if(filter MATCHES "/PostgreSQL$" OR filter MATCHES "(^|/)(Postgres|Server)[A-Za-z]*\\.")
    math(EXPR cost "${cost} * 4")
  endif()
  add_test("${program_name}:${filter}" "${TEST_PROGRAM}" "--gtest_filter=${filter}")
  set_tests_properties("${program_name}:${filter}" PROPERTIES WORKING_DIRECTORY "${TEST_WORKING_DIRECTORY}" TIMEOUT 900 COST ${cost}
                       FIXTURES_REQUIRED test_folder ENVIRONMENT "VORLIX_TEST_TMP=${TEST_TMP}")
endforeach()
