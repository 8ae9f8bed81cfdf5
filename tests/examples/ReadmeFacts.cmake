# The README's prose where it restates a fact of the code: each statement
# below is rebuilt from the file that holds the fact and must be in the
# README as written (line breaks aside), so that changing either side alone
# fails. Run with cmake -P and: README, ROOT.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)
include(${ROOT}/tests/support/Standards.cmake)
include(${ROOT}/cmake/WarningFlags.cmake)

file(READ "${README}" readme)
string(REGEX REPLACE "[ \n]+" " " readme "${readme}")

# said(<statement> <where the fact is>): the README holds the statement.
function(said statement source)
  string(FIND "${readme}" "${statement}" at)
  if(at EQUAL -1)
    fail("README.md does not say \"${statement}\", which ${source} makes true")
  endif()
endfunction()

# read(<file> <regex> <out>): the first group of the regex in the file.
function(read file regex out)
  file(READ "${ROOT}/${file}" text)
  if(NOT text MATCHES "${regex}")
    fail("${file} has nothing matching ${regex}")
    finish()
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The CMake versions: the presets' minimum, and the project's below it.
read(CMakePresets.json "\"cmakeMinimumRequired\": { \"major\": ([0-9]+), \"minor\": [0-9]+" presets_major)
read(CMakePresets.json "\"cmakeMinimumRequired\": { \"major\": [0-9]+, \"minor\": ([0-9]+)" presets_minor)
read(CMakeLists.txt "cmake_minimum_required[(]VERSION ([0-9.]+)[)]" project_minimum)
said("It needs CMake ${presets_major}.${presets_minor} or later" "CMakePresets.json's cmakeMinimumRequired")
math(EXPR below_presets "${presets_minor} - 1")
said("With CMake ${project_minimum} to ${presets_major}.${below_presets}, or without Ninja"
     "CMakeLists.txt's cmake_minimum_required and the presets'")

# The version, and the requests it answers (SameMajorVersion).
read(CMakeLists.txt "project[(]HeapPtr VERSION ([0-9]+[.][0-9]+[.][0-9]+)" version)
string(REPLACE "." ";" numbers "${version}")
list(GET numbers 0 major)
list(GET numbers 1 minor)
math(EXPR older_major "${major} - 1")
math(EXPR newer_major "${major} + 1")
math(EXPR newer_minor "${minor} + 1")
said("The package is version ${version} and takes requests within its major version up to itself: "
     "`find_package(HeapPtr ${major}.${minor})`, `${version}` or no version at all find it; `${older_major}.9` "
     "and `${newer_major}.0` (another major version) and `${major}.${newer_minor}` (newer than what is installed) "
     "do not" "CMakeLists.txt's project() version")

read(meson.build "meson_version: '>=([0-9]+[.][0-9]+)[.]0'" meson_minimum)
said("it needs Meson ${meson_minimum} or later" "meson.build's meson_version")

# The standards: HEAPPTR_EVERY_STANDARD, of which the newest only where the
# compiler offers it.
set(standards ${HEAPPTR_EVERY_STANDARD})
list(POP_BACK standards newest)
list(POP_BACK standards last)
list(POP_FRONT standards oldest)
list(JOIN standards ", " middle)
said("The header is tested at C++${oldest}, ${middle} and ${last}, and at C++${newest} with a compiler that offers it."
     "HEAPPTR_EVERY_STANDARD (tests/support/Standards.cmake)")
said("the standards matrix (C++${oldest} to C++${newest})" "HEAPPTR_EVERY_STANDARD")
said("from C++${oldest} to C++${last} (and C++${newest} where the compiler offers it)" "HEAPPTR_EVERY_STANDARD")

# The assertions' lines: the header's checks of m_ptr, in -> and *.
file(STRINGS "${ROOT}/pointer/HeapPtr.h" header)
set(number 0)
set(member "")
foreach(line IN LISTS header)
  math(EXPR number "${number} + 1")
  if(line MATCHES "operator->[(][)] const( |$)")
    set(member access)
  elseif(line MATCHES "operator[*][(][)] const( |$)")
    set(member dereference)
  elseif(line MATCHES "^ *assert[(]m_ptr != 0[)];$" AND member)
    set(line_${member} ${number})
    set(member "")
  endif()
endforeach()
said("the line of the check: ${line_access} for `->`, ${line_dereference} for `*`." "pointer/HeapPtr.h's assertions")
said("names the header and its line (${line_access} for `->`, ${line_dereference} for `*`)" "pointer/HeapPtr.h's assertions")

# The strict consumer's flags (cmake/WarningFlags.cmake).
set(counts one two three four five six seven eight nine ten)
list(LENGTH heapptr_strict_gnu_extras extras)
math(EXPR extras "${extras} - 1")
list(GET counts ${extras} extras)
said("for g++ this project's own list and ${extras} more" "heapptr_strict_gnu_extras's length")
if(NOT heapptr_strict_clang_flags STREQUAL "-Weverything;-Wno-c++98-compat;-Wno-c++98-compat-pedantic;-Wno-padded")
  fail("heapptr_strict_clang_flags is ${heapptr_strict_clang_flags}, not what README.md says: "
       "-Weverything but for C++98 compatibility and padding")
endif()
said("for clang++ `-Weverything` but for C++98 compatibility and padding" "heapptr_strict_clang_flags")

# The licence: the LICENSE file's, and the one meson.build declares.
read(LICENSE "^([A-Za-z0-9.-]+) License\n" licence)
read(meson.build "license: '([^']+)'" meson_licence)
said("under the ${licence} licence" "LICENSE")
if(NOT meson_licence STREQUAL licence)
  fail("meson.build declares the licence ${meson_licence}, LICENSE is ${licence}")
endif()

finish("the README's licence, versions, standards, assertion lines and strict flags are the code's")
