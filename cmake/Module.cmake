# The named module heapptr (pointer/heapptr.cppm), opt in: it needs CMake to
# scan the sources for modules (3.28 and later) and a compiler that CMake can
# scan with. Where either is missing the option says so in one line, and the
# build is the header's alone.
option(HEAPPTR_BUILD_MODULE "Build the C++20 module heapptr, target HeapPtr::Module (CMake 3.28, clang++ 16 or later)"
       OFF)
if(NOT HEAPPTR_BUILD_MODULE)
  return()
endif()
set(heapptr_module_refused)
if(CMAKE_VERSION VERSION_LESS 3.28)
  set(heapptr_module_refused "CMake ${CMAKE_VERSION} does not scan sources for modules (3.28 and later do)")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
  set(heapptr_module_refused "g++ ${CMAKE_CXX_COMPILER_VERSION} cannot import such a module (g++ 14 and clang++ 16 can)")
elseif(NOT CMAKE_CXX_SCANDEP_SOURCE)
  set(heapptr_module_refused "CMake cannot scan for modules with ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT CMAKE_CXX_COMPILER_CLANG_SCAN_DEPS)
  set(heapptr_module_refused "clang-scan-deps was not found beside ${CMAKE_CXX_COMPILER} (Debian: clang-tools-19)")
endif()
if(heapptr_module_refused)
  message(NOTICE "HEAPPTR_BUILD_MODULE: no module heapptr: ${heapptr_module_refused}.")
  return()
endif()

add_library(HeapPtrModule STATIC)
add_library(HeapPtr::Module ALIAS HeapPtrModule)
target_sources(HeapPtrModule PUBLIC FILE_SET CXX_MODULES BASE_DIRS ${PROJECT_SOURCE_DIR}/pointer FILES
                                    ${PROJECT_SOURCE_DIR}/pointer/heapptr.cppm)
target_compile_features(HeapPtrModule PUBLIC cxx_std_20)
target_link_libraries(HeapPtrModule PUBLIC HeapPtr)
set_target_properties(HeapPtrModule PROPERTIES EXPORT_NAME Module)
