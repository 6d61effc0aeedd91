# Writes OUTPUT: the Debian copyright files of the console fonts the board's
# glyphs are read from (INPUTS, separated by |), one after the other, each
# under its name.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(text "The board's glyphs are taken at build time from these console fonts of Debian.\n")
foreach(input IN LISTS INPUTS)
  file(READ ${input} contents)
  string(APPEND text "\n==== ${input}\n\n${contents}")
endforeach()
file(WRITE ${OUTPUT} "${text}")
