# GoogleTest's CMake module for the cross builds. Every start of a test program costs a start of
# its runner (a Wine process, or node compiling the program's WebAssembly: a tenth of a second and
# more, several hundred times over), so a test program is one test that runs all its cases in one
# process, instead of one process per case as gtest_discover_tests registers them; a failure names
# its case in the output. BMI_CROSS_TEST_PROPERTIES are the properties every such test gets (the
# Wine session it needs, its label).
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)

function(gtest_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PRETTY_TYPES;NO_PRETTY_VALUES"
    "TEST_PREFIX;TEST_SUFFIX;WORKING_DIRECTORY;TEST_LIST;DISCOVERY_TIMEOUT;XML_OUTPUT_DIR;DISCOVERY_MODE"
    "EXTRA_ARGS;PROPERTIES;TEST_FILTER")
  set(directory ${CMAKE_CURRENT_BINARY_DIR})
  if(arg_WORKING_DIRECTORY)
    set(directory ${arg_WORKING_DIRECTORY})
  endif()
  add_test(NAME ${arg_TEST_PREFIX}${target}${arg_TEST_SUFFIX}
    COMMAND ${target} ${arg_EXTRA_ARGS}
    WORKING_DIRECTORY ${directory})
  set_tests_properties(${arg_TEST_PREFIX}${target}${arg_TEST_SUFFIX} PROPERTIES
    ${arg_PROPERTIES} ${BMI_CROSS_TEST_PROPERTIES})
endfunction()
