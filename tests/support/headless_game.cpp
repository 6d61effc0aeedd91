#include "support/headless_game.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "game/play_loop.h"
#include "game/start_up.h"
#include "platform/seams/program_end.h"

namespace testing_support {

double ScriptedRandom::next() {
    if (values.empty()) return fallback_.next();
    double value = values.front();
    values.pop_front();
    return value;
}

double wheelDrawFor(int segment) { return (segment - 0.5) / game::wheelSegmentCount; }
double jokeDrawFor(int jokeIndex) { return (jokeIndex - 0.5) / game::jokeCount; }

sound::PlayOutcome HeadlessGame::recordSound(const std::string& file) {
    sounds.push_back(file);
    if (onSound) onSound(file);
    return {};
}

Ending HeadlessGame::run(const std::function<void()>& play) {
    try {
        play();
    } catch (const testing_support::ScriptEnded&) {
        return Ending::ScriptEnded;
    } catch (const platform::ProgramEnd& ended) {
        exitStatus = ended.status;
        farewell = ended.farewell;
        errorReport = ended.report;
        return Ending::ProgramEnded;
    }
    return Ending::Returned;
}

Ending HeadlessGame::runStartUp() {
    return run([this] { game::runStartUp(session); });
}

Ending HeadlessGame::runFrom(game::PlayState first) {
    return run([this, first] { game::playFrom(session, first); });
}

std::string HeadlessGame::text(int row, int column, int length) const {
    return textAt(console.cells(), row, column, length);
}

std::string HeadlessGame::row(int row) const { return rowText(console.cells(), row); }

namespace {
constexpr int messageBoxTop = 14, messageBoxBottom = 22, messageBoxLeft = 19, messageBoxWidth = 60;
}

std::vector<std::string> HeadlessGame::messageBoxRows() const {
    std::vector<std::string> rows;
    for (int row = messageBoxTop; row <= messageBoxBottom; ++row) rows.push_back(text(row, messageBoxLeft, messageBoxWidth));
    return rows;
}

std::vector<std::string> messageBoxHolding(const std::vector<PlacedText>& texts) {
    std::vector<std::string> rows(messageBoxBottom - messageBoxTop + 1, std::string(messageBoxWidth, ' '));
    for (const PlacedText& placed : texts)
        rows.at(static_cast<std::size_t>(placed.row - messageBoxTop)).replace(static_cast<std::size_t>(placed.column - messageBoxLeft), placed.text.size(), placed.text);
    return rows;
}

const platform::Cell& HeadlessGame::cell(int row, int column) const {
    return cellAt(console.cells(), row, column);
}

TemporaryFolder::TemporaryFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "chortleon-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
}

std::string TemporaryFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TemporaryFolder::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::string jokeFileText(const std::vector<std::pair<std::string, std::string>>& jokes) {
    std::string text;
    for (const auto& [clue, answer] : jokes) text += clue + "\r\n" + answer + "\r\n";
    return text;
}

}  // namespace testing_support
