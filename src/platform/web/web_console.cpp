#include "platform/web/web_console.h"

#include <emscripten.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

#include "platform/web/page_imports.h"
#include "platform/web/web_keys.h"

namespace platform::web {
namespace {

constexpr double millisecondsPerSecond = 1000;
constexpr std::size_t bytesPerPixel = 4;
constexpr std::uint8_t opaque = 255;
// Long enough for any key value the DOM gives ("AudioVolumeDown" and the like).
constexpr std::size_t keyValueRoom = 64;

std::atomic<WebConsole*> pageConsole = nullptr;
char keyValueBuffer[keyValueRoom] = {};

double steadyNow() { return emscripten_get_now() / millisecondsPerSecond; }

}  // namespace

WebConsole::WebConsole(const Cp437Font& font)
    : renderer_(font, CellWidth::NineDots),
      rgba_(static_cast<std::size_t>(renderer_.width()) * static_cast<std::size_t>(renderer_.height()) * bytesPerPixel) {
    pageConsole = this;
    drawIfDue();
}

WebConsole::~WebConsole() { pageConsole = nullptr; }

void WebConsole::present(const ScreenCells& cells, ScreenChange change) {
    if (change == ScreenChange::Drawn && std::memcmp(&cells, &latest_, sizeof cells) != 0) {
        latest_ = cells;
        cellsPending_ = true;
    }
    drawIfDue();
}

std::string WebConsole::takeKey() {
    drawIfDue();
    std::lock_guard lock(keysLock_);
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void WebConsole::waitForKey(double maxSeconds) {
    drawIfDue();
    if (maxSeconds <= 0) return;
    {
        std::lock_guard lock(keysLock_);
        if (!keys_.empty()) return;
    }
    double seconds = std::min(maxSeconds, secondsUntilBlinkChange(steadyNow()));
    chortleon_page_wait(seconds * millisecondsPerSecond);
    drawIfDue();
}

int WebConsole::acceptKey(std::string_view keyValue, unsigned modifiers) {
    PageKey key = pageKey(keyValue, modifiers);
    switch (key.use) {
        case KeyUse::Browser: return 0;
        case KeyUse::Swallowed: return preventBrowserUse;
        case KeyUse::ToggleFullScreen: return preventBrowserUse | toggleFullScreen;
        case KeyUse::Game: break;
    }
    std::lock_guard lock(keysLock_);
    keys_.push_back(std::move(key.gameKey));
    return preventBrowserUse | wakeTheGame;
}

double WebConsole::secondsUntilBlinkChange(double now) const {
    if (!shownHasBlink_) return std::numeric_limits<double>::infinity();
    return std::max(0.0, nextBlinkChangeAfter(now) - now);
}

// The canvas follows the tab: a resize or a move to a screen of another
// pixel density gives it a new size.
void WebConsole::followTabSize() {
    double viewport[3];
    chortleon_page_viewport(viewport);
    if (std::equal(viewport, viewport + 3, viewport_)) return;
    std::copy(viewport, viewport + 3, viewport_);
    layout_ = layOutCanvas(viewport[0], viewport[1], viewport[2], renderer_.width(), renderer_.height());
    chortleon_page_place_canvas(layout_.cssWidth, layout_.cssHeight);
}

void WebConsole::drawIfDue() {
    followTabSize();
    BlinkPhase phase = blinkPhaseAt(steadyNow());
    if (!cellsPending_ && !(shownHasBlink_ && phase != shownPhase_)) return;
    bool anyChanged = renderer_.render(latest_, phase);
    cellsPending_ = false;
    shownHasBlink_ = renderer_.anyBlinkShows(latest_);
    shownPhase_ = phase;
    if (anyChanged) showChangedRows();
}

// Each band of changed rows of cells goes to the canvas on its own, from
// its first changed column to its last, as the canvas takes them: red,
// green, blue and alpha bytes. (A board blinks in a few places at once; the
// lines between them are left alone.)
void WebConsole::showChangedRows() {
    const CellMask& changed = renderer_.changedCells();
    auto rowChanged = [&changed](int row) {
        return std::find(changed[row].begin(), changed[row].end(), true) != changed[row].end();
    };
    for (int row = 0; row < screenRows; ++row) {
        if (!rowChanged(row)) continue;
        int first = row, last = row;
        while (last + 1 < screenRows && rowChanged(last + 1)) ++last;
        int left = screenColumns, right = 0;
        for (int band = first; band <= last; ++band) {
            const auto& cells = changed[band];
            left = std::min(left, static_cast<int>(std::find(cells.begin(), cells.end(), true) - cells.begin()));
            right = std::max(right, static_cast<int>(std::find(cells.rbegin(), cells.rend(), true).base() - cells.begin()));
        }
        showRect(first * glyphRows, (last + 1 - first) * glyphRows, left * dotsPerCell(CellWidth::NineDots),
                 (right - left) * dotsPerCell(CellWidth::NineDots));
        row = last;
    }
}

void WebConsole::showRect(int top, int height, int left, int width) {
    const auto frameWidth = static_cast<std::size_t>(renderer_.width());
    const std::vector<std::uint32_t>& pixels = renderer_.pixels();
    for (int y = top; y < top + height; ++y) {
        std::size_t at = static_cast<std::size_t>(y) * frameWidth + static_cast<std::size_t>(left);
        std::uint8_t* out = rgba_.data() + at * bytesPerPixel;
        for (int x = 0; x < width; ++x, ++at) {
            std::uint32_t pixel = pixels[at];
            *out++ = static_cast<std::uint8_t>(pixel >> 16);
            *out++ = static_cast<std::uint8_t>(pixel >> 8);
            *out++ = static_cast<std::uint8_t>(pixel);
            *out++ = opaque;
        }
    }
    chortleon_page_show_rows(rgba_.data(), renderer_.width(), renderer_.height(), top, height, left, width);
}

}  // namespace platform::web

// ---- called by the page

using platform::web::keyValueBuffer;
using platform::web::keyValueRoom;

extern "C" {

// Where the page writes a key event's key value (UTF-8, NUL-ended) before
// it calls chortleon_web_key.
EMSCRIPTEN_KEEPALIVE char* chortleon_web_key_value() { return keyValueBuffer; }

EMSCRIPTEN_KEEPALIVE std::size_t chortleon_web_key_value_room() { return keyValueRoom; }

// A KeyEventAnswer for the key event whose value the page wrote.
EMSCRIPTEN_KEEPALIVE int chortleon_web_key(unsigned modifiers) {
    platform::web::WebConsole* console = platform::web::pageConsole;
    if (console == nullptr) return 0;
    keyValueBuffer[keyValueRoom - 1] = '\0';
    return console->acceptKey(keyValueBuffer, modifiers);
}
}
