# The printers of debugger/ in gdb and in lldb, on a Debug and an optimised
# (RelWithDebInfo) build of the demo: stopped before `p1 = p3;` (line 24),
# after it (in the first Fred::service() call, looking at the demo's frame)
# and after `delete p2.release();` (in Wilson's constructor), each pointer's
# printed value must be `empty` where it holds nothing, and otherwise the
# very address it holds (read plainly, without the printer) and the fields
# of the Fred it should own there. Where an optimised build leaves a debugger
# without the stop or misreading the pointer itself, that value is not
# checked; but each debugger must show an owning and an empty pointer in
# each build. The builds are the fixtures' (Build.cmake): the quick start's,
# Debug, and the optimised one, shared with the other debugger tests. Run
# with cmake -P and: SOURCE_DIR, TOOLS (gdb, lldb or both), GDB and LLDB
# (their paths, as TOOLS needs), BUILD_Debug and BUILD_RelWithDebInfo (the
# builds' folders), WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

# stop  pointer  the Fred it owns there (-1: empty)
set(expected 24 p1 -1 24 p3 1 service p1 4 service p2 0 service p3 1 wilson p1 4 wilson p2 -1 wilson p3 1)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(build IN ITEMS Debug RelWithDebInfo)
  file(GLOB_RECURSE program "${BUILD_${build}}/demo/heapptr_demo")
  if(NOT program)
    fail("no ${build} build of the demo in ${BUILD_${build}}: its fixture's setup did not make one")
    continue()
  endif()

  foreach(tool IN LISTS TOOLS)
    set(arguments)
    if(tool STREQUAL "gdb")
      # In a sample's member (or what an optimised build inlined into it),
      # the demo's own frame is selected.
      # (No semicolons: CMake would split the command at them.)
      set(stop "python exec(\"fs = [gdb.newest_frame()]\\nwhile fs[-1].older() is not None: fs.append(fs[-1].older())\\ni = [j for j, f in enumerate(fs) if 'runDemonstration' in (f.name() or '')][0]\\nfs[i].select()\\nn = ' '.join(f.name() or '' for f in fs[:i])\\nk = 'service' if 'service' in n else 'wilson' if 'Wilson' in n else fs[i].find_sal().line\\nprint('@stop', k)\")")
      list(APPEND arguments -q -nx -batch -ex "source ${SOURCE_DIR}/debugger/heapptr_gdb.py")
      list(APPEND arguments -ex "break main.cpp:24" -ex "tbreak Fred::service" -ex "break Wilson::Wilson")
      list(APPEND arguments -ex run)
      foreach(round RANGE 2)
        list(APPEND arguments -ex "${stop}")
        foreach(pointer IN ITEMS p1 p2 p3)
          list(APPEND arguments -ex "echo @${pointer}\\n" -ex "print ${pointer}" -ex "echo @raw\\n"
               -ex "print/x (unsigned long) ${pointer}.m_ptr")
        endforeach()
        if(round LESS 2)
          list(APPEND arguments -ex continue)
        endif()
      endforeach()
      set(command ${GDB} ${arguments} ${program})
    else()
      # lldb echoes each command: the markers are spelled so that only their output matches.
      set(stop "script exec(\"fs = list(lldb.thread)\\ni = [j for j, f in enumerate(fs) if 'runDemonstration' in (f.GetFunctionName() or '')][0]\\nlldb.thread.SetSelectedFrame(i)\\nn = ' '.join(f.GetFunctionName() or '' for f in fs[:i])\\nk = 'service' if 'service' in n else 'wilson' if 'Wilson' in n else fs[i].GetLineEntry().GetLine()\\nprint(chr(64) + 'stop', k)\")")
      list(APPEND arguments -b -x --no-use-colors -o "command script import ${SOURCE_DIR}/debugger/heapptr_lldb.py")
      list(APPEND arguments -o "b main.cpp:24" -o "breakpoint set -o true -n Fred::service" -o "b Wilson::Wilson")
      # The program reads its line from nowhere, and does not wait at its prompt.
      list(APPEND arguments -o "process launch -i /dev/null")
      foreach(round RANGE 2)
        list(APPEND arguments -o "${stop}")
        foreach(pointer IN ITEMS p1 p2 p3)
          list(APPEND arguments -o "script print(chr(64) + '${pointer}')" -o "p ${pointer}"
               -o "script print(chr(64) + 'raw')"
               -o "p/x (unsigned long) ${pointer}.m_ptr")
        endforeach()
        # Not past the last stop: the program would wait at its prompt.
        if(round LESS 2)
          list(APPEND arguments -o continue)
        endif()
      endforeach()
      set(command ${LLDB} ${arguments} ${program})
    endif()
    unset(ENV{DEBUGINFOD_URLS})
    run(ALLOW_FAILURE STEP "${tool} on the ${build} build" INPUT_FILE /dev/null COMMAND ${command})
    file(WRITE "${WORK_DIR}/${tool}-${build}.txt" "${output}")

    # Each stop's line, then per pointer: what the printer shows, and the raw address.
    set(line 0)
    set(owning 0)
    set(empty 0)
    string(REGEX MATCHALL "@stop [0-9a-z]+|@p[0-9]\n[^@]*@raw\n[^\n]*\n[^@]*" items "${output}")
    foreach(item IN LISTS items)
      if(item MATCHES "^@stop ([0-9a-z]+)")
        set(line ${CMAKE_MATCH_1})
        continue()
      endif()
      string(REGEX MATCH "^@(p[0-9])\n([^@]*)@raw\n(.*)$" item "${item}")
      set(pointer ${CMAKE_MATCH_1})
      set(printed "${CMAKE_MATCH_2}")
      set(raw "${CMAKE_MATCH_3}")
      string(REGEX REPLACE "(^|\n)\\(lldb\\) [^\n]*" "" printed "${printed}")
      string(REGEX MATCH "0x[0-9a-f]+" address "${raw}")
      string(REGEX REPLACE "^0x0*" "0x" address "${address}")
      if(address STREQUAL "0x")
        set(address "= 0")
      endif()
      # gdb: `$1 = owning 0x... = {m_id = 4}`; lldb: `(HeapPtr<Fred>) owning 0x... {`, then `m_id = 4` alone.
      string(REGEX REPLACE "[\n ]+" " " printed "${printed}")
      string(REGEX REPLACE "^ *(\\$[0-9]+ = |\\(HeapPtr<Fred>\\) )" "" printed "${printed}")
      string(STRIP "${printed}" printed)
      list(LENGTH expected count)
      math(EXPR last "${count} - 1")
      foreach(index RANGE 0 ${last} 3)
        list(GET expected ${index} at)
        math(EXPR next "${index} + 1")
        list(GET expected ${next} which)
        math(EXPR next "${index} + 2")
        list(GET expected ${next} id)
        if(NOT at STREQUAL line OR NOT which STREQUAL pointer)
          continue()
        endif()
        # The debugger's own reading, without the printer, must agree first.
        if(id EQUAL -1 AND address STREQUAL "= 0")
          set(want "empty")
          math(EXPR empty "${empty} + 1")
        elseif(NOT id EQUAL -1 AND NOT address STREQUAL "= 0")
          if(tool STREQUAL "gdb")
            set(want "owning ${address} = {m_id = ${id}}")
          else()
            set(want "owning ${address} { m_id = ${id} }")
          endif()
          math(EXPR owning "${owning} + 1")
        else()
          continue()
        endif()
        if(NOT printed STREQUAL want)
          fail("${tool}, ${build} build, stop ${line}: `print ${pointer}` shows \"${printed}\", not \"${want}\"")
        endif()
      endforeach()
    endforeach()
    if(owning EQUAL 0 OR empty EQUAL 0)
      fail("${tool}, ${build} build: ${owning} owning and ${empty} empty pointers checked, not one of each at least "
           "(${WORK_DIR}/${tool}-${build}.txt)")
    endif()
    math(EXPR checked "${owning} + ${empty}")
    string(APPEND summary " ${tool} ${build}: ${checked};")
  endforeach()
endforeach()
finish("the printers show what the pointers hold; values checked:${summary}")
