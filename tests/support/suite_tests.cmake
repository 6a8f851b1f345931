# Read by CTest for each test program: one CTest test per GoogleTest suite, and
# per backend of a suite that runs on both (Backends/JVEntry.*/SQLite and
# Backends/JVEntry.*/PostgreSQL), whose cases run one after the other in one
# process. The include file CMakeLists.txt writes for the program sets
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

file(STRINGS "${TEST_LISTING}" lines)
set(filters "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  [^ /]+/([^ ]+)")
    list(APPEND filters "${suite}.*/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  [^ ]+")
    list(APPEND filters "${suite}.*")
  endif()
endforeach()
list(REMOVE_DUPLICATES filters)

foreach(filter IN LISTS filters)
  add_test("${filter}" "${TEST_PROGRAM}" "--gtest_filter=${filter}")
  set_tests_properties("${filter}" PROPERTIES WORKING_DIRECTORY "${TEST_WORKING_DIRECTORY}" TIMEOUT 900
                       FIXTURES_REQUIRED test_folder ENVIRONMENT "VORLIX_TEST_TMP=${TEST_TMP}")
endforeach()
