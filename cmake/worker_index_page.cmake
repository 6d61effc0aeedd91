# The Worker build's index.html: the page's own, loading the game through
# chortleon_worker_start.js instead of chortleon.js.
#   cmake -DINPUT=index.html -DOUTPUT=site/index.html -P worker_index_page.cmake
set(game_script "<script src=\"chortleon.js\"></script>")
file(READ "${INPUT}" page)
string(FIND "${page}" "${game_script}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${INPUT} no longer loads the game with ${game_script}")
endif()
string(REPLACE "${game_script}" "<script src=\"chortleon_worker_start.js\"></script>" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
