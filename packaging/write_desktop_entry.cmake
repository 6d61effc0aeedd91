# Writes the desktop entry with the installed launcher's full path, so that
# a menu starts the game whatever PATH its session has (root's and some
# sessions' lack /usr/games):
#
#   DESKTOP_OUTPUT, DESKTOP_LAUNCHER
#
# Run at install time, when the prefix is known. In Exec the path is one
# quoted argument, its quote, backquote, dollar and backslash escaped with a
# backslash; the entry's own string escapes then double every backslash.
set(quoted "${DESKTOP_LAUNCHER}")
foreach(reserved "\\" "\"" "`" "$")
  string(REPLACE "${reserved}" "\\${reserved}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" DESKTOP_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" DESKTOP_TRY_EXEC "${DESKTOP_LAUNCHER}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/chortleon.desktop.in ${DESKTOP_OUTPUT} @ONLY)
