include_guard(GLOBAL)

# A test that runs the demo program built by `target` through CheckDemo.cmake,
# the one runner of its transcript and status on every platform. EMULATOR
# (a command, such as valgrind's) replaces the platform's; any further
# arguments go to the runner (-DREADME=...).
function(heapptr_add_demo_test name target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EMULATOR")
  if(NOT arg_EMULATOR)
    set(arg_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  add_test(
    NAME ${name}
    COMMAND
      ${CMAKE_COMMAND} -DDEMO=$<TARGET_FILE:${target}> "-DEMULATOR=${arg_EMULATOR}"
      -DGOLDEN=${PROJECT_SOURCE_DIR}/tests/demo/transcript.golden -DWINDOWS=${WIN32}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name} ${arg_UNPARSED_ARGUMENTS} -P
      ${PROJECT_SOURCE_DIR}/tests/demo/CheckDemo.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
