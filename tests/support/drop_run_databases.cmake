# Drops the server databases a test run made (its company templates and the
# pooled companies of its cases), named after the run's token in FOLDER, on the
# server VORLIX_TEST_PG reaches. A private server of scripts/pg-server.sh
# (VORLIX_PG_DIR set) goes whole at the end of the run and is left alone.
#   cmake -DFOLDER=<path> -DPSQL=<psql> -P drop_run_databases.cmake
if(NOT DEFINED ENV{VORLIX_TEST_PG} OR DEFINED ENV{VORLIX_PG_DIR} OR NOT EXISTS "${FOLDER}/templates/token")
  return()
endif()
file(READ "${FOLDER}/templates/token" token)
string(STRIP "${token}" token)
if(NOT token MATCHES "^[0-9a-z]+$")
  message(FATAL_ERROR "unexpected run token in ${FOLDER}/templates/token")
endif()
execute_process(
  COMMAND ${PSQL} "$ENV{VORLIX_TEST_PG}" -qAt -c
          "SELECT datname FROM pg_database WHERE datname ~ '^vorlix_(tpl|pool)_${token}_'"
  OUTPUT_VARIABLE names RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list the run's server databases")
endif()
string(REPLACE "\n" ";" names "${names}")
foreach(name ${names})
  execute_process(COMMAND ${PSQL} "$ENV{VORLIX_TEST_PG}" -qAt -c "DROP DATABASE IF EXISTS ${name} WITH (FORCE)"
                  RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    # FORCE may not end an autovacuum worker of the server's own role; the
    # plain drop waits a few seconds for it to leave.
    execute_process(COMMAND ${PSQL} "$ENV{VORLIX_TEST_PG}" -qAt -c "DROP DATABASE IF EXISTS ${name}"
                    RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot drop ${name}")
  endif()
endforeach()
