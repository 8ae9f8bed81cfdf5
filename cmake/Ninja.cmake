# What both entry points of the quick start, CMakeLists.txt and
# cmake/RunDemo.cmake, do when the presets' generator has no Ninja to run:
# say what to do, before CMake's own errors end in a misleading one about the
# compiler. Included in a project and in a script alike.
include_guard(GLOBAL)

# The programs CMake's Ninja generators look for, in CMake's order.
set(HEAPPTR_NINJA_NAMES ninja-build ninja samu)
# The README's quick start without presets, which needs no Ninja (its block
# <!-- quick start without presets -->; tests/configuration holds the advice
# to it).
set(HEAPPTR_WITHOUT_PRESETS "cmake -S . -B build/plain -DHEAPPTR_BUILD_TESTS=OFF"
                            "cmake --build build/plain --target heapptr_demo" "build/plain/demo/heapptr_demo")

# heapptr_require_ninja(<what needs it> <where the commands run>): stops,
# with the advice, when no Ninja is on the PATH. The search is CMake's own,
# which the generator would repeat.
function(heapptr_require_ninja what where)
  find_program(heapptr_ninja NAMES ${HEAPPTR_NINJA_NAMES} NAMES_PER_DIR NO_CACHE)
  if(heapptr_ninja)
    return()
  endif()
  list(JOIN HEAPPTR_WITHOUT_PRESETS "\n  " commands)
  message(FATAL_ERROR "${what} needs Ninja, and there is none on the PATH. Install it (on Debian: apt-get install "
                      "ninja-build), or give its path as CMAKE_MAKE_PROGRAM. Or build and run the demonstration "
                      "without presets, in CMake's default generator, as the README's quick start without presets "
                      "does, in ${where}:\n  ${commands}")
endfunction()
