#include "platform/vga/vga_font.h"

#include <algorithm>
#include <filesystem>

#include "platform/vga/cp437.h"

namespace platform {
namespace {

// Names each package once, in the order of the list; a file that comes
// from no package by its path.
std::string missingFontsProblem(std::span<const FontFile> files) {
    std::vector<std::string_view> packages;
    for (const FontFile& file : files) {
        if (file.package.empty()) return "no VGA font found: " + std::string(file.path) + " is not there";
        if (std::find(packages.begin(), packages.end(), file.package) == packages.end()) packages.push_back(file.package);
    }
    std::string problem = "no VGA font found: install";
    for (std::size_t index = 0; index < packages.size(); ++index)
        problem += std::string(index == 0 ? " " : " or ") + std::string(packages[index]);
    return problem;
}

bool isThere(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(path), ignored);
}

}  // namespace

std::vector<std::uint8_t> Cp437Font::uncoveredBytes() const {
    std::vector<std::uint8_t> bytes;
    for (int character = 0; character < cp437CharacterCount; ++character)
        if (!sourceFont[static_cast<std::size_t>(character)]) bytes.push_back(static_cast<std::uint8_t>(character));
    return bytes;
}

// A glyph drawn for the character comes first, from whichever font has one:
// a font may show a character it lacks on the glyph of a look-alike (double
// frames on single ones). Only where no font has its own is a stand-in used.
Cp437Font assembleCp437Font(std::span<const PsfFont> fontsInOrder) {
    Cp437Font result;
    for (auto lookUp : {&PsfFont::ownGlyphFor, &PsfFont::glyphFor}) {
        for (int character = 0; character < cp437CharacterCount; ++character) {
            char32_t codePoint = cp437ToUnicode(static_cast<std::uint8_t>(character));
            auto at = static_cast<std::size_t>(character);
            for (std::size_t source = 0; source < fontsInOrder.size() && !result.sourceFont[at]; ++source) {
                if (const Glyph* glyph = (fontsInOrder[source].*lookUp)(codePoint)) {
                    result.glyphs[at] = *glyph;
                    result.sourceFont[at] = source;
                }
            }
        }
    }
    return result;
}

VgaFontLoading loadVgaFont(std::span<const FontFile> files) {
    VgaFontLoading loading;
    std::vector<PsfFont> fonts;
    for (const FontFile& file : files) {
        if (!isThere(file.path)) continue;
        PsfReading reading = readPsfFile(std::string(file.path));
        if (!reading.font) {
            loading.unreadable.push_back(reading.problem);
            continue;
        }
        fonts.push_back(std::move(*reading.font));
        loading.fontsRead.emplace_back(file.path);
    }
    if (!fonts.empty()) {
        loading.font = assembleCp437Font(fonts);
    } else if (!loading.unreadable.empty()) {
        loading.problem = "no VGA font could be read: " + loading.unreadable.front();
    } else {
        loading.problem = missingFontsProblem(files);
    }
    return loading;
}

}  // namespace platform
