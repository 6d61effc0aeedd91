/*
 * Edits one line of text in place, redrawing the whole field before each key is read. Escape and
 * Enter both return the text as edited, so the caller cannot tell them apart.
 */
#include "screen/line_editor.h"

#include "base/letter_case.h"
#include "platform/seams/keys.h"
#include "screen/console.h"

namespace screen {
namespace {

constexpr int textColour = 15, cursorColour = 31, fieldBackground = 1;
constexpr unsigned char firstTypeable = 32, lastTypeable = 122;

// The field as it stands. At one short of full the text is shown as typed,
// so the character that brought it there keeps its case.
void showField(Console& console, int row, int column, int maxLength, std::string& text) {
    int length = static_cast<int>(text.size());
    // This changes the caller's text, not just the display. With maxLength 3, "a" becomes "A",
    // then "Ab" keeps its case, and a third letter makes it all capitals.
    if (length != maxLength - 1) text = base::upperCased(text);
    console.moveCursor(row, column);
    console.setColor(textColour, fieldBackground);
    console.printText(text, length == maxLength);
    if (length == maxLength) return;
    console.setColor(cursorColour, fieldBackground);
    // The blank wipes the old cursor after a Backspace; at one short of full it would fall outside
    // the field.
    console.printText(length == maxLength - 1 ? "_" : "_ ", lineEnd);
}

bool isTypeable(const std::string& key) {
    if (key.size() != 1) return false;
    auto code = static_cast<unsigned char>(key[0]);
    return code == platform::backspaceKey || (code >= firstTypeable && code <= lastTypeable);
}

}  // namespace

std::string editLine(Console& console, int row, int column, int maxLength, std::string text) {
    for (;;) {
        showField(console, row, column, maxLength, text);
        std::string key = console.waitForKey();
        if (key[0] == platform::escapeKey || key == std::string(1, platform::enterKey)) break;
        if (!isTypeable(key)) continue;
        if (key[0] == platform::backspaceKey) {
            if (!text.empty()) text.pop_back();
            continue;
        }
        text += key;
        // In a full field the new character is the one cut off.
        if (static_cast<int>(text.size()) > maxLength) text.resize(maxLength);
    }
    console.moveCursor(row, column);
    console.setColor(textColour, fieldBackground);
    console.printText(text);
    // Wipes the cursor; after a full field it lands one column beyond it.
    console.printText(" ", lineEnd);
    return text;
}

}  // namespace screen
