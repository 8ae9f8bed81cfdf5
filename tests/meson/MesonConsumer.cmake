# The consumer of tests/package/consumer/ built by Meson from
# tests/meson/consumer/meson.build, offline, by one ROUTE: `installed`, the
# pkg-config file in PREFIX alone, no fallback; or `subproject`, SOURCE_DIR
# linked in as subprojects/heapptr, the fallback forced. Either must find
# heapptr VERSION, compile with the header's folder of that route, under
# strict warnings, and run. Run with cmake -P and MESON, ROUTE, SOURCE_DIR,
# PREFIX, PKGCONFIG_DIR and INCLUDEDIR (relative to PREFIX), VERSION, CXX,
# CMAKE_CXX_COMPILER_ID, CXX_FLAGS, LINKER_FLAGS, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../package/Common.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../package/StrictWarnings.cmake)

set(consumer "${WORK_DIR}/consumer")
set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${consumer}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/consumer/meson.build" "${CMAKE_CURRENT_LIST_DIR}/../package/consumer/main.cpp"
          "${CMAKE_CURRENT_LIST_DIR}/../package/consumer/Document.h" DESTINATION "${consumer}")

if(ROUTE STREQUAL "installed")
  # Whatever else the machine has installed stays out of the answer.
  set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${PKGCONFIG_DIR}")
  set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/${PKGCONFIG_DIR}")
  set(options --wrap-mode=nofallback)
  set(expected_include "${PREFIX}/${INCLUDEDIR}")
elseif(ROUTE STREQUAL "subproject")
  file(MAKE_DIRECTORY "${consumer}/subprojects")
  file(CREATE_LINK "${SOURCE_DIR}" "${consumer}/subprojects/heapptr" COPY_ON_ERROR SYMBOLIC)
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_LIBDIR} "${WORK_DIR}/no-packages")
  set(options --wrap-mode=nodownload --force-fallback-for=heapptr)
  set(expected_include "${SOURCE_DIR}/pointer")
else()
  fail("ROUTE is \"${ROUTE}\": installed or subproject")
  finish()
endif()

list(JOIN heapptr_strict_warnings " " strict)
set(ENV{CXX} "${CXX}")
set(ENV{CXXFLAGS} "${CXX_FLAGS} ${strict}")
set(ENV{LDFLAGS} "${CXX_FLAGS} ${LINKER_FLAGS}")
run(COMMAND ${MESON} setup ${options} "${build}" "${consumer}")
set(setup "${output}")
if(NOT setup MATCHES "[Dd]ependency heapptr found: YES ([^ \n]+)")
  fail("Meson did not say which heapptr it found:\n${setup}")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  fail("Meson found heapptr ${CMAKE_MATCH_1}; the project is ${VERSION}\n${setup}")
endif()
if(ROUTE STREQUAL "subproject")
  # The subproject's own version, besides its dependency's.
  run(COMMAND ${MESON} introspect "${build}" --projectinfo)
  string(JSON subproject ERROR_VARIABLE error GET "${output}" subprojects 0 name)
  string(JSON subproject_version ERROR_VARIABLE error GET "${output}" subprojects 0 version)
  if(NOT subproject STREQUAL "heapptr" OR NOT subproject_version STREQUAL VERSION)
    fail("the subproject is ${subproject} ${subproject_version}, not heapptr ${VERSION}: ${output}")
  endif()
endif()

# The header's folder of this route, and no other, on the compile line.
file(READ "${build}/compile_commands.json" commands)
string(JSON command GET "${commands}" 0 command)
string(JSON directory GET "${commands}" 0 directory)
string(REGEX MATCHALL "-I[^ ]+" includes "${command}")
file(REAL_PATH "${expected_include}" expected_include)
set(found "")
foreach(include IN LISTS includes)
  string(SUBSTRING "${include}" 2 -1 include)
  file(REAL_PATH "${include}" include BASE_DIRECTORY "${directory}")
  if(EXISTS "${include}/HeapPtr.h")
    list(APPEND found "${include}")
  endif()
endforeach()
if(NOT found STREQUAL expected_include)
  fail("the consumer took HeapPtr.h from ${found}, not from ${expected_include}:\n${command}")
endif()

run(COMMAND ${MESON} compile -C "${build}")
run_consumer("${build}/consumer${CMAKE_EXECUTABLE_SUFFIX}")
finish("Meson builds the consumer with heapptr ${VERSION}, ${ROUTE}, from ${found}")
