# Warnings for the project's own targets only; the public HeapPtr target never
# carries them, so consumers keep their own choice.
add_library(heapptr_warnings INTERFACE)
add_library(HeapPtr::warnings ALIAS heapptr_warnings)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(
    heapptr_warnings
    INTERFACE -Wall
              -Wextra
              -Wpedantic
              -Wshadow
              -Wconversion
              -Wsign-conversion
              -Wold-style-cast
              -Wnon-virtual-dtor
              $<$<BOOL:${HEAPPTR_WARNINGS_AS_ERRORS}>:-Werror>)
elseif(MSVC)
  target_compile_options(heapptr_warnings INTERFACE /W4 $<$<BOOL:${HEAPPTR_WARNINGS_AS_ERRORS}>:/WX>)
endif()
