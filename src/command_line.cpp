/*
 * Turns the program's arguments into one request, and answers the requests that need no game. read
 * drops the program's name and hands the rest to parse, which walks the words once and gives
 * Request::Wrong for a combination it does not take. A request then given to answerWithoutPlaying
 * prints the help or version on standard output, or the usage on standard error, and comes back as
 * an exit status; a request to play comes back as nothing. No state is kept between calls.
 */
#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/version.h"

namespace command_line {
namespace {

// The exit status list in helpBody names these same numbers, so a change here needs one there.
constexpr int shownStatus = 0;
constexpr int unwritableAnswerStatus = 1;
constexpr int wrongCommandLineStatus = 2;
constexpr std::string_view jokesOption = "--jokes";

constexpr std::string_view usageText =
    "Usage: chortleon [--terminal | --window [--aspect]] [--jokes FILE]\n"
    "       chortleon --help | --version\n";

// The raw string opens with a line break and usageText ends with one, so help() shows a blank line
// between the two.
constexpr std::string_view helpBody = R"(
Chortleon is a party game for one to four players at one keyboard. Each
round shows the first line of a joke as the clue and hides its punch line
on an 80x25 board: spin the wheel and call consonants, buy vowels, or type
the whole punch line to win the round.

Options:
  --terminal   play in this terminal (the default)
  --window     play in a window of its own
  --aspect     play in a window, the board shown at 4:3 as on the monitors
               of VGA's day (square pixels otherwise; Alt+A switches)
  --jokes FILE play with the jokes of FILE instead of the game folder's
               jokes.dat (a relative FILE is taken from where the command
               was started); a file that cannot be read ends the first
               round on the joke-file error screen, as jokes.dat would
  --help       show this help and exit
  --version    show the version and exit

Keys (lower case only):
  y, n         answer the game's questions
  r            spin the wheel; any key stops it, then call a consonant
  b            buy a vowel for $500
  s            solve: g to guess, c to cancel; a long answer takes two
               fields, the first ending with the blank where the board
               splits the answer
  i            the instructions
  q            quit, then choose whether to save the scores
  Backspace    corrects typing; Enter or Esc ends a field
  Ctrl-C       ends the game at once
  Ctrl-Z       suspends it in the terminal; the shell's fg brings it back
  Alt+Enter    in the window: switches between the window and the full screen
  Alt+A        in the window: switches between square pixels and 4:3

The window shows the board as a VGA card's text screen of 720x400 dots, in
its font and its sixteen colours, magnified by whole numbers (smoothed down
on a screen too small for it) and centred in black borders; the mouse
pointer hides over it until it moves. Its font is read from the console
fonts of console-data, console-setup-linux or psf-unifont. When the window
cannot open (no font, no display), the game says why; started from a
terminal it then waits for Enter and plays there, started from a menu it
shows the reason in a message box too.

Files, in the folder the game plays in:
  jokes.dat    the jokes, a clue line and an answer line each
  scores.txt   the names and scores saved on quitting
  wavs/        the sound effects

Environment:
  BLASTER          the Sound Blaster's settings (the chortleon command sets
                   A220 I5 D1 T4 when it is unset)
  SDL_AUDIODRIVER  the audio driver SDL plays the card's sound through
  CHORTLEON_HOME   the game folder the chortleon command plays in
  CHORTLEON_FONT   a PSF console font the window draws with instead
  XDG_DATA_HOME    else the game folder is $XDG_DATA_HOME/chortleon, else
                   ~/.local/share/chortleon

Exit status:
  0      the game was quit, or the help or version shown
  1      no usable terminal or window, an unreadable joke file, a sound
         card that does not answer, scores that could not be saved, or
         the help or version that could not be written
  2      a wrong command line
  129    the window closed or its display lost, or the terminal hung up
  130    Ctrl-C; 128+N for the end by signal N
)";

// False when the text could not be written whole.
bool print(std::FILE* stream, const std::string& text) {
    // fputs may only fill the stream's buffer, so a full disk can first show at the flush. ferror
    // also catches an error left on the stream by earlier output.
    bool written = std::fputs(text.c_str(), stream) != EOF;
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// An answer that never reached its reader (a full disk, a closed pipe) is
// a failure, as with the coreutils; standard error is told why.
int shownOnStandardOutput(const std::string& text, const char* what) {
    if (print(stdout, text)) return shownStatus;
    // Taken straight after the failed print, before another library call can change it.
    int error = errno;
    std::fprintf(stderr, "chortleon: cannot write the %s: %s\n", what, std::strerror(error));
    return unwritableAnswerStatus;
}

}  // namespace

// An option is taken by the first branch whose conditions all hold. A repeat, a missing value or
// an unknown word fails them all and reaches the last branch, which ends the parse.
Choice parse(std::span<const std::string_view> arguments) {
    Choice choice;
    bool frontEndChosen = false;
    bool fourByThree = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view option = arguments[at];
        // An empty jokeFile also marks that --jokes has not been seen, so an empty FILE is
        // refused: it would pass for the game folder's own file and let a second --jokes through.
        // The next word is taken as it stands: in "--jokes --window" the file is named --window.
        if (option == jokesOption && choice.jokeFile.empty() && at + 1 < arguments.size() && !arguments[at + 1].empty()) {
            choice.jokeFile = arguments[++at];
        } else if ((option == "--terminal" || option == "--window") && !frontEndChosen) {
            // From here on a second front end is refused, even the same one: "--window --window"
            // is wrong.
            frontEndChosen = true;
            choice.request = option == "--terminal" ? Request::PlayInTerminal : Request::PlayInWindow;
        } else if (option == "--aspect" && !fourByThree) {
            fourByThree = true;
        } else if ((option == "--help" || option == "--version") && arguments.size() == 1) {
            choice.request = option == "--help" ? Request::ShowHelp : Request::ShowVersion;
        } else {
            // Whatever was gathered so far, a joke file included, is dropped.
            return {Request::Wrong, {}};
        }
    }
    // Settled after the loop because --aspect may stand before or after the front end. Alone or
    // with --window it becomes the 4:3 window; with --terminal it is wrong in either order.
    if (fourByThree) {
        if (choice.request == Request::PlayInTerminal) return {Request::Wrong, {}};
        choice.request = Request::PlayInWindowAtFourByThree;
    }
    return choice;
}

Choice read(int argc, char** argv) {
    // With argc 0 there is no name to skip, and the empty list parses as Play. The views point
    // into argv's text, but jokeFile is a copy of its own.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return parse(arguments);
}

std::string usage() { return std::string(usageText); }

std::string help() { return std::string(usageText) + std::string(helpBody); }

std::string version() { return std::string("chortleon ") + CHORTLEON_VERSION + "\n"; }

std::optional<int> answerWithoutPlaying(Request request) {
    switch (request) {
        case Request::ShowHelp: return shownOnStandardOutput(help(), "help");
        case Request::ShowVersion: return shownOnStandardOutput(version(), "version");
        case Request::Wrong:
            // The status is 2 whether or not the usage could be written, so print's result is not
            // used.
            print(stderr, usage());
            return wrongCommandLineStatus;
        // Named one by one with no default, so that a compiler can warn of a new Request without a
        // case.
        case Request::Play:
        case Request::PlayInTerminal:
        case Request::PlayInWindow:
        case Request::PlayInWindowAtFourByThree:
            break;
    }
    return std::nullopt;
}

}  // namespace command_line
