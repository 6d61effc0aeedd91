# Writes a copy of the launcher that starts the game binary given and fills
# the game folder from the data folder given:
#
#   LAUNCHER_OUTPUT, LAUNCHER_BINARY, LAUNCHER_DATA
#
# Included at configure time for the build tree and run at install time for
# the installed prefix. The paths are written in single quotes, a quote
# inside them closed, escaped and reopened, so no path is ever read as code.
function(shell_quoted text out)
  string(REPLACE "'" "'\\''" escaped "${text}")
  set(${out} "'${escaped}'" PARENT_SCOPE)
endfunction()

shell_quoted("${LAUNCHER_BINARY}" LAUNCHER_BINARY)
shell_quoted("${LAUNCHER_DATA}" LAUNCHER_DATA)
configure_file(${CMAKE_CURRENT_LIST_DIR}/launcher.sh.in ${LAUNCHER_OUTPUT} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
