# Prints each workflow preset of CMakePresets.json that CI runs, one line
# each: its name, then the CMakes it runs on (system: the one on the PATH;
# newest: scripts/newest-cmake.sh's), as its vendor field lists them
# ("vendor": { "HeapPtr": { "cmake": [...] } }), the system one by default.
# So a workflow preset added there is run by scripts/check.sh unasked.
# Run with: cmake -P scripts/workflows.cmake
cmake_minimum_required(VERSION 3.21)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${index} name)
  string(JSON cmakes ERROR_VARIABLE none GET "${presets}" workflowPresets ${index} vendor HeapPtr cmake)
  set(list system)
  if(NOT none)
    set(list)
    string(JSON length LENGTH "${cmakes}")
    math(EXPR cmake_last "${length} - 1")
    foreach(at RANGE ${cmake_last})
      string(JSON cmake GET "${cmakes}" ${at})
      if(NOT cmake MATCHES "^(system|newest)$")
        message(FATAL_ERROR "CMakePresets.json: workflow ${name} names the CMake \"${cmake}\": system or newest")
      endif()
      list(APPEND list ${cmake})
    endforeach()
  endif()
  list(JOIN list " " list)
  # message() writes to standard error; this is for a pipe.
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name} ${list}")
endforeach()
