#!/usr/bin/python3
"""The two browser builds side by side, measured in the same runs, figures
only: the default one (ASYNCIFY: the game's waits suspend its stack and give
the tab back to the browser) and the Worker variant (CHORTLEON_WEB_WORKER:
the game runs in a Web Worker whose waits block on shared memory, served
with the isolation headers). It builds nothing: scripts/build-web.sh and
scripts/build-web-worker.sh first.

  bench/web_variants_bench.py [--runs 3] [--seconds 10] [--keys 100]

- the game's code: the .wasm and the .js (with the Worker's own script),
  raw and gzip-compressed;
- the CPU of the tab (its renderers and the GPU process, from /proc)
  waiting at the sound question, and at an empty page of the same server,
  as a share of one core;
- the time from a key event to the canvas's next update, median and worst
  over the keys typed into the solve field.
Each figure is the median of the runs; the last column is Worker over ASYNCIFY."""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser_page import GamePage  # noqa: E402
from web_bench import ROOT, file_sizes, key_to_frame, prompt_and_empty_page_shares, reach_turn_menu  # noqa: E402

# name: (site, served isolated, the game's code files)
VARIANTS = {
    "ASYNCIFY": ("build-web", False, ("chortleon.wasm", "chortleon.js")),
    "Worker": ("build-web-worker", True, ("chortleon.wasm", "chortleon.js", "chortleon.worker.js")),
}


def code_sizes(site, names):
    figures = {}
    for name in names:
        figures[name + " bytes"], figures[name + " gzip bytes"] = file_sizes(site, name)
    return figures


def measure(site, isolated, glyphs, options):
    figures = {}
    game = GamePage(site, glyphs, isolated=isolated)
    try:
        shares = prompt_and_empty_page_shares(game, options.seconds)
        figures["tab at the sound question %"], figures["tab at an empty page %"] = shares
        reach_turn_menu(game, "n")
        figures.update(key_to_frame(game, options.keys))
    finally:
        game.close()
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--keys", type=int, default=100)
    options = parser.parse_args()
    glyphs = os.path.join(ROOT, "build-web", "vga-glyphs.bin")
    runs = {name: [] for name in VARIANTS}
    sizes = {}
    for name, (build, _, files) in VARIANTS.items():
        sizes[name] = code_sizes(os.path.join(ROOT, build, "site"), files)
    for _ in range(options.runs):
        for name, (build, isolated, _) in VARIANTS.items():
            runs[name].append(measure(os.path.join(ROOT, build, "site"), isolated, glyphs, options))

    print("%-36s %12s %12s" % ("Code", "ASYNCIFY", "Worker"))
    for figure in dict.fromkeys(list(sizes["ASYNCIFY"]) + list(sizes["Worker"])):
        shown = ["%12s" % sizes[name].get(figure, "-") for name in VARIANTS]
        print("%-36s %s" % (figure, " ".join(shown)))
    print("\n%-36s %12s %12s %8s   (runs: ASYNCIFY | Worker)" % ("Figure, median of %d runs" % options.runs,
                                                               "ASYNCIFY", "Worker", "ratio"))
    for figure in runs["ASYNCIFY"][0]:
        values = {name: [run[figure] for run in runs[name]] for name in VARIANTS}
        medians = {name: statistics.median(values[name]) for name in VARIANTS}
        ratio = medians["Worker"] / medians["ASYNCIFY"] if medians["ASYNCIFY"] else float("nan")
        each = " | ".join(" ".join("%.2f" % value for value in values[name]) for name in VARIANTS)
        print("%-36s %12.2f %12.2f %8.2f   (%s)" % (figure, medians["ASYNCIFY"], medians["Worker"], ratio, each))


if __name__ == "__main__":
    main()
