# The programs run from a test, without a terminal and without a display,
# answering their options.
set(usage_line "Usage: chortleon [--terminal | --window [--aspect]] [--jokes FILE]")
set(checker_usage_line "usage: chortleon-jokecheck [joke file]")

# program_answers(<test> <target or path> [ARGUMENTS ...] STATUS n
#                 [STDOUT_LINES n] [STDOUT_FIRST line] [STDERR_LINES n] [STDERR_FIRST line]
#                 [STDOUT_TO file])
function(program_answers test target)
  cmake_parse_arguments(PARSE_ARGV 2 answer "" "STATUS;STDOUT_LINES;STDOUT_FIRST;STDERR_LINES;STDERR_FIRST;STDOUT_TO"
    "ARGUMENTS")
  # The arguments go to the script joined by commas: a list would be split.
  string(REPLACE ";" "," arguments "${answer_ARGUMENTS}")
  set(program ${target})
  if(TARGET ${target})
    set(program $<TARGET_FILE:${target}>)
  endif()
  set(definitions -DPROGRAM=${program} -DARGUMENTS=${arguments} -DSTATUS=${answer_STATUS})
  foreach(check STDOUT_LINES STDOUT_FIRST STDERR_LINES STDERR_FIRST STDOUT_TO)
    if(DEFINED answer_${check})
      list(APPEND definitions "-D${check}=${answer_${check}}")
    endif()
  endforeach()
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    ${CMAKE_COMMAND} ${definitions} -P ${CMAKE_CURRENT_LIST_DIR}/check_answer.cmake)
endfunction()

program_answers(chortleon_help_shows_usage_keys_files_and_statuses chortleon ARGUMENTS --help
  STATUS 0 STDOUT_FIRST ${usage_line} STDERR_LINES 0)
program_answers(chortleon_version_is_the_projects chortleon ARGUMENTS --version
  STATUS 0 STDOUT_FIRST "chortleon ${PROJECT_VERSION}" STDOUT_LINES 1 STDERR_LINES 0)
# An answer that cannot be written (a full disk) fails, as the coreutils'
# answers do, and says so where it can.
foreach(answer help version)
  program_answers(chortleon_${answer}_that_cannot_be_written_fails chortleon ARGUMENTS --${answer} STDOUT_TO /dev/full
    STATUS 1 STDERR_FIRST "chortleon: cannot write the ${answer}: No space left on device" STDERR_LINES 1)
endforeach()
program_answers(chortleon_unknown_option_gets_the_usage_on_stderr chortleon ARGUMENTS --bogus
  STATUS 2 STDOUT_LINES 0 STDERR_FIRST ${usage_line} STDERR_LINES 2)
program_answers(chortleon_two_options_get_the_usage_on_stderr chortleon ARGUMENTS --terminal --help
  STATUS 2 STDOUT_LINES 0 STDERR_FIRST ${usage_line} STDERR_LINES 2)
program_answers(chortleon_window_without_a_display_says_why chortleon ARGUMENTS --window
  STATUS 1 STDOUT_LINES 0 STDERR_FIRST "chortleon: cannot open a window: no display found" STDERR_LINES 2)
program_answers(chortleon_terminal_needs_a_terminal chortleon ARGUMENTS --terminal
  STATUS 1 STDOUT_LINES 0 STDERR_FIRST "chortleon: needs a terminal on standard input and output" STDERR_LINES 1)
program_answers(chortleon_without_arguments_needs_a_terminal chortleon
  STATUS 1 STDOUT_LINES 0 STDERR_FIRST "chortleon: needs a terminal on standard input and output" STDERR_LINES 1)
program_answers(jokecheck_help_shows_usage_and_statuses chortleon-jokecheck ARGUMENTS --help
  STATUS 0 STDOUT_FIRST ${checker_usage_line} STDERR_LINES 0)
program_answers(jokecheck_two_files_get_the_usage_on_stderr chortleon-jokecheck ARGUMENTS a.dat b.dat
  STATUS 2 STDOUT_LINES 0 STDERR_FIRST ${checker_usage_line} STDERR_LINES 2)
program_answers(jokecheck_crlf_needs_two_files chortleon-jokecheck ARGUMENTS --crlf a.dat
  STATUS 2 STDOUT_LINES 0 STDERR_FIRST ${checker_usage_line} STDERR_LINES 2)
program_answers(build_launcher_starts_the_built_game ${CMAKE_BINARY_DIR}/chortleon-launcher ARGUMENTS --version
  STATUS 0 STDOUT_FIRST "chortleon ${PROJECT_VERSION}" STDOUT_LINES 1 STDERR_LINES 0)
