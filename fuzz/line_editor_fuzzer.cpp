// The line editor fed any keys: the first byte picks one of the game's
// fields, the rest are keys (a 0 byte and the byte after it make one key
// without a character, as the keyboard gives them). The text stays within
// its field, its length and its characters, and shows what it returns.
#include <cstddef>
#include <cstdint>
#include <string>

#include "screen/line_editor.h"
#include "support/fuzz_check.h"
#include "support/headless_screen.h"

namespace {

struct Field {
    int row, column, maxLength;
};

// The name fields of the first and last player and the two solve fields.
constexpr Field fields[] = {{17, 45, 10}, {20, 45, 10}, {20, 20, 57}, {21, 20, 57}};
constexpr unsigned char firstTypeable = 32, lastTypeable = 122;

void pressKeys(testing_support::ScriptedKeyboard& keys, const std::uint8_t* data, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) {
        if (data[index] == 0 && index + 1 < size) {
            keys.press(std::string{'\0', static_cast<char>(data[index + 1])});
            ++index;
        } else {
            keys.press(std::string(1, static_cast<char>(data[index])));
        }
    }
}

// Only the field's row changes, from its start to the column after it.
void expectOnlyTheFieldChanged(const platform::ScreenCells& before, const platform::ScreenCells& after, const Field& field) {
    for (int row = 1; row <= platform::screenRows; ++row)
        for (int column = 1; column <= platform::screenColumns; ++column) {
            bool inField = row == field.row && column >= field.column && column <= field.column + field.maxLength;
            if (!inField) FUZZ_CHECK(testing_support::cellAt(before, row, column) == testing_support::cellAt(after, row, column));
        }
}

// Letters are shown and returned upper-cased, except the one typed last
// when it brought the text to one short of full.
void expectTheTextRules(const platform::ScreenCells& shown, const std::string& text, const Field& field) {
    FUZZ_CHECK(static_cast<int>(text.size()) <= field.maxLength);
    for (std::size_t index = 0; index < text.size(); ++index) {
        auto code = static_cast<unsigned char>(text[index]);
        FUZZ_CHECK(code >= firstTypeable && code <= lastTypeable);
        bool mayBeLowerCase = index + 1 == text.size() && static_cast<int>(text.size()) == field.maxLength - 1;
        if (!mayBeLowerCase) FUZZ_CHECK(!(code >= 'a' && code <= 'z'));
    }
    FUZZ_CHECK(testing_support::textAt(shown, field.row, field.column, static_cast<int>(text.size())) == text);
    FUZZ_CHECK(testing_support::cellAt(shown, field.row, field.column + static_cast<int>(text.size())).character == ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Field& field = fields[data[0] % std::size(fields)];
    fuzzing::HeadlessScreen headless;
    pressKeys(headless.keys, data + 1, size - 1);
    platform::ScreenCells before = headless.console.cells();
    try {
        std::string text = screen::editLine(headless.console, field.row, field.column, field.maxLength, "");
        expectTheTextRules(headless.console.cells(), text, field);
    } catch (const testing_support::ScriptEnded&) {
        // The keys ran out before Enter or Escape.
    }
    expectOnlyTheFieldChanged(before, headless.console.cells(), field);
    return 0;
}
