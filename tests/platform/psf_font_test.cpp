/*
 * Builds PSF1 and PSF2 fonts in memory, damages some of them, and checks what parsePsf makes of
 * the bytes: either a font or a problem text giving the reason. Fixture glyphs have computed rows,
 * so a glyph that comes back can be compared with glyphNumber for its place in the font. The last
 * test goes through real files with readPsfFile, which takes gzipped and plain fonts alike and
 * puts the file name before the problem.
 */
#include "platform/vga/psf_font.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/psf_fixtures.h"
#include "support/headless_game.h"

namespace platform {
namespace {

using psf_fixtures::Bytes;
using psf_fixtures::glyphNumber;
using psf_fixtures::Psf2Header;

// The glyph a font shows a code point as, by its number in the font.
std::optional<std::size_t> glyphIndex(const PsfFont& font, char32_t codePoint) {
    // An absent code point gives nullopt and not 0, since 0 is a real answer: glyph 0 shows A in
    // these fonts.
    auto found = font.glyphIndexOf.find(codePoint);
    if (found == font.glyphIndexOf.end()) return std::nullopt;
    return found->second;
}

TEST(Psf1Font, GlyphsAreNamedByTheirTableEntriesAndSequencesArePassedOver) {
    // Glyph 1 names B, then a sequence C + combining acute that must not
    // make C glyph 1's.
    Bytes bytes = psf_fixtures::psf1Font(0x02, {{0x0041, 0x00C0}, {0x0042, 0xFFFE, 0x0043, 0x0301}, {0x0043}});
    // The table has entries for 3 of the 256 glyphs, so a table that stops early has to be
    // accepted.
    PsfReading reading = parsePsf(bytes);
    ASSERT_TRUE(reading.font) << reading.problem;
    const PsfFont& font = *reading.font;
    EXPECT_EQ(font.glyphs.size(), 256u);
    EXPECT_EQ(glyphIndex(font, U'A'), 0u);
    EXPECT_EQ(glyphIndex(font, U'À'), 0u);
    EXPECT_EQ(glyphIndex(font, U'B'), 1u);
    EXPECT_EQ(glyphIndex(font, U'C'), 2u);
    EXPECT_EQ(glyphIndex(font, 0x0301), std::nullopt);
    ASSERT_NE(font.glyphFor(U'C'), nullptr);
    EXPECT_EQ(*font.glyphFor(U'C'), glyphNumber(2));
}

TEST(Psf1Font, FiveHundredTwelveGlyphsWithASequenceTable) {
    // Mode 0x05: 512 glyphs, and the sequence flag alone announces a table.
    std::vector<std::vector<std::uint16_t>> table(301);
    // The 300 entries before this one are empty, just their closing 0xFFFF, and still count, which
    // puts the character on glyph 300. Fixture rows repeat every 256 glyphs (300 and 44 both begin
    // with 53), so the index check is what tells those two apart.
    table[300] = {0x263A};
    PsfReading reading = parsePsf(psf_fixtures::psf1Font(0x05, table));
    ASSERT_TRUE(reading.font) << reading.problem;
    EXPECT_EQ(reading.font->glyphs.size(), 512u);
    EXPECT_EQ(glyphIndex(*reading.font, U'☺'), 300u);
    EXPECT_EQ(*reading.font->glyphFor(U'☺'), glyphNumber(300));
}

TEST(Psf2Font, HeaderFieldsAndUtf8TableAreRead) {
    // A longer header than the fields need: the glyphs start where it says.
    Psf2Header header;
    // Magic and fields take 4 + 7 * 4 = 32 bytes, so 8 bytes of padding follow. Glyphs read from
    // byte 32 would be shifted by half a glyph, which the check of glyph 3 would show.
    header.headerSize = 40;
    header.glyphCount = 5;
    // The entries hold characters of one to four UTF-8 bytes. The literal is split after \xFE
    // because a hex escape would take the following e as another digit.
    Bytes bytes = psf_fixtures::psf2Font(header, {"A", "\xC3\xA9\xFE" "e\xCC\x81", "\xE2\x98\xBA", "\xF0\x9F\x98\x80", "A"});
    PsfReading reading = parsePsf(bytes);
    ASSERT_TRUE(reading.font) << reading.problem;
    const PsfFont& font = *reading.font;
    ASSERT_EQ(font.glyphs.size(), 5u);
    EXPECT_EQ(font.glyphs[3], glyphNumber(3));
    EXPECT_EQ(glyphIndex(font, U'A'), 0u);  // named twice: the first glyph
    EXPECT_EQ(glyphIndex(font, U'é'), 1u);
    EXPECT_EQ(glyphIndex(font, U'e'), std::nullopt);  // only in a sequence
    EXPECT_EQ(glyphIndex(font, U'☺'), 2u);
    EXPECT_EQ(glyphIndex(font, U'\U0001F600'), 3u);
}

// The fixture writes 16 bytes a glyph whatever bytesPerGlyph says. With 32 claimed for 4 glyphs,
// the header promises 128 bytes and only 66 follow, so the dot size has to be checked before the
// length to give the expected problem.
Bytes psf2With(void (*change)(Psf2Header&)) {
    Psf2Header header;
    change(header);
    return psf_fixtures::psf2Font(header, {"A"});
}

// Works on its own copy, so one font can be cut at several places.
Bytes shortened(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(PsfFont, DamagedAndUnsuitableFilesAreRefusedWithTheReason) {
    const Bytes psf1 = psf_fixtures::psf1Font(0x02, {{0x41}});
    // Only the row byte says 8; the glyph data keeps its full length, so the size is the reason
    // for refusal and not a short file.
    Bytes psf1OfEightRows = psf_fixtures::psf1Font(0x02, {{0x41}}, 8);
    Psf2Header hugeCount;
    // In 32 bits, this count times 16 plus the 32-byte header would wrap round to 16 and seem to
    // fit the file.
    hugeCount.glyphCount = 0xFFFFFFFF;
    Psf2Header hugeHeader;
    hugeHeader.headerSize = 0xFFFFFFF0;
    struct Case {
        const char* what;
        Bytes bytes;
        const char* problem;
    };
    // The two huge headers go in as bare header bytes, since psf2Font would try to build the
    // gigabytes they announce. Of the bad UTF-8, C3 lacks its second byte, C0 80 spells U+0000 in
    // two bytes, ED A0 80 would be U+D800, and F4 90 80 80 would be U+110000, one past the last
    // code point.
    const Case cases[] = {
        {"empty", {}, "it is not a PSF font"},
        {"other magic", {'G', 'I', 'F', '8', '9', 'a'}, "it is not a PSF font"},
        {"PSF1 header only", shortened(psf1, 4), "it ends inside its glyphs"},
        {"PSF1 cut in its glyphs", shortened(psf1, 100), "it ends inside its glyphs"},
        {"PSF1 cut in its header", shortened(psf1, 3), "it ends inside its PSF1 header"},
        {"PSF1 8 rows", psf1OfEightRows, "its glyphs are 8x8 dots; only 8x16 fonts are used"},
        {"PSF1 without table", psf_fixtures::psf1Font(0x00, {}), "it has no Unicode table"},
        {"PSF2 cut in its header", shortened(psf_fixtures::psf2Font({}, {"A"}), 20), "it ends inside its PSF2 header"},
        {"PSF2 header too small", psf2With([](Psf2Header& h) { h.headerSize = 16; }), "its header size is wrong"},
        {"PSF2 header past the end", psf_fixtures::psf2HeaderBytes(hugeHeader), "its header size is wrong"},
        {"PSF2 9 dots wide", psf2With([](Psf2Header& h) { h.width = 9; h.bytesPerGlyph = 32; }),
         "its glyphs are 9x16 dots; only 8x16 fonts are used"},
        {"PSF2 14 rows", psf2With([](Psf2Header& h) { h.height = 14; h.bytesPerGlyph = 14; }),
         "its glyphs are 8x14 dots; only 8x16 fonts are used"},
        {"PSF2 glyph size", psf2With([](Psf2Header& h) { h.bytesPerGlyph = 17; }),
         "its glyph size does not match its 8x16 dots"},
        {"PSF2 no glyphs", psf2With([](Psf2Header& h) { h.glyphCount = 0; }), "it has no glyphs"},
        {"PSF2 count past the end", psf_fixtures::psf2HeaderBytes(hugeCount), "it ends inside its glyphs"},
        {"PSF2 without table", psf2With([](Psf2Header& h) { h.flags = 0; }), "it has no Unicode table"},
        {"PSF2 cut character", psf_fixtures::psf2Font({}, {"\xC3"}), "its Unicode table is not UTF-8"},
        {"PSF2 overlong", psf_fixtures::psf2Font({}, {"\xC0\x80"}), "its Unicode table is not UTF-8"},
        {"PSF2 surrogate", psf_fixtures::psf2Font({}, {"\xED\xA0\x80"}), "its Unicode table is not UTF-8"},
        {"PSF2 beyond Unicode", psf_fixtures::psf2Font({}, {"\xF4\x90\x80\x80"}), "its Unicode table is not UTF-8"},
    };
    for (const Case& entry : cases) {
        PsfReading reading = parsePsf(entry.bytes);
        EXPECT_FALSE(reading.font) << entry.what;
        EXPECT_EQ(reading.problem, entry.problem) << entry.what;
    }
}

TEST(PsfFile, ReadsGzippedAndPlainFilesAndNamesTheFileItRefuses) {
    // Files are opened by bare name below, so the test relies on this folder being the working
    // directory.
    testing_support::TemporaryFolder folder;
    Bytes bytes = psf_fixtures::psf1Font(0x02, {{0x41}});
    gzFile packed = gzopen("font.psf.gz", "wb");
    ASSERT_NE(packed, nullptr);
    ASSERT_EQ(gzwrite(packed, bytes.data(), static_cast<unsigned>(bytes.size())), static_cast<int>(bytes.size()));
    // gzclose writes out what zlib still buffers; before it the packed file may be incomplete.
    ASSERT_EQ(gzclose(packed), Z_OK);
    folder.write("font.psf", std::string(bytes.begin(), bytes.end()));
    folder.write("notes.txt", "not a font");

    for (const char* name : {"font.psf.gz", "font.psf"}) {
        PsfReading reading = readPsfFile(name);
        ASSERT_TRUE(reading.font) << name << ": " << reading.problem;
        EXPECT_EQ(*reading.font->glyphFor(U'A'), glyphNumber(0)) << name;
    }
    // A file that opens but does not parse gets the parser's reason, a missing one the system's
    // error text.
    EXPECT_EQ(readPsfFile("notes.txt").problem, "notes.txt: it is not a PSF font");
    EXPECT_EQ(readPsfFile("absent.psf").problem, "absent.psf: No such file or directory");
}

}  // namespace
}  // namespace platform
