/*
 * Writes the same bytes once plain and once gzipped, reads both through one function and expects
 * the same result from either. The sizes sit around the read size and the limit, where a reader
 * would stop early or take too much. Damaged and absent files must give a reason and no partial
 * bytes.
 */
#include "platform/vga/gzip_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "support/headless_game.h"

namespace platform {
namespace {

// Not a multiple of the chunk: 204800 bytes are three full chunks and 8192 more, so the limit
// falls inside a fourth.
constexpr std::size_t limit = 200 * 1024;
constexpr std::size_t chunk = 64 * 1024;  // as much as one read of the file takes

// Bytes that differ from one 64 KiB stretch to the next, so a reader that
// dropped or repeated a stretch would not read them back.
std::string patterned(std::size_t size) {
    std::string bytes(size, '\0');
    // The first term repeats every 256 bytes and so looks alike in each chunk; at / chunk sets
    // them apart: byte 0 is 0, byte 65536 is 1.
    for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>(at * 31 + at / chunk);
    return bytes;
}

void writeGzipped(const std::string& name, const std::string& bytes) {
    gzFile packed = gzopen(name.c_str(), "wb");
    ASSERT_NE(packed, nullptr);
    // gzwrite returns 0 on an error too, so nothing is written for empty input; gzclose still
    // completes a valid empty gzip file.
    if (!bytes.empty()) {
        ASSERT_EQ(gzwrite(packed, bytes.data(), static_cast<unsigned>(bytes.size())), static_cast<int>(bytes.size()));
    }
    // Closing flushes what zlib still buffers, so a failed write may show only here.
    ASSERT_EQ(gzclose(packed), Z_OK);
}

TEST(GzipFile, ReadsWholeFilesUpToTheLimitPackedOrNotAndRefusesLargerOnes) {
    struct Case {
        const char* what;
        std::size_t size;
        const char* problem;  // "" when the file is read whole
    };
    const std::string tooLarge = "it holds more than " + std::to_string(limit) + " bytes";
    const Case cases[] = {
        {"empty: nothing to read is no problem", 0, ""},
        {"one read's worth exactly", chunk, ""},
        {"over 64 KiB: read whole, not cut after the first read", 3 * chunk + 17, ""},
        {"at the limit: still read", limit, ""},
        {"one byte over the limit: refused", limit + 1, tooLarge.c_str()},
    };
    // Must exist before the first write: the gzip helper and the reader use bare names, which have
    // to land in this folder.
    testing_support::TemporaryFolder folder;
    for (const Case& c : cases) {
        const std::string bytes = patterned(c.size);
        folder.write("plain.bin", bytes);
        writeGzipped("packed.bin.gz", bytes);
        for (const char* name : {"plain.bin", "packed.bin.gz"}) {
            FileBytes file = readPossiblyGzippedFile(name, limit);
            EXPECT_EQ(file.problem, c.problem) << c.what << ", " << name;
            if (*c.problem == '\0') {
                EXPECT_EQ(file.bytes.size(), c.size) << c.what << ", " << name;
                EXPECT_TRUE(std::string(file.bytes.begin(), file.bytes.end()) == bytes) << c.what << ", " << name;
            } else {
                EXPECT_TRUE(file.bytes.empty()) << c.what << ", " << name;
            }
        }
    }
}

TEST(GzipFile, AFileThatCannotBeReadGivesTheReason) {
    testing_support::TemporaryFolder folder;
    EXPECT_EQ(readPossiblyGzippedFile("absent.gz", limit).problem, "No such file or directory");
    writeGzipped("whole.gz", patterned(5000));
    std::string packed = folder.read("whole.gz");
    // The first half keeps the gzip header, so it still counts as packed, but loses the stream's
    // end.
    folder.write("cut.gz", packed.substr(0, packed.size() / 2));
    FileBytes cut = readPossiblyGzippedFile("cut.gz", limit);
    EXPECT_EQ(cut.problem, "its packed data is cut short") << "a packed file cut short is damaged, not a short file";
    EXPECT_TRUE(cut.bytes.empty());
}

}  // namespace
}  // namespace platform
