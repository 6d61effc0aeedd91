#!/usr/bin/python3
"""The game's site in a real headless Chromium: the board's glyphs and exact
colours read back from the canvas, keys typed as a keyboard types them, a
round played to its solution, scores kept in the browser's storage across a
reload, the sound counted at the Web Audio output, the browser's own use of
the game's keys prevented, and a player's bad joke file taking the game's
joke-file error path. Every test fails when the page logs an error.

  play_in_browser_test.py --site SITE --glyphs BUNDLE --jokes JOKES_DAT [--worker] [TEST...]

With --worker the site is the Worker build (scripts/build-web-worker.sh),
served with the headers that let it share memory; a test of it is skipped
(exit status 77) while that build is missing."""

import argparse
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_page import GamePage, find_chromium  # noqa: E402

SITE = GLYPHS = JOKES = None
WORKER = False
SKIPPED = 77  # ctest's SKIP_RETURN_CODE
LONGEST_ONE_LINE_ANSWER = 57
ALT, CTRL = 1, 2  # DevTools' modifier bits


CLUE_ROW, CLUE_ROWS, CLUE_COLUMN, CLUE_WIDTH = 2, 2, 19, 60  # inside the joke frame


def without_blanks(text):
    return "".join(text.split())


def jokes_of(site_jokes):
    """The clue and answer of each joke of a jokes.dat."""
    with open(site_jokes, "rb") as file:
        lines = file.read().decode("cp437").split("\r\n")
    return {lines[i]: lines[i + 1] for i in range(0, len(lines) - 1, 2)}


def shown_clue(board, jokes):
    """The clue on the board. A long clue is cut over two rows and centring
    moves blanks about, so the rows are read without their blanks."""
    shown = "".join(without_blanks(board.text(row, CLUE_COLUMN, CLUE_WIDTH))
                    for row in range(CLUE_ROW, CLUE_ROW + CLUE_ROWS))
    return next((clue for clue in jokes if shown and without_blanks(clue).startswith(shown)), None)


class BrokenSite(unittest.TestCase):
    """A site whose game cannot start: the page says so, never a blank tab."""

    def test_a_fatal_error_shows_its_message_on_the_page(self):
        broken = tempfile.mkdtemp(prefix="chortleon-broken-site-")
        try:
            for name in os.listdir(SITE):
                if name != "chortleon.wasm":
                    shutil.copy(os.path.join(SITE, name), broken)
            game = GamePage(broken, GLYPHS, wait_for_board=False)
            try:
                ended = game.page.wait_until("typeof Chortleon == 'object' && Chortleon.ended")
                shown = game.page.evaluate("[document.getElementById('ending').hidden,"
                                           " document.getElementById('report').textContent]")
            finally:
                game.close()
        finally:
            shutil.rmtree(broken, ignore_errors=True)
        self.assertEqual(ended["status"], 1)
        self.assertFalse(shown[0])
        self.assertTrue(shown[1].startswith("chortleon: "), shown[1])


class WorkerSiteNotIsolated(unittest.TestCase):
    """The Worker build served as any static host serves it, without the
    isolation headers: the page says what the server lacks."""

    def setUp(self):
        if not WORKER:
            self.skipTest("the default build needs no isolation")

    def test_the_page_names_the_headers_the_server_must_send(self):
        game = GamePage(SITE, GLYPHS, wait_for_board=False)
        try:
            ended = game.page.wait_until("typeof Chortleon == 'object' && Chortleon.ended")
            shown = game.page.evaluate("[document.getElementById('ending').hidden, typeof SharedArrayBuffer]")
        finally:
            game.close()
        self.assertEqual(ended["status"], 1)
        self.assertEqual(shown, [False, "undefined"])
        for header in ("Cross-Origin-Opener-Policy: same-origin", "Cross-Origin-Embedder-Policy: require-corp"):
            self.assertIn(header, ended["report"])


class GameInBrowser(unittest.TestCase):
    def setUp(self):
        self.profile = tempfile.mkdtemp(prefix="chortleon-profile-")
        self.game = GamePage(SITE, GLYPHS, profile=self.profile, isolated=WORKER)
        self.page = self.game.page

    def tearDown(self):
        errors = list(self.page.errors)
        self.game.close()
        self.assertEqual(errors, [], "the page logged errors")

    # ---- steps

    def reach_sound_question(self):
        self.page.key(" ")  # the start-up's typing shown at once
        return self.game.wait_for_at(14, 39, " or N")

    def answer_sound_question(self, answer):
        self.reach_sound_question()
        self.page.key(answer)
        self.page.key(" ")

    def name_players(self, names):
        self.game.wait_for("How many Players")
        self.page.type(str(len(names)))
        for number, name in enumerate(names, 1):
            self.game.wait_for("Name of Player %d .." % number)
            self.page.type(name)
            self.page.key("Enter")

    def enter_players(self, names):
        self.name_players(names)
        return self.game.wait_for("Is this question O.K?")

    def accept_a_one_line_joke(self, board):
        """Draws jokes until one whose answer fits one line; its answer."""
        jokes = jokes_of(JOKES)
        for _ in range(50):
            clue = shown_clue(board, jokes)
            self.assertIsNotNone(clue, "no joke of jokes.dat on the board:\n%s" % board)
            if len(jokes[clue]) <= LONGEST_ONE_LINE_ANSWER:
                self.page.key("y")
                self.game.wait_for("SELECT")
                return jokes[clue]
            self.page.key("n")
            board = self.game.wait_for("Is this question O.K?")
        self.fail("no joke with a one-line answer in 50 draws")

    def solve(self, answer):
        self.page.type("sg")
        self.game.wait_for("GUESS")
        self.page.type(answer.lower())
        self.page.key("Enter")
        self.game.wait_for("Congrats!!  You guessed it!  You get an extra $200")
        self.page.key("k")
        return self.game.wait_for("Is this question O.K?")

    def quit(self, save_answer):
        self.page.key("q")
        self.game.wait_for("Are you sure you want to Quit?")
        self.page.key("y")
        self.game.wait_for("Wanna save the scores?")
        self.page.key(save_answer)
        return self.page.wait_until("Chortleon.ended")

    def expect_colours(self, board, row, column, foreground, background):
        self.assertEqual(board.cell(row, column).colours(), (foreground, background),
                         "row %d column %d" % (row, column))

    # ---- tests

    def test_the_board_shows_the_fonts_glyphs_in_the_exact_vga_colours(self):
        question = self.reach_sound_question()
        self.assertEqual(question.text(12, 19, 42), "Do you have a Soundblaster Card installed?")
        self.expect_colours(question, 12, 19, 11, 0)
        # The Y of "Y or N" blinks: both phases show in time.
        self.game.wait_for_at(14, 38, "Y")
        self.game.wait_for_at(14, 38, " ")

        self.page.key("n")
        board = self.game.wait_for("How many Players .. (1-4)")
        self.assertEqual(board.text(1, 1, 15), " \u250c" + "\u2500" * 11 + "\u2510 ")
        self.expect_colours(board, 1, 2, 14, 1)
        self.assertEqual(board.text(2, 2, 13), "\u2502 DOUBLE UP \u2502")
        self.expect_colours(board, 2, 4, 4, 7)
        self.assertEqual(board.text(1, 18, 1) + board.text(4, 18, 1) + board.text(4, 79, 1) + board.text(23, 79, 1),
                         "\u2554\u255f\u2562\u255d")
        self.assertEqual(board.text(1, 46, 4), "CLUE")
        self.expect_colours(board, 1, 46, 15, 1)
        self.assertEqual(board.text(24, 24, 34), "*   *   *  THE CHORTLEON *   *   *")
        self.expect_colours(board, 24, 24, 11, 0)
        # Every dot is a whole square of the screen's pixels, the board centred.
        layout = self.page.evaluate("""(() => { const c = document.getElementById('board');
            const r = c.getBoundingClientRect(), a = document.getElementById('board-area').getBoundingClientRect();
            return [r.width * devicePixelRatio / c.width, r.height * devicePixelRatio / c.height,
                    r.left - a.left, a.right - r.right, r.top - a.top, a.bottom - r.bottom]; })()""")
        self.assertEqual(layout[0], layout[1])
        self.assertEqual(layout[0], int(layout[0]))
        self.assertGreaterEqual(layout[0], 1)
        self.assertAlmostEqual(layout[2], layout[3], delta=1)
        self.assertAlmostEqual(layout[4], layout[5], delta=1)

    def test_a_screen_of_twice_the_density_gets_twice_the_pixels_a_dot(self):
        self.reach_sound_question()
        dots = "document.getElementById('board').getBoundingClientRect().width * devicePixelRatio / 720"
        before = self.page.evaluate(dots)
        self.page.command("Emulation.setDeviceMetricsOverride", width=1600, height=1000, deviceScaleFactor=2,
                          mobile=False)
        self.assertEqual(self.page.wait_until("devicePixelRatio == 2 && %s != %s && %s" % (dots, before, dots)),
                         2 * before)

    def test_the_game_picks_up_where_it_was_when_a_frozen_tab_comes_back(self):
        self.answer_sound_question("n")
        self.game.wait_for("How many Players")
        self.page.command("Page.setWebLifecycleState", state="frozen")
        self.page.command("Page.setWebLifecycleState", state="active")
        self.name_players(["ann"])
        self.game.wait_for("Is this question O.K?")

    def test_typed_names_appear_and_a_round_plays_to_its_solution(self):
        self.answer_sound_question("n")
        self.game.wait_for("How many Players")
        self.page.type("1")
        self.game.wait_for("Name of Player 1 ..")
        self.page.type("anx")
        self.page.key("Backspace")
        self.page.type("n")
        self.page.key("Enter")
        board = self.game.wait_for("Is this question O.K?")
        self.assertEqual(board.text(10, 24, 3), "ANN")
        answer = self.accept_a_one_line_joke(board)
        next_round = self.solve(answer)
        self.assertEqual(next_round.text(11, 23, 4), "$200")

    def test_saved_scores_are_back_after_a_reload(self):
        self.answer_sound_question("n")
        board = self.enter_players(["ann", "bob"])
        self.solve(self.accept_a_one_line_joke(board))
        self.page.key("y")
        self.game.wait_for("SELECT")
        ended = self.quit("y")
        self.assertEqual(ended["status"], 0)
        self.assertTrue(self.page.evaluate("!document.getElementById('ending').hidden"))

        self.game.reload()
        self.answer_sound_question("n")
        self.game.wait_for("Wanna keep the existing names and scores?")
        self.page.key("y")
        board = self.game.wait_for("Is this question O.K?")
        self.assertEqual(board.text(10, 24, 3), "ANN")
        self.assertEqual(board.text(11, 23, 4), "$200")
        self.assertEqual(board.text(10, 40, 3), "BOB")

    def test_the_sound_reaches_the_web_audio_output_whole(self):
        self.answer_sound_question("y")
        # hello.wav plays right after the answer; the game goes on when it ends.
        self.page.wait_until("Chortleon.audio.played > 0 && Chortleon.audio.soundStarts.length > 0")
        self.game.wait_for("How many Players")
        self.page.wait_until("Chortleon.audio.posted > 0")
        figures = self.page.wait_until("""(() => { const a = Chortleon.audio;
            return a.played > 0 && a.played >= a.posted * 0.9 * a.outputRate() / a.cardRate() &&
                   {played: a.played, posted: a.posted, outputRate: a.outputRate(), cardRate: a.cardRate()}; })()""")
        expected = figures["posted"] * figures["outputRate"] / figures["cardRate"]
        self.assertAlmostEqual(figures["played"], expected, delta=expected * 0.02)
        # Between sounds the audio rests, and the next sound wakes it.
        self.page.wait_until("Chortleon.audio.state() == 'resting'")
        self.page.type("1")  # the number of players: a splat
        self.page.wait_until("Chortleon.audio.played > %d && Chortleon.audio.state() == 'running'" % figures["played"])

    def test_the_browsers_use_of_the_games_keys_is_prevented(self):
        self.reach_sound_question()
        self.page.evaluate("""window.seenKeys = [];
            window.addEventListener('keydown', e => seenKeys.push([e.key, e.defaultPrevented]));""")
        for key in ("Backspace", "Tab", "F1", "F5", "ArrowDown", "PageDown", " "):
            self.page.key(key)
        self.page.key("c", CTRL)
        seen = dict(self.page.wait_until("seenKeys.length == 8 && seenKeys"))
        self.assertEqual(seen, {"Backspace": True, "Tab": True, "F1": True, "F5": True, "ArrowDown": True,
                                "PageDown": True, " ": True, "c": False})
        # Ctrl-C left the game as it was: it still answers.
        self.page.key("n")
        self.game.wait_for("How many Players")
        self.assertIsNone(self.page.evaluate("Chortleon.ended"))

    def test_alt_enter_and_the_pages_button_switch_the_full_screen(self):
        self.reach_sound_question()
        self.page.key("Enter", ALT)
        self.assertEqual(self.page.wait_until("document.fullscreenElement && document.fullscreenElement.id"),
                         "board-area")
        self.page.key("Enter", ALT)
        self.page.wait_until("document.fullscreenElement === null")
        # The button, as a click is the only way a page may ask for the full screen.
        box = self.page.evaluate("(() => { const r = document.getElementById('full-screen').getBoundingClientRect();"
                                 " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        for kind in ("mousePressed", "mouseReleased"):
            self.page.command("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1], button="left", clickCount=1)
        self.page.wait_until("document.fullscreenElement !== null")
        # The board still has the keys: the game answers.
        self.page.key("n")
        self.game.wait_for("How many Players")

    def test_a_bad_joke_file_of_the_players_takes_the_games_joke_file_error(self):
        bad = os.path.join(self.profile, "few-jokes.dat")
        with open(bad, "wb") as file:
            file.write(b"Only one clue\r\nOnly one answer\r\n")
        document = self.page.command("DOM.getDocument")
        chooser = self.page.command("DOM.querySelector", nodeId=document["root"]["nodeId"], selector="#joke-file")
        self.page.command("DOM.setFileInputFiles", files=[bad], nodeId=chooser["nodeId"])
        self.page.wait_until("!document.getElementById('notice').hidden")
        self.page.evaluate("document.getElementById('board').focus()")
        self.answer_sound_question("n")
        self.name_players(["ann"])
        self.game.wait_for("There seems to be a problem with the JOKES.DAT file")
        self.page.key(" ")
        ended = self.page.wait_until("Chortleon.ended")
        self.assertEqual(ended["status"], 1)


def main():
    global SITE, GLYPHS, JOKES, WORKER
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--glyphs", required=True)
    parser.add_argument("--jokes", required=True, help="the jokes.dat the site bundles")
    parser.add_argument("--worker", action="store_true", help="the site is the Worker build")
    options, tests = parser.parse_known_args()
    SITE, GLYPHS, JOKES, WORKER = options.site, options.glyphs, options.jokes, options.worker
    if WORKER and not os.path.exists(os.path.join(SITE, "chortleon.worker.js")):
        print("%s holds no Worker build (scripts/build-web-worker.sh): skipped" % SITE)
        sys.exit(SKIPPED)
    for needed in (os.path.join(SITE, "chortleon.wasm"), GLYPHS):
        if not os.path.exists(needed):
            sys.exit("%s is missing: build the site first with scripts/build-web.sh" % needed)
    if find_chromium() is None:
        sys.exit("no chromium on PATH (or in CHORTLEON_CHROMIUM)")
    unittest.main(argv=[sys.argv[0]] + tests, verbosity=2)


if __name__ == "__main__":
    main()
