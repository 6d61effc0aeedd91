# The browser front end: its pure parts natively, like every unit test, and
# the built site (scripts/build-web.sh, which ./test.sh runs first) played
# in a real headless Chromium over the DevTools protocol. Debian's
# python3-websocket lives under /usr/bin/python3.
add_executable(chortleon_web_tests
  platform/canvas_layout_test.cpp
  platform/glyph_bundle_test.cpp
  platform/saved_files_test.cpp
  platform/web_keys_test.cpp
)
target_link_libraries(chortleon_web_tests PRIVATE chortleon_platform_web GTest::gtest_main)
gtest_discover_tests(chortleon_web_tests DISCOVERY_TIMEOUT 60)

if(NOT CHORTLEON_SANITIZE)
  set(web_build ${CMAKE_SOURCE_DIR}/build-web)
  function(web_e2e_test name)
    add_test(NAME web_${name}
      COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/play_in_browser_test.py
        --site ${web_build}/site --glyphs ${web_build}/vga-glyphs.bin --jokes ${CMAKE_SOURCE_DIR}/data/jokes.dat
        ${ARGN})
    set_tests_properties(web_${name} PROPERTIES LABELS "web;e2e" TIMEOUT 180)
  endfunction()
  foreach(test IN ITEMS
      the_board_shows_the_fonts_glyphs_in_the_exact_vga_colours
      a_screen_of_twice_the_density_gets_twice_the_pixels_a_dot
      the_game_picks_up_where_it_was_when_a_frozen_tab_comes_back
      typed_names_appear_and_a_round_plays_to_its_solution
      saved_scores_are_back_after_a_reload
      the_sound_reaches_the_web_audio_output_whole
      the_browsers_use_of_the_games_keys_is_prevented
      alt_enter_and_the_pages_button_switch_the_full_screen
      a_bad_joke_file_of_the_players_takes_the_games_joke_file_error)
    web_e2e_test(${test} GameInBrowser.test_${test})
  endforeach()
  web_e2e_test(a_fatal_error_shows_its_message_on_the_page BrokenSite.test_a_fatal_error_shows_its_message_on_the_page)

  # The Worker build (scripts/build-web-worker.sh) is a measured alternative,
  # not part of the suite: its page thread can wait on the game's locks, which
  # emscripten reports on the console, so its browser tests are run by hand
  # (play_in_browser_test.py --worker --site build-web-worker/site ...).
endif()
