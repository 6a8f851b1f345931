# Empties the folder of a test run's temporary companies and templates:
#   cmake -DFOLDER=<path> -P reset_folder.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/templates")
