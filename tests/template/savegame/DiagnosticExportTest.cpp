/*
 * Exports save games as framed text and takes them apart again with a reader of its own, so that
 * the format is checked from the outside. Unpack undoes the steps in reverse: it joins the body
 * lines, decodes the Base64, maps each byte back through the inverted table and gunzips the
 * result. ContainerJson builds the JSON text expected at the end, and most tests compare the two
 * as whole strings. The error export also reads the preference store, which the fixture opens in a
 * folder of the test's own.
 */
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/json/JsonWriter.h"
#include "framework/core/utilities/Base64String.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"
#include "template/savegame/SaveGameFixture.h"

namespace {

using Template::TemplateSaveGameManager;
using SaveGameTesting::ContentsKey;
using SaveGameTesting::RecoveryKey;

/// The lines of a text that ends with a line feed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        // Without a further line feed, end is npos and substr takes the rest of the text. A
        // closing line feed adds no empty entry, so "a\n" gives one line, but an empty line inside
        // the text is kept.
        lines.push_back(text.substr(from, end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return lines;
}

std::vector<std::uint8_t> Gunzip(const std::vector<std::uint8_t>& packed) {
    z_stream stream{};
    // 31 is the largest window, 15 bits, plus 16, which makes zlib accept a gzip header and
    // nothing else.
    EXPECT_EQ(inflateInit2(&stream, 31), Z_OK) << "gzip framing only";
    // zlib's next_in is not a pointer to const by default, so it reads from a copy, which must
    // outlive the loop.
    std::vector<std::uint8_t> input = packed;
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    std::vector<std::uint8_t> output;
    std::array<std::uint8_t, 4096> chunk{};
    int code = Z_OK;
    // Runs until the stream ends or inflate reports an error. Truncated input ends it too, because
    // a call that can make no progress returns Z_BUF_ERROR.
    while (code == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        code = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the room left in the chunk, so the difference is what this call wrote: 4096
        // - 4000 gives 96 bytes.
        output.insert(output.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    }
    EXPECT_EQ(code, Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u) << "a single member, nothing after it";
    inflateEnd(&stream);
    return output;
}

/// What the export's reader does: check the framing, then un-Base64, un-substitute and gunzip.
std::string Unpack(const std::string& exported) {
    const std::vector<std::string> lines = Lines(exported);
    EXPECT_TRUE(exported.ends_with("\n"));
    EXPECT_GE(lines.size(), 3u);
    // The expectation above does not leave the function, and front() and back() on an empty list
    // would be undefined.
    if (lines.size() < 3) return {};
    EXPECT_EQ(lines.front(), "---DiagnosticStart---");
    EXPECT_EQ(lines.back(), "---DiagnosticEnd---");
    std::string base64;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        // The body lies between the first and last lines. With five lines it is 1 to 3, and 3 is
        // the last because 3 + 2 == 5; only that one may be shorter than 60.
        const bool last = i + 2 == lines.size();
        if (last) EXPECT_TRUE(lines[i].size() >= 1 && lines[i].size() <= 60) << "last body line of " << lines[i].size();
        else EXPECT_EQ(lines[i].size(), 60u) << "body line " << i;
        base64 += lines[i];
    }
    std::array<std::uint8_t, 256> inverse{};
    // If the table maps b to v, slot v gets b. This undoes the mapping only because no two bytes
    // share a value, which IsAPermutationOfTheByteValues checks.
    for (int b = 0; b < 256; ++b) inverse[TemplateSaveGameManager::ObfuscationTable[b]] = static_cast<std::uint8_t>(b);
    std::vector<std::uint8_t> bytes = Kestrune::Base64String::FromString(base64).ToBytes();
    for (std::uint8_t& byte : bytes) byte = inverse[byte];
    const std::vector<std::uint8_t> json = Gunzip(bytes);
    return std::string(json.begin(), json.end());
}

// Escapes with the framework's own JSON writer, so expected strings follow the same rules as that
// writer.
std::string Quoted(const std::string& text) {
    std::string out;
    Kestrune::Json::JsonWriter::AppendQuoted(out, text);
    return out;
}

// The members stand in a fixed order because the texts are compared as strings. comment is quoted
// here, but dictionary is inserted as it is and must already be JSON, such as null or {}.
std::string ContainerJson(const std::string& comment, const std::string& dictionary) {
    return R"({"Identifier":)" + Quoted(Kestrune::ApplicationHelper::BundleIdentifier()) + R"(,"Version":)" +
           Quoted(Kestrune::ApplicationHelper::BundleVersion() + Kestrune::ApplicationInfo::BuildNumberSuffix()) + R"(,"Platform":)" +
           Quoted(Kestrune::ApplicationHelper::CurrentPlatformName()) + R"(,"Comment":)" + Quoted(comment) + R"(,"Dictionary":)" +
           dictionary + "}";
}

using DiagnosticExport = SaveGameTesting::SaveGameTest;

TEST(DiagnosticExportTable, IsAPermutationOfTheByteValues) {
    std::array<bool, 256> seen{};
    for (const std::uint8_t value : TemplateSaveGameManager::ObfuscationTable) seen[value] = true;
    // A value that no table entry produces leaves its slot false.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
    int fixed = 0;
    for (int b = 0; b < 256; ++b) fixed += TemplateSaveGameManager::ObfuscationTable[b] == b;
    EXPECT_LT(fixed, 8) << "the table changes almost every byte";
}

TEST_F(DiagnosticExport, UnpacksToTheJsonItPacked) {
    auto dictionary = std::make_shared<TemplateSaveGameManager::Dictionary>();
    (*dictionary)["coins"] = Engine::Value(5);
    (*dictionary)["balance"] = Engine::Value(2.0);
    (*dictionary)["name"] = Engine::Value(std::string("Gate \"7\""));
    const std::string exported = TemplateSaveGameManager::Export(dictionary, "Line one\nline two");
    // The keys come out sorted, not in the order they were added, and the double 2.0 keeps its
    // decimal point while the integer 5 has none.
    EXPECT_EQ(Unpack(exported), ContainerJson("Line one\nline two", R"({"balance":2.0,"coins":5,"name":"Gate \"7\""})"));
    // The typed null pointer selects the dictionary overload rather than the one for exceptions; a
    // missing dictionary is written as null.
    EXPECT_EQ(Unpack(TemplateSaveGameManager::Export(std::shared_ptr<TemplateSaveGameManager::Dictionary>(), "")), ContainerJson("", "null"));
}

TEST_F(DiagnosticExport, CutsBase64IntoFullLinesWithoutAnEmptyOne) {
    // Search for a comment whose packed Base64 fills whole lines exactly.
    const std::size_t frame = std::string("---DiagnosticStart---\n\n---DiagnosticEnd---\n").size();
    bool found = false;
    for (std::size_t length = 0; length < 2000 && !found; ++length) {
        std::string comment;
        // 7919 leaves 15 when divided by 26, so the letters advance by 15 places (a, p, e and so
        // on), and every run tries the same comments.
        for (std::size_t i = 0; i < length; ++i) comment += static_cast<char>('a' + (i * 7919 % 26));
        const std::string exported = TemplateSaveGameManager::Export(std::shared_ptr<TemplateSaveGameManager::Dictionary>(), comment);
        const std::vector<std::string> lines = Lines(exported);
        const std::size_t bodyLines = lines.size() - 2;
        // frame already holds the line feed of one body line, so the others are taken off here.
        // Two full lines make 43 + 120 + 1 = 164 characters, which gives 120 again. A stray empty
        // line would add one character and one line, still give 120, and then fail the length
        // check below.
        const std::size_t base64 = exported.size() - frame - (bodyLines - 1);
        if (base64 % 60 != 0) continue;
        found = true;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 60u) << "body line " << i;
        EXPECT_EQ(lines.back(), "---DiagnosticEnd---") << "no empty line before the footer";
        EXPECT_EQ(Unpack(exported), ContainerJson(comment, "null"));
    }
    // Without a hit the checks in the loop would never have run, and the test would pass without
    // testing anything.
    EXPECT_TRUE(found) << "no comment packed into whole Base64 lines";
}

TEST_F(DiagnosticExport, PacksTheLowByteOfEachUtf16Unit) {
    // "é" is one unit (0xE9), the euro sign one (0x20AC), the face two surrogates (0xD83D, 0xDE00); a
    // stray byte that is no UTF-8 stands for U+FFFD.
    const std::vector<std::uint8_t> packed = TemplateSaveGameManager::Compress("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF");
    EXPECT_EQ(packed.at(0), 0x1F);
    EXPECT_EQ(packed.at(1), 0x8B) << "gzip magic";
    // Only the low byte of each unit survives: 0x20AC becomes 0xAC, the surrogates 0xD83D and
    // 0xDE00 become 0x3D and 0x00, and U+FFFD becomes 0xFD. Text beyond U+00FF therefore cannot be
    // restored from an export.
    EXPECT_EQ(Gunzip(packed), (std::vector<std::uint8_t>{'a', 0xE9, 0xAC, 0x3D, 0x00, 0xFD}));
    // Each byte is the index of its replacement; 0 and 255 cover both ends of the table.
    EXPECT_EQ(TemplateSaveGameManager::Obfuscate({0, 255}),
              (std::vector<std::uint8_t>{TemplateSaveGameManager::ObfuscationTable[0], TemplateSaveGameManager::ObfuscationTable[255]}));
}

TEST_F(DiagnosticExport, ErrorExportCarriesTheStoredSaveAndTheMarker) {
    const std::exception_ptr error = std::make_exception_ptr(Engine::InvalidOperationException("boom"));
    const std::string exceptionText = Engine::Logger::ExceptionText(error);
    const std::string head = "An exception was thrown\nException:\n" + exceptionText;

    EXPECT_EQ(Unpack(TemplateSaveGameManager::Export(error, "")), ContainerJson(head, "null")) << "no contents: a null dictionary";

    // Export is static and takes the save from the preference store, so writing the key is enough
    // and no save manager has to be started.
    Store().SetString(ContentsKey, R"({"coins":5})");
    // A marker gets its own line after the exception text; the empty one above adds nothing.
    // Contents that decode become the dictionary instead of part of the comment.
    EXPECT_EQ(Unpack(TemplateSaveGameManager::Export(error, "step 3")), ContainerJson(head + "\nMarker: step 3", R"({"coins":5})"));

    Store().SetString(ContentsKey, "{broken");
    std::string decodeError;
    TemplateSaveGameManager::Dictionary ignored;
    // Decoding the same text here supplies the error message, so the expectation does not depend
    // on its wording.
    ASSERT_FALSE(TemplateSaveGameManager::Game::TryDecode("{broken", ignored, decodeError));
    // Contents that fail to decode are carried raw in the comment, and the dictionary is then
    // empty, not null as it is when nothing is stored.
    EXPECT_EQ(Unpack(TemplateSaveGameManager::Export(error, "")),
              ContainerJson(head + "\nDecode Exception:\n" + decodeError + "\nContents:\n{broken", "{}"));

    Store().SetString(RecoveryKey, R"({"coins":12,)");
    const std::string withRecovery = Unpack(TemplateSaveGameManager::Export(error, ""));
    // substr(1) drops the opening quote, which cannot occur in the middle of the comment. The
    // closing quote stays, so the recovered text has to be the end of the comment.
    EXPECT_NE(withRecovery.find(Quoted("\nRecovered Contents (" + RecoveryKey + "):\n{\"coins\":12,").substr(1)), std::string::npos)
        << "a damaged save kept aside is sent as well";
}

} // namespace
