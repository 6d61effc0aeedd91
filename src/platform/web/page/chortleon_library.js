// What the page does for the game (see page_imports.h), linked into the
// game's JavaScript with --js-library. Each function hands over to the page's
// Chortleon object (chortleon_page.js); those that wait suspend the game
// through Asyncify until the page wakes it.
mergeInto(LibraryManager.library, {
  chortleon_page_show_rows: function (frame, width, height, top, count, left, columns) {
    Chortleon.showRows(HEAPU8.buffer, frame, width, height, top, count, left, columns);
  },
  chortleon_page_viewport: function (out) {
    var size = Chortleon.boardArea();
    HEAPF64[out >> 3] = size.width;
    HEAPF64[(out >> 3) + 1] = size.height;
    HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
  },
  chortleon_page_place_canvas: function (cssWidth, cssHeight) {
    Chortleon.placeCanvas(cssWidth, cssHeight);
  },
  chortleon_page_wait__deps: ['$Asyncify'],
  chortleon_page_wait: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) { Chortleon.idle(milliseconds, wakeUp, true); });
  },
  chortleon_page_sleep__deps: ['$Asyncify'],
  chortleon_page_sleep: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) { Chortleon.idle(milliseconds, wakeUp, false); });
  },
  chortleon_page_seconds_since_midnight: function () {
    var now = new Date();
    var midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
    return (now.getTime() - midnight.getTime()) / 1000;
  },
  chortleon_page_audio_rate: function (rate) {
    Chortleon.audio.useRate(rate);
  },
  chortleon_page_audio_queue: function (samples, count) {
    Chortleon.audio.queue(HEAPU8.subarray(samples, samples + count));
  },
  chortleon_page_audio_speaker_off: function () {
    Chortleon.audio.speakerOff();
  },
  chortleon_page_audio_finish__deps: ['$Asyncify'],
  chortleon_page_audio_finish: function () {
    return Asyncify.handleSleep(function (wakeUp) { Chortleon.audio.finish(wakeUp); });
  },
  // Stores the file, then calls done with 0, or with 1 once the page has
  // told why not.
  $chortleonKeepFile: function (name, bytes, length, done) {
    var fileName = UTF8ToString(name);
    var contents = HEAPU8.slice(bytes, bytes + length);
    Chortleon.storage.put(fileName, contents).then(function () { done(0); }, function (problem) {
      console.warn('Chortleon: ' + fileName + ' not kept in the browser: ' + problem);
      done(1);
    });
  },
  chortleon_page_store_file__deps: ['$Asyncify', '$chortleonKeepFile'],
  chortleon_page_store_file: function (name, bytes, length) {
    return Asyncify.handleSleep(function (wakeUp) { chortleonKeepFile(name, bytes, length, wakeUp); });
  },
  chortleon_page_program_ended: function (status, farewell, report) {
    Chortleon.programEnded(status, UTF8ToString(farewell), UTF8ToString(report));
  },
});
