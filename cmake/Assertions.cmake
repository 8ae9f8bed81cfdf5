# The demo, the tests and the benchmark are about HeapPtr's assertions, so
# they keep them in every configuration, optimised ones included. That is
# done per target (heapptr_warnings brings it along), never by editing the
# global CMAKE_CXX_FLAGS_<CONFIG>: those belong to the user. `-UNDEBUG`
# comes after the configuration's flags on the command line, so it wins.
# A target about NDEBUG builds themselves (the hardened death tests and
# benchmark) sets its property HEAPPTR_NDEBUG and gets `-DNDEBUG` there instead.
add_library(heapptr_assertions INTERFACE)
target_compile_options(heapptr_assertions INTERFACE $<IF:$<BOOL:$<TARGET_PROPERTY:HEAPPTR_NDEBUG>>,-DNDEBUG,-UNDEBUG>)

# CMake's own Release flags define NDEBUG; that is not a request, but NDEBUG
# put anywhere else by hand is one, and is answered rather than ignored.
function(heapptr_report_ndebug_requests)
  set(sources CMAKE_CXX_FLAGS)
  if(CMAKE_CONFIGURATION_TYPES)
    set(configs ${CMAKE_CONFIGURATION_TYPES})
  else()
    set(configs ${CMAKE_BUILD_TYPE})
  endif()
  foreach(config IN LISTS configs)
    string(TOUPPER "${config}" config)
    string(STRIP "${CMAKE_CXX_FLAGS_${config}_INIT}" default)
    if(NOT CMAKE_CXX_FLAGS_${config} STREQUAL default)
      list(APPEND sources CMAKE_CXX_FLAGS_${config})
    endif()
  endforeach()
  set(requests)
  foreach(source IN LISTS sources)
    if(" ${${source}} " MATCHES " [-/]DNDEBUG[= ]")
      list(APPEND requests ${source})
    endif()
  endforeach()
  get_property(definitions DIRECTORY PROPERTY COMPILE_DEFINITIONS)
  if("NDEBUG" IN_LIST definitions OR definitions MATCHES "(^|;)NDEBUG=")
    list(APPEND requests "the directory's compile definitions")
  endif()
  if(requests)
    list(JOIN requests ", " requests)
    message(WARNING "NDEBUG is requested in ${requests}, but this project's own targets (the demo, "
                    "the tests, the benchmark) keep their assertions: they exist to show them. "
                    "A project that uses the header follows its own NDEBUG, as for any assert.")
  endif()
endfunction()
heapptr_report_ndebug_requests()
