#!/usr/bin/python3
"""Figures of the game in a browser tab (headless Chromium), printed only:

  bench/web_bench.py [--site build-web/site] [--glyphs build-web/vga-glyphs.bin] [--runs 3] [--seconds 10]
                     [--js-dos DIST]

- the bundle: the .wasm, the .js and the .data, raw and gzip-compressed;
- the time from the navigation to the first frame of the board;
- the CPU of the tab (its renderer processes plus the GPU process, from
  /proc) waiting at a prompt, with sound and without, and while the wheel
  spins, beside an empty page, in the same runs, as a share of one core,
  and beside the DOS emulator js-dos running the 6-byte program that polls
  the keyboard without end (B4 01 CD 16 EB FA) when --js-dos names the dist
  folder of its npm package (6.22, installed by hand in a scratch folder:
  npm install js-dos@6.22.60);
- the time from a key event to the canvas's next update, median and worst
  over 100 keys;
- the time from a sound block's start to its first sample at the output,
  and the times the output ran dry inside a sound, with the tab idle and
  with its main thread held up 40 ms of every 100 ms, and the silence
  between two sounds the game plays back to back.
Medians over the runs are quoted beside each run's figure."""

import argparse
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser_page import Browser, GamePage, SiteServer, find_chromium  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def children_of(pid):
    """Every process below pid, with its command line."""
    found, parents = {}, {pid}
    for _ in range(4):
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) in found:
                continue
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    command = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
            except OSError:
                continue
            if parent in parents:
                found[int(entry)] = command
        parents = set(found) | {pid}
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
        except OSError:
            pass
    return total


def tab_processes(game):
    """The renderers and the GPU process of the browser."""
    processes = children_of(game.browser.process.pid)
    return [pid for pid, command in processes.items() if "--type=renderer" in command or "--type=gpu-process" in command]


def cpu_share(game, seconds):
    pids = tab_processes(game)
    before, start = cpu_seconds(pids), time.monotonic()
    game.page.command("Runtime.evaluate", expression="new Promise(r => setTimeout(r, %d))" % (seconds * 1000),
                      awaitPromise=True)
    return 100 * (cpu_seconds(pids) - before) / (time.monotonic() - start)


def file_sizes(site, name):
    """A file of the site's size raw and gzip-compressed at level 9."""
    with open(os.path.join(site, name), "rb") as file:
        data = file.read()
    return len(data), len(gzip.compress(data, 9))


def bundle_figures(site):
    print("Bundle (bytes)         raw       gzip -9")
    for name in ("chortleon.wasm", "chortleon.js", "chortleon.data", "chortleon_page.js", "card_output_worklet.js"):
        print("  %-20s %9d %9d" % ((name,) + file_sizes(site, name)))


def start(options):
    return GamePage(options.site, options.glyphs)


def reach_sound_question(game):
    game.page.key(" ")
    game.wait_for_at(14, 39, " or N")


def reach_turn_menu(game, sound):
    reach_sound_question(game)
    game.page.key(sound)
    game.page.key(" ")
    game.wait_for("How many Players")
    game.page.type("1")
    game.wait_for("Name of Player 1 ..")
    game.page.type("ann")
    game.page.key("Enter")
    game.wait_for("Is this question O.K?")
    game.page.key("y")
    game.wait_for("SELECT")


JS_DOS_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="icon" href="data:,"></head><body>
<canvas id="jsdos" width="640" height="400"></canvas>
<script src="js-dos.js"></script>
<script>
Dos(document.getElementById("jsdos"), { wdosboxUrl: "wdosbox.js" }).ready(function (fs, main) {
  fs.createFile("POLL.COM", new Uint8Array([0xB4, 0x01, 0xCD, 0x16, 0xEB, 0xFA]));
  main(["-c", "POLL.COM"]).then(function () { window.pollerRunning = true; });
});
</script></body></html>
"""


class EmulatorTab:
    """js-dos in a browser of its own, as the bench measures a tab."""

    def __init__(self, dist):
        self.folder = tempfile.mkdtemp(prefix="chortleon-js-dos-")
        for name in ("js-dos.js", "wdosbox.js", "wdosbox.wasm.js"):
            os.symlink(os.path.join(os.path.abspath(dist), name), os.path.join(self.folder, name))
        with open(os.path.join(self.folder, "index.html"), "w") as page:
            page.write(JS_DOS_PAGE)
        self.server = SiteServer(self.folder)
        self.browser = Browser(find_chromium())
        self.page = self.browser.open_page()
        self.page.navigate(self.server.url)
        self.page.wait_until("window.pollerRunning", deadline=60)

    def close(self):
        self.browser.close()
        self.server.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def js_dos_share(options):
    tab = EmulatorTab(options.js_dos)
    try:
        return cpu_share(tab, options.seconds)
    finally:
        tab.close()


def prompt_and_empty_page_shares(game, seconds):
    """The tab's CPU at the sound question, then at an empty page of the same
    server, in one tab; the game's page is opened anew afterwards."""
    reach_sound_question(game)
    at_prompt = cpu_share(game, seconds)
    game.page.navigate(game.server.url + "fonts-copyright.txt")
    game.page.wait_until("document.readyState == 'complete'")
    empty = cpu_share(game, seconds)
    game.open()
    return at_prompt, empty


def run_once(options):
    figures = {}
    if options.js_dos:
        figures["js-dos polling the keyboard %"] = js_dos_share(options)
    game = start(options)
    try:
        figures["first frame ms"] = game.page.evaluate("Chortleon.firstFrameAt")
        figures["sound question %"], figures["empty page %"] = prompt_and_empty_page_shares(game, options.seconds)
        reach_turn_menu(game, "n")
        figures["turn menu, no sound %"] = cpu_share(game, options.seconds)
        game.page.key("r")
        game.wait_for("Press any key to select")
        figures["wheel spinning %"] = cpu_share(game, min(options.seconds, 5))
    finally:
        game.close()

    game = start(options)
    try:
        reach_turn_menu(game, "y")
        game.page.wait_until("Chortleon.audio.state() == 'resting'")
        figures["turn menu, after sound %"] = cpu_share(game, options.seconds)
        figures.update(key_to_frame(game))
    finally:
        game.close()
    figures.update(sound_figures(options))
    figures["silence between two sounds ms"] = back_to_back_gap(options)
    return figures


def key_to_frame(game, keys=100):
    """Keys typed into the solve field, each waited for on the canvas."""
    game.page.key("s")
    game.wait_for("So you reckon")
    game.page.key("g")
    game.wait_for("GUESS")
    game.page.evaluate("Chortleon.keyToFrame.length = 0")
    for number in range(keys):
        frames = game.page.evaluate("Chortleon.frames")
        game.page.key("a" if number % 2 == 0 else "Backspace")
        game.page.wait_until("Chortleon.frames > %d" % frames)
    times = game.page.evaluate("Chortleon.keyToFrame")
    return {"key to frame median ms": statistics.median(times), "key to frame worst ms": max(times),
            "keys timed": len(times)}


BUSY_MAIN_THREAD = """window.busy = setInterval(() => { const end = performance.now() + 40;
                      while (performance.now() < end) {} }, 100);"""


def sound_figures(options):
    """hello.wav, heard after the sound question, with the tab idle and busy."""
    figures = {}
    for busy in (False, True):
        game = start(options)
        try:
            if busy:
                game.page.evaluate(BUSY_MAIN_THREAD)
            reach_sound_question(game)
            # Reading the board back holds the page up: only the page's own
            # figures are polled while the sound plays.
            game.page.key("y")
            game.page.key(" ")
            game.page.wait_until("Chortleon.audio.soundStarts.length > 0", deadline=60)
            game.page.wait_until("Chortleon.audio.state() == 'resting'", deadline=60)
            audio = game.page.evaluate("""({starts: Chortleon.audio.blockStarts,
                                           heard: Chortleon.audio.soundStarts.map(Chortleon.audio.heardAt),
                                           underruns: Chortleon.audio.underruns})""")
            label = "busy tab" if busy else "idle tab"
            if audio["heard"] and audio["starts"]:
                figures["sound start ms, " + label] = audio["heard"][0] - audio["starts"][0]
            figures["dry quanta in a sound, " + label] = audio["underruns"]
        finally:
            game.close()
    return figures


BAD_JOKES = b"Only one clue\r\nOnly one answer\r\n"


def back_to_back_gap(options):
    """The silence between the two sounds of the joke-file error screen, which
    the game plays one right after the other (scream, then badstuff)."""
    game = start(options)
    folder = tempfile.mkdtemp(prefix="chortleon-bench-jokes-")
    try:
        jokes = os.path.join(folder, "jokes.dat")
        with open(jokes, "wb") as file:
            file.write(BAD_JOKES)
        document = game.page.command("DOM.getDocument")
        chooser = game.page.command("DOM.querySelector", nodeId=document["root"]["nodeId"], selector="#joke-file")
        game.page.command("DOM.setFileInputFiles", files=[jokes], nodeId=chooser["nodeId"])
        game.page.wait_until("!document.getElementById('notice').hidden")
        game.page.evaluate("document.getElementById('board').focus()")
        reach_sound_question(game)
        game.page.key("y")
        game.page.key(" ")
        game.wait_for("How many Players", deadline=60)
        game.page.type("1")
        game.wait_for("Name of Player 1 ..")
        game.page.type("ann")
        game.page.key("Enter")
        game.wait_for("There seems to be a problem with the JOKES.DAT file", deadline=60)
        # hello, splat, scream, badstuff: the last two back to back.
        starts = game.page.wait_until("Chortleon.audio.soundStarts.length >= 4 && Chortleon.audio.soundStarts",
                                      deadline=60)
        game.page.wait_until("Chortleon.audio.state() == 'resting'", deadline=60)
        silences = game.page.evaluate("Chortleon.audio.silences")
        before_last = [seconds for end, seconds in silences if abs(end - starts[-1]) < 1e-6]
        return 1000 * (before_last[0] if before_last else 0.0)
    finally:
        game.close()
        shutil.rmtree(folder, ignore_errors=True)


def site_arguments(seconds):
    """The options the browser benches share: the built site, its glyphs,
    the runs and the seconds each CPU figure is measured over."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default=os.path.join(ROOT, "build-web", "site"))
    parser.add_argument("--glyphs", default=os.path.join(ROOT, "build-web", "vga-glyphs.bin"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=seconds)
    return parser


def main():
    parser = site_arguments(10)
    parser.add_argument("--js-dos", help="the dist folder of the npm package js-dos 6.22")
    options = parser.parse_args()
    bundle_figures(options.site)
    runs = [run_once(options) for _ in range(options.runs)]
    print("\n%-36s %s   median" % ("Figure", "  ".join("run %d" % (n + 1) for n in range(options.runs))))
    for name in runs[0]:
        values = [run.get(name) for run in runs]
        shown = "  ".join("%5.2f" % value if isinstance(value, float) else "%5s" % value for value in values)
        numbers = [value for value in values if isinstance(value, (int, float))]
        median = statistics.median(numbers) if numbers else float("nan")
        print("%-36s %s   %.2f" % (name, shown, median))


if __name__ == "__main__":
    main()
