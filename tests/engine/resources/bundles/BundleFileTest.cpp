/*
 * Checks the bundle file format, the checksums over it and the paths under which downloads are
 * cached. Bundles come from BundleBuilder for the round trips and are assembled byte by byte for
 * the malformed cases, so the parser is also tested against files the builder would not write.
 * Expected values are literal hashes, messages and paths, which makes a change of format or
 * wording visible here. Most tests need no engine fixture and work on plain strings and temporary
 * folders.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/bundles/BundleBuilder.h"
#include "engine/resources/bundles/BundleCache.h"
#include "engine/resources/bundles/BundleChecksum.h"
#include "engine/resources/bundles/BundleFile.h"
#include "engine/resources/bundles/BundlesFixture.h"
#include "engine/resources/bundles/Hash128.h"
#include "engine/scene/DataFileException.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;
using Kind = BundleFile::EntryKind;

// Parse takes shared, immutable bytes; wrapping them here lets a test pass a temporary string
// without keeping it alive itself.
std::shared_ptr<const std::string> Share(std::string bytes) { return std::make_shared<const std::string>(std::move(bytes)); }

// Writes the lowest byte first whatever the machine's own byte order: 100 becomes 64 00 00 00 and
// 258 becomes 02 01 00 00, in hexadecimal.
std::string U32(std::uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    return out;
}

// A bundle file with this table of contents and payload region, the header written by hand.
std::string Handmade(const std::string& table, const std::string& payloads, std::uint32_t version = 1) {
    // The header is 12 bytes: the four-letter mark, the version and the length of the table.
    // Payloads start right after the table, and entry offsets count from there, not from the start
    // of the file.
    return "BNDL" + U32(version) + U32(static_cast<std::uint32_t>(table.size())) + table + payloads;
}

TEST(BundleChecksums, AreMd5AndZlibCrc32OfTheWholeFile) {
    EXPECT_EQ(BundleChecksum::ContentHash("").ToString(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(BundleChecksum::ContentHash("abc").ToString(), "900150983cd24fb0d6963f7d28e17f72");
    // The digits 1 to 9 are the customary check input for CRC-32, and this is its published
    // result, so the variant in use is pinned down.
    EXPECT_EQ(BundleChecksum::Crc("123456789"), 0xcbf43926u);
    EXPECT_EQ(BundleChecksum::Crc(""), 0u);
    // The text has a fixed width of eight digits, so leading zeros are kept; cache file names
    // contain it.
    EXPECT_EQ(BundleChecksum::CrcText(0x0000abcdu), "0000abcd");
}

TEST(Hash128Text, ParsesThirtyTwoHexDigitsInEitherCaseAndWritesLowerCase) {
    // Upper and lower case are mixed in one input, and the text written back is all lower case.
    // Cache paths use that text, so one hash has one spelling.
    const Hash128 hash = Hash128::Parse("900150983CD24FB0d6963f7d28e17f72");
    EXPECT_EQ(hash.ToString(), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes are stored in reading order: the first two digits, 90, are byte 0 and the last two,
    // 72, are byte 15.
    EXPECT_EQ(hash.Bytes()[0], 0x90);
    EXPECT_EQ(hash.Bytes()[15], 0x72);
    EXPECT_EQ(hash, BundleChecksum::ContentHash("abc"));
    EXPECT_FALSE(hash == Hash128());
    EXPECT_TRUE(hash.isValid());
    EXPECT_FALSE(Hash128().isValid());
    EXPECT_EQ(Hash128().ToString(), std::string(32, '0'));

    // Besides the empty text, these have 31 digits, 33 digits, a final 'g', and a leading space
    // that brings the length to 32. The last two show that counting characters is not enough and
    // that blanks are not trimmed.
    for (const char* bad : {"", "900150983cd24fb0d6963f7d28e17f7", "900150983cd24fb0d6963f7d28e17f720", "900150983cd24fb0d6963f7d28e17f7g",
                            " 900150983cd24fb0d6963f7d28e17f7"}) {
        SCOPED_TRACE(bad);
        // The same inputs go through both forms: TryParse reports failure by its result, Parse by
        // an exception quoting the input.
        EXPECT_FALSE(Hash128::TryParse(bad));
        TestSupport::ExpectThrows<FormatException>(
            [&] { Hash128::Parse(bad); },
            "'" + std::string(bad) + "' is not a 128-bit hash: expected 32 hexadecimal digits.");
    }
}

TEST(BundleFiles, RoundTripEntriesOfEveryKindByteForByte) {
    // The explicit length of 5 is needed because the first byte is zero and a plain C string would
    // end there. The line ending and the 0xff byte would expose any text conversion.
    const std::string binary("\0\x01\xff\r\n", 5);
    BundleBuilder builder("things");
    builder.AddData("Data/Hero.json", R"({"class": "Test.Settings"})").AddText("raw.bytes", binary).AddText("empty.txt", "");
    builder.AddManifest({BundleBuilder::Describe("things", "abc")});
    const std::string bytes = builder.Build();
    // Only the mark is checked in the raw bytes; everything after it is checked through the
    // parser.
    ASSERT_EQ(bytes.substr(0, 4), "BNDL");

    const BundleFile file = BundleFile::Parse(Share(bytes), "things");
    EXPECT_EQ(file.name(), "things");
    ASSERT_EQ(file.entries().size(), 4u);
    // Entries come back in the order they were added, not sorted. The manifest appears as an
    // ordinary entry under a fixed name with a kind of its own.
    const std::vector<std::pair<std::string, Kind>> expected = {
        {"Data/Hero.json", Kind::Data}, {"raw.bytes", Kind::Text}, {"empty.txt", Kind::Text}, {"AssetBundleManifest", Kind::Manifest}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(file.entries()[i].name, expected[i].first);
        EXPECT_EQ(file.entries()[i].kind, expected[i].second);
    }
    EXPECT_EQ(file.Payload(file.entries()[0]), R"({"class": "Test.Settings"})");
    EXPECT_EQ(file.Payload(file.entries()[1]), binary);
    // An entry of length zero is valid and yields an empty payload.
    EXPECT_EQ(file.Payload(file.entries()[2]), "");
    ASSERT_NE(file.Find("DATA/hero.JSON"), nullptr) << "names match regardless of case";
    EXPECT_EQ(file.Find("DATA/hero.JSON")->name, "Data/Hero.json");
    EXPECT_EQ(file.Find("Hero.json"), nullptr) << "the whole name must match";

    TestSupport::TemporaryFolder folder;
    // The folder "out" does not exist yet, so Write has to create it.
    builder.Write(folder / "out" / "things");
    const BundleFile read = BundleFile::ReadFile(folder / "out" / "things");
    EXPECT_EQ(read.Bytes(), bytes);
    EXPECT_EQ(BundleTesting::FilesBelow(folder.Path()).size(), 1u) << "no temporary sibling is left";
}

TEST(BundleFiles, AFolderIsPackedByRelativePathInPathOrderWithKindByExtension) {
    const std::string bytes = BundleTesting::CharactersBundle();
    const BundleFile file = BundleFile::Parse(Share(bytes), "characters");
    std::vector<std::string> names;
    for (const BundleFile::Entry& entry : file.entries()) names.push_back(entry.name + "=" + std::string(BundleFile::KindName(entry.kind)));
    // The kind follows the extension, .json giving data and .txt giving text. The order is by byte
    // value, which puts upper-case names before notes.txt.
    EXPECT_EQ(names, (std::vector<std::string>{"Hero.json=data", "Prefabs/Guard.json=data", "notes.txt=text"}));
    // Packing the same folder again must give identical bytes, because the hash of the file serves
    // as its identity in the manifest and the cache.
    EXPECT_EQ(bytes, BundleTesting::CharactersBundle()) << "packing is deterministic";

    TestSupport::TemporaryFolder folder;
    const AssetBundleManifest::BundleInfo info =
        BundleBuilder::BuildFromFolder(BundleTesting::Source("characters"), "characters", folder / "characters", {"shared"});
    EXPECT_EQ(info.name, "characters");
    // The expected bytes were packed without any dependency, so equal hashes show that
    // dependencies go into the returned info and not into the bundle file.
    EXPECT_EQ(info.hash, BundleChecksum::ContentHash(bytes));
    EXPECT_EQ(info.size, bytes.size());
    EXPECT_EQ(info.dependencies, (std::vector<std::string>{"shared"}));
    EXPECT_EQ(BundleFile::ReadFile(folder / "characters").Bytes(), bytes);
}

TEST(BundleFiles, BuilderRefusesNamesGivenTwiceRegardlessOfCase) {
    BundleBuilder builder("b");
    builder.AddText("Notes.txt", "a");
    // The message quotes the spelling added first, "Notes.txt", not the rejected one. Lookups
    // ignore case, so two such entries could not be told apart.
    TestSupport::ExpectThrows<ArgumentException>(
        [&] { builder.AddText("notes.TXT", "b"); },
        "The bundle 'b' already has an entry named 'Notes.txt'.");
    EXPECT_THROW(builder.AddText("", "b"), ArgumentException);
    EXPECT_THROW(BundleBuilder(""), ArgumentException);
}

TEST(BundleFiles, MalformedFilesAreRefusedWithTheReason) {
    // A valid entry covering payload bytes 0 to 2. Cases that need a correct table reuse it, so
    // each of them differs from a good file in one respect.
    const std::string entry = R"({"name": "a", "kind": "text", "offset": 0, "length": 3})";
    const std::string good = R"({"bundle": "b", "entries": [)" + entry + "]}";
    struct Case {
        std::string bytes;
        std::string message;
    };
    // Checks run from the outside in: mark, version, table length, table fields, then entry
    // bounds. A table length of 100 with two bytes following ends inside the table, and "ab" is
    // one byte short for a length of 3. The two cases with 18446744073709551615 target
    // wrap-around: added in 64 bits, that offset plus 2 gives 1, which would seem to fit into
    // three bytes. The bounds check must therefore not rely on such a sum.
    const std::vector<Case> cases = {
        {"", "b: not an asset bundle (the file does not start with \"BNDL\")"},
        {"BNDX" + U32(1) + U32(0), "b: not an asset bundle (the file does not start with \"BNDL\")"},
        {Handmade(good, "abc", 2), "b: unsupported asset bundle version 2"},
        {"BNDL" + U32(1) + U32(100) + "{}", "b: the file ends inside its table of contents"},
        {Handmade(R"({"entries": []})", ""), "b: bundle: expected the bundle's name"},
        {Handmade(R"({"bundle": "b"})", ""), "b: entries: expected an array"},
        {Handmade(good, "ab"), "b: entries[0]: the entry 'a' lies outside the file"},
        {Handmade(R"({"bundle": "b", "entries": [{"name": "a", "kind": "text", "offset": 18446744073709551615, "length": 2}]})", "abc"),
         "b: entries[0]: the entry 'a' lies outside the file"},
        {Handmade(R"({"bundle": "b", "entries": [{"name": "a", "kind": "text", "offset": 2, "length": 18446744073709551615}]})", "abc"),
         "b: entries[0]: the entry 'a' lies outside the file"},
        {Handmade(R"({"bundle": "b", "entries": [{"name": "a", "kind": "video", "offset": 0, "length": 1}]})", "abc"),
         "b: entries[0].kind: expected \"data\", \"text\" or \"manifest\""},
        {Handmade(R"({"bundle": "b", "entries": [{"name": "a", "kind": "text", "offset": -1, "length": 1}]})", "abc"),
         "b: entries[0].offset: expected a whole number, 0 or more"},
        {Handmade(R"({"bundle": "b", "entries": [)" + entry + R"(, {"name": "A", "kind": "text", "offset": 0, "length": 1}]})", "abc"),
         "b: entries[1].name: the name 'A' is given twice"},
    };
    for (const Case& c : cases) {
        TestSupport::ExpectThrows<DataFileException>([&] { BundleFile::Parse(Share(c.bytes), "b"); }, c.message);
    }
    // The unaltered table with its three payload bytes parses, so the refusals above are due to
    // the one change in each case.
    EXPECT_NO_THROW(BundleFile::Parse(Share(Handmade(good, "abc")), "b"));
    // A table that is not JSON reports the JSON reader's reason under the bundle's label.
    try {
        BundleFile::Parse(Share(Handmade("{nope", "")), "b");
        ADD_FAILURE();
    } catch (const DataFileException& e) {
        // Only the label is compared, since the wording of the reason belongs to the JSON reader.
        EXPECT_EQ(e.File(), "b");
    }
}

TEST(BundleCachePaths, AreTheUrlsLastSegmentMadeSafeThenTheHashOrVersionAndCrc) {
    // Query, fragment and trailing slashes are dropped before the last segment is taken. A segment
    // of ".." would leave the cache folder and is replaced by "bundle". Percent codes are not
    // decoded: in "%2e%2e" each '%' turns into '_', giving "_2e_2e", so no ".." can arise from
    // them.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"https://cdn.example.org/bundles/android/characters", "characters"},
        {"https://cdn.example.org/bundles/characters?version=3#top", "characters"},
        {"https://cdn.example.org/bundles/characters/", "characters"},
        {"https://cdn.example.org/a/..", "bundle"},
        {"https://cdn.example.org/a/%2e%2e", "_2e_2e"},
        {"https://cdn.example.org/a/x y:z", "x_y_z"},
    };
    for (const auto& [url, name] : names) EXPECT_EQ(BundleCache::BundleName(url), name) << url;

    TestSupport::TemporaryFolder folder;
    // Must come before any cache path is asked for, because the cache folder is derived from this
    // setting.
    ApplicationFolders::SetPersistentDataPath((folder / "persistent").string());
    const std::filesystem::path root = folder / "persistent" / "BundleCache";
    EXPECT_EQ(BundleCache::CachePath(), root);
    const Hash128 hash = BundleChecksum::ContentHash("abc");
    const std::string url = "https://cdn.example.org/bundles/characters";
    EXPECT_EQ(BundleCache::EntryPath(url, hash), root / "characters" / "900150983cd24fb0d6963f7d28e17f72");
    // Without a hash the file name is built from the version and the eight-digit CRC, a form that
    // cannot be confused with 32 hash digits.
    EXPECT_EQ(BundleCache::EntryPath(url, 0, 0xcbf43926u), root / "characters" / "v0-crc-cbf43926");
    EXPECT_TRUE(BundleCache::Ready());
    // The test itself never creates this folder, so the cache must have made it by the time it
    // reports being ready.
    EXPECT_TRUE(std::filesystem::is_directory(root));
    // The data path is shared by the whole process and no fixture restores it here, so later tests
    // would otherwise keep using this temporary folder.
    ApplicationFolders::ResetToDefaults();
}

} // namespace
