// The page's imports for the Worker build (CHORTLEON_WEB_WORKER in
// cmake/web.cmake), linked after chortleon_library.js, whose functions it
// keeps or replaces. main() runs on a thread of its own, a Web Worker
// (-sPROXY_TO_PTHREAD): what touches the page runs on the page's thread
// (__proxy), and the waits block the game's thread with Atomics.wait on
// shared memory instead of suspending it. The cells they wait on are those
// of worker_cells.cpp.
mergeInto(LibraryManager.library, {
  // The canvas takes no view of shared memory: the changed rows are copied
  // into a frame of the page's own.
  chortleon_page_show_rows__proxy: 'sync',
  chortleon_page_show_rows: function (frame, width, height, top, count, left, columns) {
    var bytes = width * height * 4;
    if (!Chortleon.workerFrame || Chortleon.workerFrame.byteLength !== bytes) {
      Chortleon.workerFrame = new ArrayBuffer(bytes);
    }
    var copy = new Uint8Array(Chortleon.workerFrame);
    for (var y = top; y < top + count; ++y) {
      var at = (y * width + left) * 4;
      copy.set(HEAPU8.subarray(frame + at, frame + at + columns * 4), at);
    }
    Chortleon.showRows(Chortleon.workerFrame, 0, width, height, top, count, left, columns);
    // A move to a screen of another density need not resize the tab: the
    // next draw sees it.
    _chortleon_worker_note_viewport();
  },
  chortleon_page_show_rows__deps: ['chortleon_worker_note_viewport'],

  // The page notes the tab's size in shared memory before it wakes the game
  // and after each draw; the game reads it there.
  chortleon_worker_note_viewport__proxy: 'sync',
  chortleon_worker_note_viewport__deps: ['chortleon_page_viewport_of_page'],
  chortleon_worker_note_viewport: function () {
    _chortleon_page_viewport_of_page(_chortleon_web_worker_viewport());
  },
  // chortleon_library.js's reading of the tab, kept under another name.
  chortleon_page_viewport_of_page: LibraryManager.library.chortleon_page_viewport,
  chortleon_page_viewport__deps: ['chortleon_worker_note_viewport'],
  chortleon_page_viewport: function (out) {
    var noted = _chortleon_web_worker_viewport();
    if (HEAPF64[(noted >> 3) + 2] === 0) _chortleon_worker_note_viewport();
    HEAPF64.copyWithin(out >> 3, noted >> 3, (noted >> 3) + 3);
  },
  chortleon_page_place_canvas__proxy: 'async',
  chortleon_page_audio_rate__proxy: 'async',
  chortleon_page_audio_queue__proxy: 'sync',
  chortleon_page_audio_speaker_off__proxy: 'async',
  chortleon_page_program_ended__proxy: 'sync',

  // The page sets the wake and notifies it at a key or a resize. A wait
  // that finds it set returns at once, so a key that comes between the
  // game's look at its keys and its wait is never missed.
  chortleon_page_wait__deps: ['chortleon_worker_note_viewport'],
  chortleon_page_wait__postset:
    'if (!ENVIRONMENT_IS_PTHREAD) Chortleon.wakeWorker = function () {\n' +
    '  if (!runtimeInitialized) return;\n' +
    '  _chortleon_worker_note_viewport();\n' +
    '  var wake = _chortleon_web_worker_cells() >> 2;\n' +
    '  Atomics.store(HEAP32, wake, 1);\n' +
    '  Atomics.notify(HEAP32, wake);\n' +
    '};',
  chortleon_page_wait: function (milliseconds) {
    var wake = _chortleon_web_worker_cells() >> 2;
    Atomics.wait(HEAP32, wake, 0, milliseconds);
    Atomics.store(HEAP32, wake, 0);
  },
  chortleon_page_sleep__deps: [],
  chortleon_page_sleep: function (milliseconds) {
    Atomics.wait(HEAP32, (_chortleon_web_worker_cells() >> 2) + 1, 0, milliseconds);
  },

  // The page's work the game waits for: begun on the page's thread, which
  // writes its answer into the answer cell; the game's thread blocks until then.
  $chortleonAwaitPage: function (begin) {
    var answer = (_chortleon_web_worker_cells() >> 2) + 2;
    Atomics.store(HEAP32, answer, 0);
    begin(answer << 2);
    while (Atomics.load(HEAP32, answer) === 0) Atomics.wait(HEAP32, answer, 0);
    return Atomics.load(HEAP32, answer) - 1;
  },
  $chortleonAnswer: function (cell, result) {
    Atomics.store(HEAP32, cell >> 2, result + 1);
    Atomics.notify(HEAP32, cell >> 2);
  },
  chortleon_worker_begin_finish__proxy: 'sync',
  chortleon_worker_begin_finish__deps: ['$chortleonAnswer'],
  chortleon_worker_begin_finish: function (cell) {
    Chortleon.audio.finish(function () { chortleonAnswer(cell, 0); });
  },
  chortleon_page_audio_finish__deps: ['$chortleonAwaitPage', 'chortleon_worker_begin_finish'],
  chortleon_page_audio_finish: function () {
    chortleonAwaitPage(_chortleon_worker_begin_finish);
  },
  chortleon_worker_begin_store__proxy: 'sync',
  chortleon_worker_begin_store__deps: ['$chortleonAnswer', '$chortleonKeepFile'],
  chortleon_worker_begin_store: function (cell, name, bytes, length) {
    chortleonKeepFile(name, bytes, length, function (result) { chortleonAnswer(cell, result); });
  },
  chortleon_page_store_file__deps: ['$chortleonAwaitPage', 'chortleon_worker_begin_store'],
  chortleon_page_store_file: function (name, bytes, length) {
    return chortleonAwaitPage(function (cell) { return _chortleon_worker_begin_store(cell, name, bytes, length); });
  },
});
