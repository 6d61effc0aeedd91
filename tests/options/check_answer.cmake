# Runs a program with no terminal (standard input from /dev/null, its output
# captured) and checks its exit status and what it wrote on each stream:
#
#   cmake -DPROGRAM=<path> -DARGUMENTS=<a,b> -DSTATUS=<n>
#         [-DSTDOUT_LINES=<n>] [-DSTDOUT_FIRST=<line>]
#         [-DSTDERR_LINES=<n>] [-DSTDERR_FIRST=<line>] [-DSTDOUT_TO=<file>] -P check_answer.cmake
#
# A stream's line count and first line are checked when given. With
# STDOUT_TO, standard output goes to that file (/dev/full, say) instead.

string(REPLACE "," ";" ARGUMENTS "${ARGUMENTS}")
if(DEFINED STDOUT_TO)
  execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
    INPUT_FILE /dev/null OUTPUT_FILE ${STDOUT_TO} ERROR_VARIABLE stderr RESULT_VARIABLE status)
  set(stdout "")
else()
  execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
    INPUT_FILE /dev/null OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
endif()

set(faults "")
if(NOT status STREQUAL STATUS)
  string(APPEND faults "exit status ${status}, expected ${STATUS}\n")
endif()

foreach(stream stdout stderr)
  string(TOUPPER ${stream} name)
  string(REGEX MATCHALL "\n" line_ends "${${stream}}")
  list(LENGTH line_ends lines)
  if(DEFINED ${name}_LINES AND NOT lines EQUAL ${name}_LINES)
    string(APPEND faults "${stream}: ${lines} lines, expected ${${name}_LINES}\n")
  endif()
  if(DEFINED ${name}_FIRST)
    string(REGEX REPLACE "\n.*" "" first "${${stream}}")
    if(NOT first STREQUAL ${name}_FIRST)
      string(APPEND faults "${stream}: first line \"${first}\", expected \"${${name}_FIRST}\"\n")
    endif()
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS}:\n${faults}stdout was:\n${stdout}stderr was:\n${stderr}")
endif()
