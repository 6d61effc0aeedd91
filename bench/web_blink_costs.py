#!/usr/bin/python3
"""What the blink of a waiting board costs a browser tab, taken apart
(headless Chromium, as bench/web_bench.py runs it), printed only:

  bench/web_blink_costs.py [--site build-web/site] [--glyphs build-web/vga-glyphs.bin] [--runs 3] [--seconds 8]

Small pages of their own change one 9x16 cell at the VGA blink rate (every
16/70 s) in each of the ways a page could (a canvas drawn at each phase, a
style switched, a CSS animation in steps, an animated PNG), over a
board-sized canvas of 720x400 dots shown at twice that size, beside an
empty page and a page that only wakes at that rate; then the game itself at
the sound question, as it draws and with its canvas updates left out. Each
figure is the CPU of the renderer processes and of the GPU process as a
share of one core, medians
over the runs quoted beside each run's figure."""

import os
import statistics
import sys
import tempfile
import struct
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_page import Browser, GamePage, SiteServer, find_chromium  # noqa: E402
from web_bench import children_of, cpu_seconds, reach_sound_question, site_arguments  # noqa: E402

PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="icon" href="data:,">
<style>html, body { margin: 0; height: 100%%; background: #000; }
#area { display: flex; height: 100%%; align-items: center; justify-content: center; position: relative; }
canvas { image-rendering: pixelated; } .over { position: absolute; }
@keyframes fade { 0%% { opacity: 0; } 50%% { opacity: 1; } }
@keyframes show { 0%% { visibility: hidden; } 50%% { visibility: visible; } }</style></head>
<body><div id="area">%s</div><script>
const phase = 16000 / 70;
function paint(canvas, lit, x, y, width, height, options) {
  const image = new ImageData(width, height);
  for (let i = 0; i < image.data.length; i += 4) image.data.set([lit ? 255 : 0, 85, 85, 255], i);
  canvas.getContext('2d', options).putImageData(image, x, y);
}
const board = document.getElementById('board'), cell = document.getElementById('cell');
const boardOptions = { alpha: false, desynchronized: !(board && 'synchronized' in board.dataset) };
if (board) paint(board, true, 0, 0, board.width, board.height, boardOptions);
const cellOptions = { alpha: false, desynchronized: Boolean(cell && 'desynchronized' in cell.dataset) };
if (cell) paint(cell, false, 0, 0, 9, 16, cellOptions);
let lit = false;
%s
</script></body></html>"""

BOARD = '<canvas id="board" width="720" height="400" style="width: 1440px; height: 800px"></canvas>'
CELL = '<canvas id="cell" class="over" width="9" height="16" style="width: 18px; height: 32px%s"></canvas>'
EACH_PHASE = "setInterval(() => { lit = !lit; %s }, phase);"
DRAW_IN_BOARD = "paint(board, lit, 333, 208, 9, 16, boardOptions);"

# (name, the page's elements, its script)
PAGES = [
    ("empty page", "", ""),
    ("wakes only, no drawing", BOARD, EACH_PHASE % ""),
    ("putImageData, desynchronized board", BOARD, EACH_PHASE % DRAW_IN_BOARD),
    ("putImageData, board shown 1:1", BOARD.replace("1440px", "720px").replace("800px", "400px"),
     EACH_PHASE % DRAW_IN_BOARD),
    ("putImageData, synchronized board", BOARD.replace("<canvas", "<canvas data-synchronized"),
     EACH_PHASE % DRAW_IN_BOARD),
    ("putImageData, one-cell canvas above", BOARD + CELL.replace("<canvas", "<canvas data-desynchronized") % "",
     EACH_PHASE % "paint(cell, lit, 0, 0, 9, 16, cellOptions);"),
    ("style.visibility of a cell above", BOARD + CELL % "",
     EACH_PHASE % "cell.style.visibility = lit ? 'visible' : 'hidden';"),
    ("CSS opacity steps of a cell above", BOARD + CELL % "; animation: fade 457.142857ms step-end infinite", ""),
    ("CSS visibility steps of a cell above", BOARD + CELL % "; animation: show 457.142857ms step-end infinite",
     ""),
    ("animated PNG of a cell above", BOARD + '<img class="over" src="blink.png" style="width: 18px; height: 32px">',
     ""),
]
SETTLE_MS = 2000


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def blinking_png():
    """A 9x16 animated PNG: clear, then opaque, each for 16/70 s, for ever."""
    width, height = 9, 16

    def frame(pixel):
        return zlib.compress(b"".join(b"\0" + pixel * width for _ in range(height)))

    def frame_control(number):
        return png_chunk(b"fcTL", struct.pack(">IIIIIHHBB", number, width, height, 0, 0, 16, 70, 0, 0))

    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            png_chunk(b"acTL", struct.pack(">II", 2, 0)) + frame_control(0) + png_chunk(b"IDAT", frame(b"\0" * 4)) +
            frame_control(1) + png_chunk(b"fdAT", struct.pack(">I", 2) + frame(b"\0\x55\x55\xff")) +
            png_chunk(b"IEND", b""))


def share_by_kind(tab, seconds):
    """Renderer and GPU process CPU, each as a share of one core."""
    kinds = {"renderer": [], "gpu": []}
    for pid, command in children_of(tab.browser.process.pid).items():
        if "--type=renderer" in command:
            kinds["renderer"].append(pid)
        elif "--type=gpu-process" in command:
            kinds["gpu"].append(pid)
    before, start = {kind: cpu_seconds(pids) for kind, pids in kinds.items()}, time.monotonic()
    tab.page.command("Runtime.evaluate", expression="new Promise(r => setTimeout(r, %d))" % (seconds * 1000),
                     awaitPromise=True)
    elapsed = time.monotonic() - start
    return {kind: 100 * (cpu_seconds(pids) - before[kind]) / elapsed for kind, pids in kinds.items()}


def settle(tab):
    tab.page.command("Runtime.evaluate", expression="new Promise(r => setTimeout(r, %d))" % SETTLE_MS,
                     awaitPromise=True)


class PageTab:
    def __init__(self, url):
        self.browser = Browser(find_chromium())
        self.page = self.browser.open_page()
        self.page.navigate(url)
        self.page.wait_until("document.readyState == 'complete'")


def page_figures(folder, seconds):
    server = SiteServer(folder)
    figures = {}
    try:
        for number, (name, _, _) in enumerate(PAGES):
            tab = PageTab("%spage%d.html" % (server.url, number))
            try:
                settle(tab)
                figures[name] = share_by_kind(tab, seconds)
            finally:
                tab.browser.close()
    finally:
        server.close()
    return figures


def game_figures(options):
    figures = {}
    game = GamePage(options.site, options.glyphs)
    try:
        reach_sound_question(game)
        settle(game)
        figures["game at the sound question"] = share_by_kind(game, options.seconds)
        game.page.evaluate("Chortleon.showRows = function () { Chortleon.frames += 1; }")
        figures["game there, canvas updates left out"] = share_by_kind(game, options.seconds)
    finally:
        game.close()
    return figures


def main():
    options = site_arguments(8).parse_args()
    with tempfile.TemporaryDirectory(prefix="chortleon-blink-pages-") as folder:
        with open(os.path.join(folder, "blink.png"), "wb") as image:
            image.write(blinking_png())
        for number, (_, elements, script) in enumerate(PAGES):
            with open(os.path.join(folder, "page%d.html" % number), "w") as page:
                page.write(PAGE % (elements, script))
        runs = []
        for _ in range(options.runs):
            run = page_figures(folder, options.seconds)
            run.update(game_figures(options))
            runs.append(run)
    print("%-40s %s   median (renderer + GPU)" % ("% of a core", "  ".join("run %d" % (n + 1) for n in range(len(runs)))))
    for name in runs[0]:
        totals = [run[name]["renderer"] + run[name]["gpu"] for run in runs]
        print("%-40s %s   %.2f (%.2f + %.2f)" % (name, "  ".join("%5.2f" % total for total in totals),
                                                 statistics.median(totals),
                                                 statistics.median(run[name]["renderer"] for run in runs),
                                                 statistics.median(run[name]["gpu"] for run in runs)))


if __name__ == "__main__":
    main()
