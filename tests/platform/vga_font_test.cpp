/*
 * Checks how one glyph for each code page 437 byte is gathered from several PSF fonts, and how
 * font files are found and read. The first tests build small fonts in memory and pass them to
 * assembleCp437Font in order of preference; the loading test goes through loadVgaFont with files
 * in a temporary folder. The last runs on the fonts installed on the machine and is skipped when
 * one is absent. In each, sourceFont tells which font a glyph came from and glyphs what it looks
 * like.
 */
#include "platform/vga/vga_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "platform/psf_fixtures.h"
#include "support/headless_game.h"

namespace platform {
namespace {

using psf_fixtures::glyphNumber;

constexpr std::uint8_t smiley = 0x01;     // ☺
constexpr std::uint8_t letterA = 0x41;
constexpr std::uint8_t frameLine = 0xC4;  // ─
constexpr std::uint8_t fullBlock = 0xDB;  // █

// Each table entry is the UTF-8 text that one glyph stands for, and its place in the table is the
// number that glyphNumber turns into the expected dots. A failed parse is recorded but does not
// stop the test, which goes on with an empty font.
PsfFont fixtureFont(const std::vector<std::string>& table) {
    psf_fixtures::Psf2Header header;
    header.glyphCount = static_cast<std::uint32_t>(table.size());
    PsfReading reading = parsePsf(psf_fixtures::psf2Font(header, table));
    EXPECT_TRUE(reading.font) << reading.problem;
    return reading.font ? *reading.font : PsfFont{};
}

bool uncovered(const Cp437Font& font, std::uint8_t character) {
    std::vector<std::uint8_t> bytes = font.uncoveredBytes();
    return std::find(bytes.begin(), bytes.end(), character) != bytes.end();
}

TEST(Cp437Font, WhatTheFirstFontLacksComesFromTheNext) {
    // The first font has A and the frame line but no smiley; the second has
    // all three, and its A and line must not replace the first font's.
    std::vector<PsfFont> fonts = {fixtureFont({"A", "\xE2\x94\x80"}),
                                  fixtureFont({"\xE2\x98\xBA", "A", "\xE2\x94\x80"})};
    Cp437Font font = assembleCp437Font(fonts);
    // Glyph numbers count within each font, so glyphNumber(0) is expected for both A and the
    // smiley; only sourceFont tells the two fonts apart.
    EXPECT_EQ(font.glyphs[letterA], glyphNumber(0));
    EXPECT_EQ(font.sourceFont[letterA], 0u);
    EXPECT_EQ(font.glyphs[frameLine], glyphNumber(1));
    EXPECT_EQ(font.sourceFont[frameLine], 0u);
    EXPECT_EQ(font.glyphs[smiley], glyphNumber(0));
    EXPECT_EQ(font.sourceFont[smiley], 1u);
    // Three bytes are covered: A, the frame line and the smiley. A byte that no font covers keeps
    // an all-zero glyph, as the full block shows below.
    EXPECT_EQ(font.uncoveredBytes().size(), static_cast<std::size_t>(cp437CharacterCount - 3));
    EXPECT_TRUE(uncovered(font, fullBlock));
    EXPECT_EQ(font.glyphs[fullBlock], Glyph{});
}

TEST(Cp437Font, AStandInGlyphGivesWayToAFontThatHasTheCharactersOwn) {
    constexpr std::uint8_t doubleFrameLine = 0xCD;  // ═
    // The first font shows ═ on its ─ glyph; the second draws ═ itself.
    PsfFont singleFrames = fixtureFont({"A", "\xE2\x94\x80\xE2\x95\x90"});
    // Font order alone would give ═ to the first font, whose glyph 1 lists both ─ and ═. The
    // second font's own drawing is preferred all the same, so ═ is expected from source 1 as its
    // glyph 0.
    std::vector<PsfFont> fonts = {singleFrames, fixtureFont({"\xE2\x95\x90"})};
    Cp437Font font = assembleCp437Font(fonts);
    EXPECT_EQ(font.sourceFont[frameLine], 0u);
    EXPECT_EQ(font.glyphs[doubleFrameLine], glyphNumber(0));
    EXPECT_EQ(font.sourceFont[doubleFrameLine], 1u);
    // With no font of its own, the stand-in serves.
    Cp437Font alone = assembleCp437Font(std::span<const PsfFont>(&singleFrames, 1));
    EXPECT_EQ(alone.glyphs[doubleFrameLine], glyphNumber(1));
    EXPECT_EQ(alone.sourceFont[doubleFrameLine], 0u);
}

TEST(Cp437Font, LoadingTakesTheFilesThereAndSaysWhyWhenNoneServes) {
    testing_support::TemporaryFolder folder;
    std::vector<std::uint8_t> bytes = psf_fixtures::psf1Font(0x02, {{0x263A}});
    folder.write("second.psf", std::string(bytes.begin(), bytes.end()));
    folder.write("broken.psf", "PSF");

    const FontFile someThere[] = {{"absent.psf", "first-fonts"}, {"second.psf", "second-fonts"}};
    VgaFontLoading loaded = loadVgaFont(someThere);
    ASSERT_TRUE(loaded.font) << loaded.problem;
    // Sources are numbered by the fonts read, not by the list given: second.psf is entry 1 of the
    // list but source 0, because absent.psf was passed over.
    EXPECT_EQ(loaded.fontsRead, std::vector<std::string>{"second.psf"});
    EXPECT_EQ(loaded.font->sourceFont[smiley], 0u);
    EXPECT_EQ(loaded.font->glyphs[smiley], glyphNumber(0));

    const FontFile noneThere[] = {
        {"absent.psf", "first-fonts"}, {"gone.psf", "first-fonts"}, {"lost.psf", "second-fonts"}};
    VgaFontLoading missing = loadVgaFont(noneThere);
    EXPECT_FALSE(missing.font);
    // A package that several absent files share is named once: first-fonts stands twice in the
    // list but once in the message.
    EXPECT_EQ(missing.problem, "no VGA font found: install first-fonts or second-fonts");

    const FontFile chosen[] = {{"absent.psf", ""}};
    // With no package to suggest, the message names the file instead.
    EXPECT_EQ(loadVgaFont(chosen).problem, "no VGA font found: absent.psf is not there");

    const FontFile onlyBroken[] = {{"absent.psf", "first-fonts"}, {"broken.psf", "second-fonts"}};
    VgaFontLoading broken = loadVgaFont(onlyBroken);
    EXPECT_FALSE(broken.font);
    // A file that is there but unreadable decides the message; the absent one before it is not
    // mentioned.
    EXPECT_EQ(broken.problem, "no VGA font could be read: broken.psf: it is not a PSF font");
}

bool installed(const FontFile& file) { return std::filesystem::exists(std::filesystem::path(file.path)); }

TEST(Cp437Font, InstalledConsoleFontsCoverEveryByte) {
    for (const FontFile& file : vgaFontFiles)
        if (!installed(file)) GTEST_SKIP() << file.path << " is not installed (package " << file.package << ")";
    VgaFontLoading loaded = loadVgaFont();
    ASSERT_TRUE(loaded.font) << loaded.problem;
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(loaded.unreadable.empty()) << loaded.unreadable.front();
    // The loop below uses an index into vgaFontFiles as a source number, which holds only if every
    // file was read; hence an ASSERT here.
    ASSERT_EQ(loaded.fontsRead.size(), vgaFontFiles.size());
    const Cp437Font& font = *loaded.font;
    EXPECT_TRUE(font.uncoveredBytes().empty()) << font.uncoveredBytes().size() << " bytes uncovered";
    EXPECT_EQ(font.sourceFont[letterA], 0u);
    Glyph solid;
    solid.fill(0xFF);
    EXPECT_EQ(font.glyphs[fullBlock], solid);
    EXPECT_EQ(font.glyphs[' '], Glyph{});

    // The coverage each font gives, for the record.
    for (std::size_t source = 0; source < vgaFontFiles.size(); ++source) {
        std::cout << vgaFontFiles[source].path << " gives";
        int count = 0;
        std::ostringstream bytes;
        for (int character = 0; character < cp437CharacterCount; ++character) {
            if (font.sourceFont[static_cast<std::size_t>(character)] != source) continue;
            ++count;
            // std::hex stays set on a stream, so the bytes go to one of their own and the count
            // printed to std::cout stays decimal.
            bytes << " 0x" << std::hex << character;
        }
        // The first font gets only its count; the later ones, which fill its gaps, also list their
        // bytes.
        std::cout << " " << count << (source == 0 ? "\n" : ":" + bytes.str() + "\n");
    }
}

}  // namespace
}  // namespace platform
