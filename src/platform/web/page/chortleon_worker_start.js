// The Worker build's page starts the game only when the page is isolated
// from other origins (its server sends Cross-Origin-Opener-Policy:
// same-origin and Cross-Origin-Embedder-Policy: require-corp). Elsewhere
// the browser withholds SharedArrayBuffer, on which the game's thread
// waits, and the page says why the game cannot start.
'use strict';

(function () {
  if (self.crossOriginIsolated && typeof SharedArrayBuffer === 'function') {
    var game = document.createElement('script');
    game.src = 'chortleon.js';
    document.body.appendChild(game);
    return;
  }
  Chortleon.programEnded(1, '', 'chortleon: this page runs the game in a Web Worker, which needs ' +
    'SharedArrayBuffer: the server must send the headers "Cross-Origin-Opener-Policy: same-origin" and ' +
    '"Cross-Origin-Embedder-Policy: require-corp" (scripts/serve-isolated.py does).');
})();
