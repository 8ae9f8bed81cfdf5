# Warnings for the project's own targets only; the public HeapPtr target never
# carries them, so consumers keep their own choice. Every own target links
# this one, so it also brings the live assertions along. The flags are
# WarningFlags.cmake's.
include(${CMAKE_CURRENT_LIST_DIR}/WarningFlags.cmake)
add_library(heapptr_warnings INTERFACE)
target_link_libraries(heapptr_warnings INTERFACE heapptr_assertions)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(heapptr_warnings INTERFACE ${heapptr_warning_flags}
                                                    $<$<BOOL:${HEAPPTR_WARNINGS_AS_ERRORS}>:-Werror>)
elseif(MSVC)
  target_compile_options(heapptr_warnings INTERFACE /W4 $<$<BOOL:${HEAPPTR_WARNINGS_AS_ERRORS}>:/WX>)
endif()
