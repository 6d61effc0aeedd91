#pragma once
// What the page does for the game (page/chortleon_library.js). The four
// that wait suspend the game (ASYNCIFY) and give the tab back to the browser
// until they end: CMakeLists.txt lists them as the imports that suspend.
#include <cstddef>
#include <cstdint>

extern "C" {
// ---- the board
// Shows the part of rows [top, top + count) of the frame from pixel left,
// columns pixels wide: frame is the whole frame, RGBA bytes, width pixels a
// row and height rows, at the same place every time.
void chortleon_page_show_rows(const std::uint8_t* frame, int width, int height, int top, int count, int left,
                              int columns);
// The tab's inner size in CSS pixels and its devicePixelRatio, into three doubles.
void chortleon_page_viewport(double* sizeAndRatio);
void chortleon_page_place_canvas(double cssWidth, double cssHeight);
// Idles until a key or a resize of the tab wakes the game, or for at most
// this long.
void chortleon_page_wait(double milliseconds);
void chortleon_page_sleep(double milliseconds);

// ---- time
double chortleon_page_seconds_since_midnight();

// ---- the sound
void chortleon_page_audio_rate(int rate);
void chortleon_page_audio_queue(const std::uint8_t* samples, std::size_t count);
void chortleon_page_audio_speaker_off();
// Returns once what was queued has been heard, or at once without audio.
void chortleon_page_audio_finish();

// ---- the browser's storage
// 0 once stored, else the page tells why in the console.
int chortleon_page_store_file(const char* name, const char* bytes, std::size_t length);

// ---- the end
void chortleon_page_program_ended(int status, const char* farewell, const char* report);
}
