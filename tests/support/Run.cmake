# The one way the cmake -P scripts run a command and report a failure.
#
# run([ALLOW_FAILURE] [STEP <words>] [RESULT <var>] [OUTPUT <var>] [ERROR <var>]
#     [INPUT_FILE <file>] [OUTPUT_FILE <file>] [WORKING_DIRECTORY <dir>]
#     [TIMEOUT <seconds>] [IN_TERMINAL] COMMAND <command> [<argument>...])
#   Runs the command. Its standard output and error, together, are left in
#   `output` (or the OUTPUT variable); ERROR keeps standard error apart;
#   OUTPUT_FILE writes them to a file instead; IN_TERMINAL leaves the
#   terminal to the command. Its status goes to RESULT: a number, or
#   execute_process's words for a signal or a timeout. Unless ALLOW_FAILURE,
#   any status but 0 ends the script as finish() does, with the command, what
#   it printed and STEP (what the command was for) in the message.
#
# fail(<words>...)
#   Records a failure and goes on, so that one run reports every fault.
#
# finish(<words>...)
#   Ends the script: with every recorded failure as its error, or with the
#   words as its status message when there is none.
#
# heapptr_copy_sources(<source-dir> <root>)
#   <root> made afresh, a copy of the project's files at <source-dir> but its
#   build/ and .git: a clone's worth, for a test that runs what a user runs.
include_guard(GLOBAL)

function(run)
  cmake_parse_arguments(PARSE_ARGV 0 arg "ALLOW_FAILURE;IN_TERMINAL"
                        "STEP;RESULT;OUTPUT;ERROR;INPUT_FILE;OUTPUT_FILE;WORKING_DIRECTORY;TIMEOUT" "COMMAND")
  if(NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "run(): COMMAND <command> [<argument>...] after the options, not: ${ARGV}")
  endif()
  if(NOT arg_OUTPUT)
    set(arg_OUTPUT output)
  endif()
  set(options)
  foreach(option IN ITEMS INPUT_FILE WORKING_DIRECTORY TIMEOUT)
    if(DEFINED arg_${option})
      list(APPEND options ${option} "${arg_${option}}")
    endif()
  endforeach()
  if(arg_IN_TERMINAL)
    # Nothing captured.
  elseif(arg_OUTPUT_FILE)
    list(APPEND options OUTPUT_FILE "${arg_OUTPUT_FILE}")
    if(arg_ERROR)
      list(APPEND options ERROR_VARIABLE error)
    else()
      list(APPEND options ERROR_FILE "${arg_OUTPUT_FILE}")
    endif()
  elseif(arg_ERROR)
    list(APPEND options OUTPUT_VARIABLE captured ERROR_VARIABLE error)
  else()
    list(APPEND options OUTPUT_VARIABLE captured ERROR_VARIABLE captured)
  endif()
  execute_process(COMMAND ${arg_COMMAND} ${options} RESULT_VARIABLE result)
  set(${arg_OUTPUT} "${captured}" PARENT_SCOPE)
  if(arg_ERROR)
    set(${arg_ERROR} "${error}" PARENT_SCOPE)
  endif()
  if(arg_RESULT)
    set(${arg_RESULT} "${result}" PARENT_SCOPE)
  endif()
  if(NOT arg_ALLOW_FAILURE AND NOT result STREQUAL "0")
    list(JOIN arg_COMMAND " " command)
    if(NOT arg_STEP)
      set(arg_STEP "${command}")
    endif()
    if(result MATCHES "^[0-9]+$")
      set(ending "ended with status ${result}")
    else()
      set(ending "ended abnormally: ${result}")
    endif()
    if(arg_STEP STREQUAL command)
      fail("${arg_STEP} ${ending}.\n${captured}${error}")
    else()
      fail("${arg_STEP} ${ending} (${command}).\n${captured}${error}")
    endif()
    finish()
  endif()
endfunction()

# The calling function's arguments joined as given, a semicolon in one kept:
# a macro, so that ARGC and ARGV<n> are the caller's.
macro(heapptr_arguments_as_text out)
  set(${out} "")
  set(heapptr_index 0)
  while(heapptr_index LESS ARGC)
    string(APPEND ${out} "${ARGV${heapptr_index}}")
    math(EXPR heapptr_index "${heapptr_index} + 1")
  endwhile()
endmacro()

function(fail)
  heapptr_arguments_as_text(text)
  set_property(GLOBAL APPEND_STRING PROPERTY heapptr_failures "${text}\n")
endfunction()

function(finish)
  get_property(failures GLOBAL PROPERTY heapptr_failures)
  if(NOT "${failures}" STREQUAL "")
    message(FATAL_ERROR "${failures}")
  endif()
  heapptr_arguments_as_text(text)
  if(NOT "${text}" STREQUAL "")
    message(STATUS "${text}")
  endif()
endfunction()

function(heapptr_copy_sources source_dir root)
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}")
  file(GLOB entries RELATIVE "${source_dir}" "${source_dir}/*")
  list(REMOVE_ITEM entries build .git)
  foreach(entry IN LISTS entries)
    file(COPY "${source_dir}/${entry}" DESTINATION "${root}")
  endforeach()
endfunction()
