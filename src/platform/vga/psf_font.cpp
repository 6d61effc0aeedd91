/*
 * Turns the bytes of a console font into glyph bitmaps and two lookup maps. A file is read whole,
 * its first bytes choose the PSF1 or PSF2 parser, and the parser checks the header and that all
 * glyphs are present before it copies them and walks the Unicode table behind them. A refusal at
 * any step comes back as a reading with no font and a reason. The table readers store only indexes
 * below the glyph count, which lets the lookups index the glyphs without a check.
 */
#include "platform/vga/psf_font.h"

#include <algorithm>

#include "platform/vga/gzip_file.h"
#include "platform/vga/utf8_decoding.h"

namespace platform {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Every glyph of a 16-row, 8-dot font takes one byte a row.
constexpr std::size_t glyphBytes = glyphRows;
// The largest console font (65536 glyphs) with a generous Unicode table.
constexpr std::size_t largestFontFile = 4 * 1024 * 1024;

namespace psf1 {
constexpr std::uint8_t magic[] = {0x36, 0x04};
constexpr std::size_t headerSize = 4;
constexpr std::uint8_t has512Glyphs = 0x01;
constexpr std::uint8_t hasTable = 0x02;
constexpr std::uint8_t hasSequences = 0x04;  // a table with sequences in it
constexpr std::uint16_t entryEnd = 0xFFFF;
constexpr std::uint16_t sequenceStart = 0xFFFE;
}  // namespace psf1

namespace psf2 {
constexpr std::uint8_t magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::size_t smallestHeader = 32;
constexpr std::uint32_t hasUnicodeTable = 0x01;
constexpr std::uint8_t entryEnd = 0xFF;
constexpr std::uint8_t sequenceStart = 0xFE;
// Where each little-endian 32-bit field of the header stands.
constexpr std::size_t headerSizeField = 8;
constexpr std::size_t flagsField = 12;
constexpr std::size_t glyphCountField = 16;
constexpr std::size_t bytesPerGlyphField = 20;
constexpr std::size_t heightField = 24;
constexpr std::size_t widthField = 28;
}  // namespace psf2

PsfReading refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

bool startsWith(Bytes bytes, std::span<const std::uint8_t> magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// The caller makes sure that four bytes exist from at on. Each byte is widened before its shift,
// since a byte promoted to int could reach the sign bit when shifted by 24. The bytes 10 00 00 00
// give 16.
std::uint32_t littleEndian32(Bytes bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::string sizeProblem(std::uint64_t width, std::uint64_t height) {
    return "its glyphs are " + std::to_string(width) + "x" + std::to_string(height) + " dots; only 8x16 fonts are used";
}

std::vector<Glyph> glyphsFrom(Bytes data, std::size_t count) {
    std::vector<Glyph> glyphs(count);
    for (std::size_t index = 0; index < count; ++index)
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(index * glyphBytes), glyphBytes, glyphs[index].begin());
    return glyphs;
}

// try_emplace leaves an existing entry alone, so the first mention wins in both maps. If glyph 5
// lists 0x2500 and then 0x2550, both find glyph 5, but only 0x2500 is kept as its first code
// point.
void mapCodePoint(PsfFont& font, char32_t codePoint, std::size_t glyph) {
    font.glyphIndexOf.try_emplace(codePoint, glyph);
    font.firstCodePointOf.try_emplace(glyph, codePoint);
}

// PSF1's table: for each glyph, 16-bit code points, then sequences each
// led by 0xFFFE, then 0xFFFF. Sequences (a letter and its combining marks)
// never name a single character, so they are passed over.
void readPsf1Table(Bytes table, PsfFont& font) {
    std::size_t glyph = 0;
    bool inSequence = false;
    // An odd byte at the end is left unread, and a table that ends early leaves the remaining
    // glyphs unmapped. From 41 00 FF FF 42 00, 0x41 goes to glyph 0 and 0x42 to glyph 1.
    for (std::size_t at = 0; at + 2 <= table.size() && glyph < font.glyphs.size(); at += 2) {
        auto value = static_cast<std::uint16_t>(table[at] | table[at + 1] << 8);
        if (value == psf1::entryEnd) {
            ++glyph;
            inSequence = false;
        } else if (value == psf1::sequenceStart) {
            inSequence = true;
        } else if (!inSequence) {
            mapCodePoint(font, value, glyph);
        }
    }
}

PsfReading parsePsf1(Bytes bytes) {
    if (bytes.size() < psf1::headerSize) return refused("it ends inside its PSF1 header");
    std::uint8_t mode = bytes[2];
    std::uint8_t rows = bytes[3];
    // The PSF1 header gives the rows but no width, so the message always shows a width of 8.
    if (rows != glyphRows) return refused(sizeProblem(glyphDots, rows));
    std::size_t count = mode & psf1::has512Glyphs ? 512 : 256;
    // With 512 glyphs the table starts at 4 + 512 * 16 = 8196, with 256 at 4100.
    std::size_t tableStart = psf1::headerSize + count * glyphBytes;
    if (bytes.size() < tableStart) return refused("it ends inside its glyphs");
    if (!(mode & (psf1::hasTable | psf1::hasSequences))) return refused("it has no Unicode table");
    PsfFont font;
    // The glyphs go in first, because the table reader takes its bound from their number.
    font.glyphs = glyphsFrom(bytes.subspan(psf1::headerSize), count);
    readPsf1Table(bytes.subspan(tableStart), font);
    return {std::move(font), {}};
}

// PSF2's table: for each glyph, UTF-8 characters, then sequences each led
// by 0xFE, then 0xFF.
bool readPsf2Table(Bytes table, PsfFont& font) {
    std::size_t glyph = 0;
    bool inSequence = false;
    std::size_t at = 0;
    while (at < table.size() && glyph < font.glyphs.size()) {
        // Neither 0xFF nor 0xFE can occur in UTF-8, so one byte is enough to tell a marker from a
        // character.
        if (table[at] == psf2::entryEnd) {
            ++glyph;
            inSequence = false;
            ++at;
        } else if (table[at] == psf2::sequenceStart) {
            inSequence = true;
            ++at;
        } else {
            // Characters inside a sequence are decoded too, though not mapped, as the loop relies
            // on this call to move at forward.
            std::optional<char32_t> codePoint = decodeUtf8(table, at);
            if (!codePoint) return false;
            if (!inSequence) mapCodePoint(font, *codePoint, glyph);
        }
    }
    return true;
}

PsfReading parsePsf2(Bytes bytes) {
    if (bytes.size() < psf2::smallestHeader) return refused("it ends inside its PSF2 header");
    std::uint64_t headerSize = littleEndian32(bytes, psf2::headerSizeField);
    std::uint32_t flags = littleEndian32(bytes, psf2::flagsField);
    std::uint64_t count = littleEndian32(bytes, psf2::glyphCountField);
    std::uint64_t bytesPerGlyph = littleEndian32(bytes, psf2::bytesPerGlyphField);
    std::uint64_t height = littleEndian32(bytes, psf2::heightField);
    std::uint64_t width = littleEndian32(bytes, psf2::widthField);
    // The glyphs start where this field says, so a header longer than 32 bytes is skipped whole.
    // The upper limit keeps the subspan below within the file.
    if (headerSize < psf2::smallestHeader || headerSize > bytes.size()) return refused("its header size is wrong");
    if (width != glyphDots || height != glyphRows) return refused(sizeProblem(width, height));
    if (bytesPerGlyph != glyphBytes) return refused("its glyph size does not match its 8x16 dots");
    if (count == 0) return refused("it has no glyphs");
    // Each factor is below 2^32, so neither the product nor the sum overflows.
    std::uint64_t tableStart = headerSize + count * bytesPerGlyph;
    // Checked before the glyphs are allocated, so a huge count in the header is refused unless the
    // file really holds that many.
    if (bytes.size() < tableStart) return refused("it ends inside its glyphs");
    if (!(flags & psf2::hasUnicodeTable)) return refused("it has no Unicode table");
    PsfFont font;
    font.glyphs = glyphsFrom(bytes.subspan(headerSize), count);
    if (!readPsf2Table(bytes.subspan(tableStart), font)) return refused("its Unicode table is not UTF-8");
    return {std::move(font), {}};
}

}  // namespace

const Glyph* PsfFont::glyphFor(char32_t codePoint) const {
    auto found = glyphIndexOf.find(codePoint);
    return found == glyphIndexOf.end() ? nullptr : &glyphs[found->second];
}

// Null both when the font lacks the code point and when its glyph lists another one first, as for
// 0x2550 on a glyph whose entry begins with 0x2500.
const Glyph* PsfFont::ownGlyphFor(char32_t codePoint) const {
    auto found = glyphIndexOf.find(codePoint);
    if (found == glyphIndexOf.end()) return nullptr;
    auto first = firstCodePointOf.find(found->second);
    return first != firstCodePointOf.end() && first->second == codePoint ? &glyphs[found->second] : nullptr;
}

PsfReading parsePsf(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, psf1::magic)) return parsePsf1(bytes);
    if (startsWith(bytes, psf2::magic)) return parsePsf2(bytes);
    return refused("it is not a PSF font");
}

PsfReading readPsfFile(const std::string& path) {
    FileBytes file = readPossiblyGzippedFile(path, largestFontFile);
    if (!file.problem.empty()) return refused(path + ": " + file.problem);
    // The parser copies the glyphs out, so the font does not depend on the file's bytes after this
    // returns.
    PsfReading reading = parsePsf(file.bytes);
    if (!reading.font) reading.problem = path + ": " + reading.problem;
    return reading;
}

}  // namespace platform
