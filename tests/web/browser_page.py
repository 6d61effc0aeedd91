"""The game's page in a real headless Chromium, driven over the DevTools
protocol: a web server of its own on 127.0.0.1 serving the built site, a
browser with a fresh profile, keys sent as the keyboard sends them, the
board read back from the canvas against the font, and everything the page
logs. Every wait polls the page until its condition holds or a deadline
passes; nothing sleeps a fixed time."""

import functools
import http.server
import importlib
import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
serve_isolated = importlib.import_module("serve-isolated")

ROWS, COLUMNS = 25, 80
CELL_WIDTH, CELL_HEIGHT = 9, 16
# The VGA text palette in DOS colour order.
VGA_PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
]
DEFAULT_DEADLINE = 20.0

# Each cell of the canvas as its distinct colours, in the order the dots
# show them, and its 16 rows of 9 dots, each dot the two-bit index of its
# colour; GlyphReader finds which colour is the ink by trying both against
# the font.
READ_CELLS = """(() => {
  const canvas = document.getElementById('board');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const cells = [];
  for (let row = 0; row < %d; ++row) for (let column = 0; column < %d; ++column) {
    const colours = [];
    const rows = [];
    for (let y = 0; y < %d; ++y) {
      let bits = 0;
      for (let x = 0; x < %d; ++x) {
        const at = (((row * %d + y) * canvas.width) + column * %d + x) * 4;
        const colour = (pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2];
        let index = colours.indexOf(colour);
        if (index < 0) { colours.push(colour); index = colours.length - 1; }
        bits = (bits << 2) | Math.min(index, 3);
      }
      rows.push(bits);
    }
    cells.push([colours, rows]);
  }
  return JSON.stringify(cells);
})()""" % (ROWS, COLUMNS, CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT, CELL_WIDTH)


def find_chromium():
    chosen = os.environ.get("CHORTLEON_CHROMIUM")
    if chosen:
        return chosen
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    return None


class Cell:
    def __init__(self, character, foreground, background):
        self.character = character    # a code page 437 byte, None when no glyph matches
        self.foreground = foreground  # (r, g, b)
        self.background = background

    def colours(self):
        """The cell's DOS colour numbers, None for a colour not in the palette."""
        def number(colour):
            return VGA_PALETTE.index(colour) if colour in VGA_PALETTE else None
        return number(self.foreground), number(self.background)


class Screen:
    def __init__(self, cells):
        self.cells = cells  # [row][column], 0-based

    def text(self, row, column, length):
        """The characters from a 1-based position, as code page 437 text."""
        picked = self.cells[row - 1][column - 1:column - 1 + length]
        return bytes(ord("?") if cell.character is None else cell.character for cell in picked).decode("cp437")

    def cell(self, row, column):
        return self.cells[row - 1][column - 1]

    def rows(self):
        return [self.text(row, 1, COLUMNS) for row in range(1, ROWS + 1)]

    def contains(self, text):
        return any(text in row for row in self.rows())

    def __str__(self):
        return "\n".join(self.rows())


class GlyphReader:
    """Cells back to characters through the glyphs the page was built with."""

    def __init__(self, bundle_path):
        with open(bundle_path, "rb") as bundle:
            data = bundle.read()
        if len(data) != 256 * CELL_HEIGHT:
            raise ValueError("%s is not a glyph bundle" % bundle_path)
        self.glyphs = [data[i * CELL_HEIGHT:(i + 1) * CELL_HEIGHT] for i in range(256)]
        self.by_dots = {}
        # Printable ASCII first, so that a glyph shared by two bytes reads as
        # the one the game prints most.
        for character in itertools.chain(range(32, 127), range(256)):
            self.by_dots.setdefault(self.cell_dots(character), character)

    def cell_dots(self, character):
        """The 16 rows of 9 dots a VGA card shows for the character."""
        rows = []
        for byte in self.glyphs[character]:
            ninth = byte & 1 if 0xC0 <= character <= 0xDF else 0
            rows.append(byte << 1 | ninth)
        return tuple(rows)

    def read(self, colours, rows):
        colours = [((c >> 16) & 255, (c >> 8) & 255, c & 255) for c in colours]
        if len(colours) == 1:
            return Cell(self.by_dots.get(tuple([0] * CELL_HEIGHT)), colours[0], colours[0])
        if len(colours) > 2:
            return Cell(None, colours[0], colours[1])
        for ink in (1, 0):
            dots = []
            for bits in rows:
                row = 0
                for dot in range(CELL_WIDTH):
                    index = (bits >> (2 * (CELL_WIDTH - 1 - dot))) & 3
                    row = row << 1 | (1 if index == ink else 0)
                dots.append(row)
            character = self.by_dots.get(tuple(dots))
            if character is not None:
                return Cell(character, colours[ink], colours[1 - ink])
        return Cell(None, colours[1], colours[0])


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


class QuietIsolatedHandler(serve_isolated.IsolatedHandler):
    def log_message(self, *arguments):
        pass


class SiteServer:
    """The built site on a free port of 127.0.0.1, for as long as the test
    runs; isolated, it is sent with the headers that let a page share memory
    with its Workers (the Worker build needs them)."""

    def __init__(self, site, isolated=False):
        handler = functools.partial(QuietIsolatedHandler if isolated else QuietHandler, directory=site)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Browser:
    """A headless Chromium with an empty profile of its own and one page."""

    def __init__(self, chromium, profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix="chortleon-chromium-")
        self.own_profile = profile is None
        arguments = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
                     "--window-size=1600,1000", "about:blank"]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.endpoint = self._wait_for_endpoint()
        self.page = None

    def _wait_for_endpoint(self):
        deadline = time.monotonic() + DEFAULT_DEADLINE
        for line in self.process.stderr:
            found = re.search(r"DevTools listening on (ws://\S+)", line)
            if found:
                threading.Thread(target=self._drain_stderr, daemon=True).start()
                return found.group(1)
            if time.monotonic() > deadline:
                break
        raise RuntimeError("Chromium did not start its DevTools endpoint")

    def _drain_stderr(self):
        for _ in self.process.stderr:
            pass

    def open_page(self):
        port = re.search(r"ws://[^:/]+:(\d+)/", self.endpoint).group(1)
        targets = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % port, timeout=10))
        page = next(target for target in targets if target["type"] == "page")
        self.page = DevToolsPage(page["webSocketDebuggerUrl"])
        return self.page

    def close(self):
        if self.page:
            self.page.close()
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process.stderr.close()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class DevToolsPage:
    """One page over the DevTools protocol: commands, keys and the logs."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=DEFAULT_DEADLINE, suppress_origin=True)
        self.next_id = itertools.count(1)
        self.errors = []   # what the page logged as an error or threw
        self.events = []
        for domain in ("Page", "Runtime", "Log"):
            self.command(domain + ".enable")

    def close(self):
        self.socket.close()

    def _note(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            self.errors.append(" ".join(str(arg.get("value", arg.get("description"))) for arg in params["args"]))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description", details.get("text")))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.errors.append(params["entry"]["text"])
        elif method:
            self.events.append(message)

    def command(self, method, **params):
        number = next(self.next_id)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == number:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._note(message)

    def evaluate(self, expression):
        result = self.command("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def navigate(self, url):
        self.command("Page.navigate", url=url)

    def reload(self):
        self.command("Page.reload", ignoreCache=True)

    def wait_until(self, expression, deadline=DEFAULT_DEADLINE):
        """Polls a JavaScript condition until it holds; its last value."""
        end = time.monotonic() + deadline
        while True:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError("the page never had %s" % expression)
            self.command("Runtime.evaluate", expression="new Promise(r => setTimeout(r, 20))", awaitPromise=True)

    # ---- keys, as the keyboard sends them to the focused board

    NAMED = {"Enter": 13, "Escape": 27, "Backspace": 8, "Tab": 9, "ArrowUp": 38, "ArrowDown": 40,
             "ArrowLeft": 37, "ArrowRight": 39, "Home": 36, "End": 35, "PageUp": 33, "PageDown": 34,
             "Insert": 45, "Delete": 46}
    NAMED.update({"F%d" % n: 111 + n for n in range(1, 13)})

    def key(self, key, modifiers=0):
        """One key: a name from NAMED or one character."""
        code = self.NAMED.get(key)
        press = {"type": "keyDown", "key": key, "modifiers": modifiers}
        if code is None:
            press["text"] = key
            press["windowsVirtualKeyCode"] = ord(key.upper()) if key.isascii() and key.isalnum() else 0
        else:
            press["windowsVirtualKeyCode"] = code
            if key == "Enter":
                press["text"] = "\r"
        self.command("Input.dispatchKeyEvent", **press)
        self.command("Input.dispatchKeyEvent", type="keyUp", key=key, modifiers=modifiers,
                     windowsVirtualKeyCode=press["windowsVirtualKeyCode"])

    def type(self, text):
        for character in text:
            self.key(character)


class GamePage:
    """The game's site opened in a fresh browser: what a test works with."""

    def __init__(self, site, glyph_bundle, chromium=None, profile=None, wait_for_board=True, isolated=False):
        self.site = site
        self.reader = GlyphReader(glyph_bundle)
        self.server = SiteServer(site, isolated)
        self.browser = Browser(chromium or find_chromium(), profile)
        self.page = self.browser.open_page()
        self.open(wait_for_board)

    def open(self, wait_for_board=True):
        self.page.navigate(self.server.url)
        if not wait_for_board:
            return
        self.page.wait_until("typeof Chortleon == 'object' && Chortleon.frames > 0")
        self.page.evaluate("document.getElementById('board').focus()")

    def reload(self):
        self.page.reload()
        self.page.wait_until("typeof Chortleon == 'object' && Chortleon.frames > 0")
        self.page.evaluate("document.getElementById('board').focus()")

    def close(self):
        self.browser.close()
        self.server.close()

    def screen(self):
        cells = json.loads(self.page.evaluate(READ_CELLS))
        grid = [[self.reader.read(*cells[row * COLUMNS + column]) for column in range(COLUMNS)] for row in range(ROWS)]
        return Screen(grid)

    def wait_for(self, text, deadline=DEFAULT_DEADLINE):
        """The board once it shows the text somewhere."""
        end = time.monotonic() + deadline
        while True:
            shown = self.screen()
            if shown.contains(text):
                return shown
            if time.monotonic() > end:
                raise AssertionError("the board never showed %r; it shows:\n%s" % (text, shown))
            self.page.command("Runtime.evaluate", expression="new Promise(r => setTimeout(r, 30))", awaitPromise=True)

    def wait_for_at(self, row, column, text, deadline=DEFAULT_DEADLINE):
        end = time.monotonic() + deadline
        while True:
            shown = self.screen()
            if shown.text(row, column, len(text)) == text:
                return shown
            if time.monotonic() > end:
                raise AssertionError("row %d column %d never showed %r; the board shows:\n%s" % (row, column, text, shown))
            self.page.command("Runtime.evaluate", expression="new Promise(r => setTimeout(r, 30))", awaitPromise=True)
