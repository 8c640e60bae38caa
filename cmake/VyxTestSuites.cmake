# Registers a GoogleTest program's tests with CTest, one CTest test per test suite: run by CTest
# before it runs the tests (the file that vyx_tests generates includes it when the program is newer
# than its list). A test suite runs in one process, so a test program starts once per suite instead
# of once per case; a GUI test program's start (Qt, Mesa) costs about a second of processor time.
#
# Variables: VYX_EXECUTABLE, VYX_LAUNCHER (may be empty), VYX_WORKING_DIR, VYX_PREFIX, VYX_PROPERTIES
# (a list of property names and values), VYX_OUTPUT (the CTest file written).

execute_process(
  COMMAND ${VYX_LAUNCHER} "${VYX_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${VYX_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${VYX_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# The listing: "Suite." (a typed suite adds "  # TypeParam = ..."), then "  Case" lines. Suite names
# hold letters, digits, '_' and '/'.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( |$)")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)

set(properties)
foreach(value IN LISTS VYX_PROPERTIES)
  string(APPEND properties " [==[${value}]==]")
endforeach()
set(script "")
foreach(suite IN LISTS suites)
  set(name "${VYX_PREFIX}${suite}")
  string(APPEND script
    "add_test([==[${name}]==] ${VYX_LAUNCHER} [==[${VYX_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VYX_WORKING_DIR}]==]${properties})\n")
endforeach()
if(NOT suites)
  string(APPEND script "add_test([==[${VYX_PREFIX}NO_TESTS]==] [==[${VYX_EXECUTABLE}]==] --gtest_list_tests)\n"
    "set_tests_properties([==[${VYX_PREFIX}NO_TESTS]==] PROPERTIES WILL_FAIL TRUE)\n")
endif()
file(WRITE "${VYX_OUTPUT}" "${script}")
