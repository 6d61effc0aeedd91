// The page around the game: the canvas the board is drawn on, the key
// events, the sound through Web Audio, the files kept in IndexedDB, the
// joke file a player loads, and the end of the game. The game's own code
// (chortleon.js, chortleon.wasm) reaches it through chortleon_library.js.
'use strict';

var Chortleon = (function () {
  var pageFolder = new URL('.', document.currentScript.src).href;
  var canvas = document.getElementById('board');
  var boardArea = document.getElementById('board-area');
  // A canvas updated outside the page's own frames: each blink phase costs
  // the tab about half the CPU it does through the compositor.
  var drawing = canvas.getContext('2d', { alpha: false, desynchronized: true });

  var page = {
    frames: 0,
    firstFrameAt: null, // milliseconds from the navigation to the first frame
    keyToFrame: [],    // milliseconds from a key event to the frame that followed it
    ended: null,       // {status, farewell, report} once the game is over
    problems: [],      // what went wrong on the page, as shown to the player
  };
  var keyAt = null;
  var waiting = null;  // {wakeUp, timer, wakeOnEvents} while the game idles

  // ---- the board

  // One ImageData over the game's whole frame, made again only when the
  // game's memory grows: a new one at each blink phase would leave the
  // tab's garbage collector work every few seconds.
  var frameImage = null, frameBuffer = null, frameAt = -1;
  page.showRows = function (buffer, frame, width, height, top, count, left, columns) {
    if (buffer !== frameBuffer || frame !== frameAt) {
      frameImage = new ImageData(new Uint8ClampedArray(buffer, frame, width * height * 4), width, height);
      frameBuffer = buffer;
      frameAt = frame;
    }
    drawing.putImageData(frameImage, 0, 0, left, top, columns, count);
    if (page.frames === 0) page.firstFrameAt = performance.now();
    page.frames += 1;
    if (keyAt !== null) {
      page.keyToFrame.push(performance.now() - keyAt);
      keyAt = null;
    }
  };

  page.boardArea = function () {
    return { width: boardArea.clientWidth, height: boardArea.clientHeight };
  };

  page.placeCanvas = function (cssWidth, cssHeight) {
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
  };

  // ---- idling: the game gives the tab back until its time is up, or, while
  // it waits for a key, until a key or a resize wakes it

  // A timer's milliseconds are whole, and one that fell short of a blink
  // phase's change would wake the game once more for nothing: rounded up.
  page.idle = function (milliseconds, wakeUp, wakeOnEvents) {
    waiting = { wakeUp: wakeUp, wakeOnEvents: wakeOnEvents, timer: 0 };
    waiting.timer = setTimeout(finishIdle, Math.max(0, Math.ceil(milliseconds)));
  };

  function finishIdle() {
    if (waiting === null) return;
    var wakeUp = waiting.wakeUp;
    clearTimeout(waiting.timer);
    waiting = null;
    wakeUp();
  }

  // (The Worker build's game waits on its own thread: its library sets
  // page.wakeWorker.)
  function wakeTheGame() {
    if (page.wakeWorker) page.wakeWorker();
    else if (waiting !== null && waiting.wakeOnEvents) finishIdle();
  }

  window.addEventListener('resize', wakeTheGame);

  // ---- keys: the game says which keys are its own; the browser's use of
  // those is prevented while the board has the focus

  var preventBrowserUse = 1, wakesTheGame = 2, togglesFullScreen = 4;

  function modifiersOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
           (event.metaKey ? 8 : 0) | (event.getModifierState && event.getModifierState('AltGraph') ? 16 : 0);
  }

  canvas.addEventListener('keydown', function (event) {
    page.audio.allow();
    if (event.isComposing || page.ended !== null || !Module.calledRun) return;
    Module.stringToUTF8(event.key, Module._chortleon_web_key_value(), Module._chortleon_web_key_value_room());
    var answer = Module._chortleon_web_key(modifiersOf(event));
    if (answer & preventBrowserUse) event.preventDefault();
    if (answer & togglesFullScreen) page.toggleFullScreen();
    if (answer & wakesTheGame) {
      if (keyAt === null) keyAt = performance.now();
      wakeTheGame();
    }
  });
  canvas.addEventListener('pointerdown', function () {
    page.audio.allow();
    canvas.focus();
  });

  page.toggleFullScreen = function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (boardArea.requestFullscreen) boardArea.requestFullscreen().catch(function () {});
    canvas.focus();
  };
  document.getElementById('full-screen').addEventListener('click', page.toggleFullScreen);

  // ---- the sound

  page.audio = (function () {
    // soundStarts: the context time of each sound's first frame (see heardAt);
    // blockStarts: performance.now() when the card started each sound;
    // silences: [context time it ended, seconds] of each silence of the output.
    var audio = { played: 0, underruns: 0, dropped: 0, posted: 0, soundStarts: [], blockStarts: [], silences: [] };
    var context = null, node = null, rate = 0, waitingChunks = [], drainWaiters = [];
    var startPending = true;
    // Between sounds the context is suspended, so a game waiting at a prompt
    // keeps no audio thread busy; the next block resumes it.
    var restDelay = 1000, restTimer = 0, resting = false, speakerOn = false;

    // Browsers keep audio off until the page has had a key or a click: the
    // context is made, and resumed, in one.
    audio.allow = function () {
      if (context === null) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
          context = new Context({ latencyHint: 'interactive' });
        } catch (problem) {
          context = null;
          return;
        }
        context.audioWorklet.addModule(pageFolder + 'card_output_worklet.js').then(function () {
          node = new AudioWorkletNode(context, 'chortleon-card-output', { numberOfInputs: 0, outputChannelCount: [1] });
          node.port.onmessage = function (event) { heard(event.data); };
          node.connect(context.destination);
          waitingChunks.splice(0).forEach(function (message) { node.port.postMessage(message); });
        }, function () { context = null; });
        // Made in a key, it rests until the first sound.
        restTimer = setTimeout(rest, restDelay);
      }
      // A context the browser held back starts with a later key; one resting
      // between sounds waits for the next sound.
      if (context !== null && context.state === 'suspended' && !resting) context.resume();
    };

    function playing() {
      return context !== null && (context.state === 'running' || resting);
    }

    function rest() {
      restTimer = 0;
      if (speakerOn || context === null || context.state !== 'running') return;
      resting = true;
      context.suspend();
    }

    function wake() {
      clearTimeout(restTimer);
      restTimer = 0;
      if (!resting) return;
      resting = false;
      context.resume();
    }

    function heard(report) {
      if (report.more) {
        if (speakerOn && page.ended === null) Module._chortleon_web_hand_over_sound();
        return;
      }
      audio.played = report.played;
      audio.underruns = report.underruns;
      audio.soundStarts.push.apply(audio.soundStarts, report.soundStarts);
      audio.silences.push.apply(audio.silences, report.silences);
      if (report.drained) {
        drainWaiters.splice(0).forEach(function (wakeUp) { wakeUp(); });
        if (!speakerOn && restTimer === 0) restTimer = setTimeout(rest, restDelay);
      }
    }

    function post(message, transfer) {
      if (node !== null) node.port.postMessage(message, transfer);
      else waitingChunks.push(message);
    }

    audio.useRate = function (cardRate) { rate = cardRate; };

    // Without a running context the samples are dropped; the card keeps its
    // own time, so the game waits for each sound as long as with sound.
    audio.queue = function (bytes) {
      if (startPending) audio.blockStarts.push(performance.now());
      startPending = false;
      speakerOn = true;
      if (!playing() || rate <= 0) {
        audio.dropped += bytes.length;
        return;
      }
      var samples = new Float32Array(bytes.length);
      for (var i = 0; i < bytes.length; ++i) samples[i] = (bytes[i] - 128) / 128;
      audio.posted += bytes.length;
      wake();
      post({ samples: samples, rate: rate }, [samples.buffer]);
    };

    audio.speakerOff = function () {
      startPending = true;
      speakerOn = false;
      post({ speakerOff: true });
    };

    // Once what was posted has been heard; at once without sound. A context
    // that stops reporting lets the game go on after a second.
    audio.finish = function (wakeUp) {
      if (!playing() || node === null) {
        wakeUp();
        return;
      }
      var done = false;
      var once = function () { if (!done) { done = true; wakeUp(); } };
      drainWaiters.push(once);
      setTimeout(once, 1000);
      post({ drain: true });
    };

    // A context time of the output as performance.now() reads it, once the
    // output runs (its timestamp is 0 until then), with the output's latency.
    audio.heardAt = function (contextTime) {
      var stamp = context.getOutputTimestamp();
      if (!stamp.performanceTime) return null;
      return stamp.performanceTime + (contextTime - stamp.contextTime) * 1000 + (context.outputLatency || 0) * 1000;
    };

    audio.state = function () {
      if (context === null) return 'none';
      return resting && context.state === 'suspended' ? 'resting' : context.state;
    };
    audio.outputRate = function () { return context === null ? 0 : context.sampleRate; };
    audio.cardRate = function () { return rate; };
    return audio;
  })();

  // ---- the files kept in the browser: one record a file in IndexedDB,
  // written in one transaction, put back into the game's folder before it starts

  page.storage = (function () {
    var databaseName = 'chortleon', storeName = 'files';
    function open() {
      return new Promise(function (resolve, reject) {
        var request = indexedDB.open(databaseName, 1);
        request.onupgradeneeded = function () { request.result.createObjectStore(storeName); };
        request.onsuccess = function () { resolve(request.result); };
        request.onerror = function () { reject(request.error); };
      });
    }
    function transaction(mode, work) {
      return open().then(function (database) {
        return new Promise(function (resolve, reject) {
          var step = database.transaction(storeName, mode);
          var result = work(step.objectStore(storeName));
          step.oncomplete = function () { database.close(); resolve(result.result); };
          step.onerror = step.onabort = function () { database.close(); reject(step.error); };
        });
      });
    }
    return {
      put: function (name, bytes) {
        return transaction('readwrite', function (files) { return files.put(bytes, name); });
      },
      all: function () {
        var names = [], contents = [];
        return transaction('readonly', function (files) {
          var cursor = files.openCursor();
          cursor.onsuccess = function () {
            if (!cursor.result) return;
            names.push(cursor.result.key);
            contents.push(cursor.result.value);
            cursor.result.continue();
          };
          return cursor;
        }).then(function () { return names.map(function (name, i) { return [name, contents[i]]; }); });
      },
    };
  })();

  function restoreSavedFiles() {
    Module.addRunDependency('chortleon-saved-files');
    page.storage.all().then(function (files) {
      Module.FS.mkdirTree(Chortleon.gameFolder);
      files.forEach(function (file) { Module.FS.writeFile(Chortleon.gameFolder + '/' + file[0], file[1]); });
    }, function (problem) {
      console.warn('Chortleon: the browser keeps no files for this page: ' + problem);
    }).then(function () { Module.removeRunDependency('chortleon-saved-files'); });
  }

  // ---- a joke file of the player's own, read by the game from its next joke on

  document.getElementById('joke-file').addEventListener('change', function (event) {
    var file = event.target.files[0];
    if (!file) return;
    file.arrayBuffer().then(function (bytes) {
      Module.FS.writeFile(Chortleon.gameFolder + '/jokes.dat', new Uint8Array(bytes));
      showNotice('The jokes of ' + file.name + ' are played from the next joke on.');
      canvas.focus();
    });
  });

  // ---- the end

  var notice = document.getElementById('notice');
  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = text === '';
  }

  page.programEnded = function (status, farewell, report) {
    page.ended = { status: status, farewell: farewell, report: report };
    document.getElementById('farewell').textContent = farewell;
    document.getElementById('report').textContent = report;
    document.getElementById('ending').hidden = false;
    document.getElementById('play-again').focus();
  };
  document.getElementById('play-again').addEventListener('click', function () { location.reload(); });

  function fatal(text) {
    page.problems.push(String(text));
    if (page.ended === null) page.programEnded(1, '', 'chortleon: ' + text);
  }

  page.gameFolder = '/game';
  page.module = {
    locateFile: function (path) { return pageFolder + path; },
    preRun: [restoreSavedFiles],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    onAbort: function (what) { fatal('the game stopped: ' + what); },
  };
  window.addEventListener('error', function (event) { fatal(event.message); });
  window.addEventListener('unhandledrejection', function (event) { fatal(event.reason); });

  canvas.focus();
  return page;
})();

var Module = Chortleon.module;
