// Makes the README's screenshot: the game in a window on Xvfb, played to the
// first joke with two players, the window grabbed and written as a PNG.
// Usage: chortleon_window_screenshot FILE.png
#include <cstdio>
#include <filesystem>

#include "e2e/png_file.h"
#include "e2e/xvfb_window.h"
#include "support/headless_game.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", arguments[0]);
        return 2;
    }
    if (std::string missing = e2e::missingWindowTools(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    const std::filesystem::path output = std::filesystem::absolute(arguments[1]);  // the game's folder becomes the current one
    // At scale 1: the screenshot shows the board's own 720x400 dots.
    e2e::XvfbServer server(1024, 768);
    testing_support::TemporaryFolder folder;
    std::vector<std::pair<std::string, std::string>> jokes(604, {"What do you call a sleeping bull?", "A bulldozer"});
    folder.write("jokes.dat", testing_support::jokeFileText(jokes));
    e2e::GameInWindow game(server.display(), folder.path(), {"--window"});
    bool reached = game.waitForWindow() && game.waitForDrawing();
    game.type(" ");
    reached = reached && game.waitForAt(14, 39, " or N");
    game.key("n");
    reached = reached && game.waitFor("How many Players");
    game.type("2");
    reached = reached && game.waitFor("Name of Player 1 ..");
    game.type("ann");
    game.key("Return");
    reached = reached && game.waitFor("Name of Player 2 ..");
    game.type("bob");
    game.key("Return");
    reached = reached && game.waitFor("Is this question O.K?");
    game.type("y");
    reached = reached && game.waitFor("SELECT");
    std::optional<e2e::RgbImage> grabbed = game.grab();
    if (!reached || !grabbed || !e2e::writePng(*grabbed, output)) {
        std::fprintf(stderr, "no screenshot: the game did not reach the turn menu\n%s%s", e2e::windowRows(game.cells()).c_str(),
                     game.errorOutput().c_str());
        return 1;
    }
    return 0;
}
