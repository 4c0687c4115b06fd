// The diagnostic export of the template save game: the error, the marker and the stored save
// dictionary as one JSON object, reduced to one byte per UTF-16 unit, gzip-compressed, passed
// through ObfuscationTable, Base64-encoded and cut into 60-character lines between a header and a
// footer line, so that it survives being pasted into an e-mail.

#include <zlib.h>

#include <cstddef>
#include <stdexcept>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/utilities/Base64String.h"
#include "framework/services/application/ApplicationHelper.h"
#include "framework/services/application/ApplicationInfo.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace Template {

namespace {

// Counts characters without the line break.
constexpr std::size_t LineLength = 60;

/// The UTF-16 units of a UTF-8 text; a byte that starts no valid sequence stands for U+FFFD.
std::vector<std::uint16_t> Utf16Units(const std::string& text) {
    std::vector<std::uint16_t> units;
    units.reserve(text.size());
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byteAt(i);
        std::uint32_t codePoint = 0xFFFD;
        std::size_t length = 1;
        std::size_t expected = 0;
        // The smallest code point that needs this many bytes. It exposes overlong forms: C0 80
        // decodes to 0, which is below 0x80.
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            expected = 2, minimum = 0x80, codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            expected = 3, minimum = 0x800, codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            expected = 4, minimum = 0x10000, codePoint = lead & 0x07;
        } else {
            codePoint = 0xFFFD;
        }
        if (expected > 0) {
            // A sequence cut off by the end of the text is invalid, and the check keeps the loop
            // below from reading past it.
            bool valid = i + expected <= text.size();
            for (std::size_t k = 1; valid && k < expected; ++k) {
                if ((byteAt(i + k) & 0xC0) != 0x80) valid = false;
                else codePoint = (codePoint << 6) | (byteAt(i + k) & 0x3F);
            }
            // Besides overlong forms this refuses values above the Unicode range and surrogates,
            // which UTF-8 may not encode.
            if (valid && (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) valid = false;
            // Only a valid sequence advances by its full length. After a bad one the scan resumes
            // at the very next byte, so C0 80 yields two replacement units.
            if (valid) length = expected;
            else codePoint = 0xFFFD;
        }
        if (codePoint >= 0x10000) {
            const std::uint32_t offset = codePoint - 0x10000;
            // Code points beyond 16 bits become a surrogate pair: U+1F600 has the offset F600,
            // giving D83D and DE00.
            units.push_back(static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(codePoint));
        }
        i += length;
    }
    return units;
}

std::string CompressionError(const char* step, int code) {
    return std::string("The diagnostic export could not be compressed (") + step + ": " + Engine::Text::ToString(code) + ").";
}

} // namespace

void TemplateSaveGameManager::ExportContainer::Reflect(Engine::TypeBuilder<ExportContainer>& builder) {
    builder.Field("Identifier", &ExportContainer::Identifier);
    builder.Field("Version", &ExportContainer::Version);
    builder.Field("Platform", &ExportContainer::Platform);
    builder.Field("Comment", &ExportContainer::Comment);
    builder.Field("Dictionary", &ExportContainer::Dictionary);
}

std::vector<std::uint8_t> TemplateSaveGameManager::Compress(const std::string& content) {
    std::vector<std::uint8_t> input;
    // Only the low byte of a unit is kept, so the step loses information above U+00FF: U+00E9
    // stays E9, but U+20AC becomes AC.
    for (const std::uint16_t unit : Utf16Units(content)) input.push_back(static_cast<std::uint8_t>(unit & 0xFF));

    z_stream stream{};
    // 15 window bits plus 16: a gzip member (RFC 1952) rather than a zlib stream.
    int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) throw Engine::InvalidOperationException(CompressionError("deflateInit2", code));
    // The single deflate call below must finish the whole stream, so the buffer has to hold the
    // worst case. deflateBound depends on the chosen settings and is therefore asked after
    // deflateInit2.
    std::vector<std::uint8_t> output(deflateBound(&stream, static_cast<uLong>(input.size())) + 32);
    stream.next_in = input.empty() ? nullptr : input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    code = deflate(&stream, Z_FINISH);
    const std::size_t written = output.size() - stream.avail_out;
    // Runs before the result is checked, so zlib's state is released on the failing path as well.
    deflateEnd(&stream);
    // With Z_FINISH, only Z_STREAM_END means that everything was written; Z_OK would mean the
    // output ran out of room.
    if (code != Z_STREAM_END) throw Engine::InvalidOperationException(CompressionError("deflate", code));
    output.resize(written);
    return output;
}

std::vector<std::uint8_t> TemplateSaveGameManager::Obfuscate(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> result(bytes.size());
    // The byte value is the index, so the table needs 256 entries. A byte's replacement does not
    // depend on its position, and the length stays the same.
    for (std::size_t i = 0; i < bytes.size(); ++i) result[i] = ObfuscationTable[bytes[i]];
    return result;
}

// Builds the finished text from a dictionary and a comment. A null dictionary leaves the
// container's own initial one in place.
std::string TemplateSaveGameManager::Export(const std::shared_ptr<Dictionary>& dictionary, const std::string& comment) {
    auto container = std::make_shared<ExportContainer>();
    container->Identifier = Kestrune::ApplicationHelper::BundleIdentifier();
    container->Version = Kestrune::ApplicationHelper::BundleVersion() + Kestrune::ApplicationInfo::BuildNumberSuffix();
    try {
        container->Platform = Kestrune::ApplicationHelper::CurrentPlatformName();
    } catch (const std::exception&) {
        // The report must go out even when the configuration is what failed.
        container->Platform = {};
    }
    container->Comment = comment;
    if (dictionary) container->Dictionary = *dictionary;

    const std::string json = Kestrune::JsonLibraryHelper::SerialiseObject(container, true, Kestrune::JsonTypeHandling::Auto, false);
    // The order matters to a reader, who must undo Base64 first, then the table, then gzip. Base64
    // comes last because the earlier steps give arbitrary bytes.
    const std::string base64 = Kestrune::Base64String::FromBytes(Obfuscate(Compress(json))).ToString();

    std::string text(ExportHeader);
    text += '\n';
    for (std::size_t at = 0; at < base64.size(); at += LineLength) {
        // Breaks go between pieces, with one more after the last: 132 characters give lines of 60,
        // 60 and 12. append shortens the final piece by itself.
        if (at > 0) text += '\n';
        text.append(base64, at, LineLength);
    }
    text += '\n';
    text += ExportFooter;
    text += '\n';
    return text;
}

// Gathers the failure text and the save as it stands in the preference store, then hands both to
// the other overload. A null exception is reported as "(none)".
std::string TemplateSaveGameManager::Export(const std::exception_ptr& exception, const std::string& marker) {
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    const std::string stored = store.GetString(ContentsKey, "");

    std::string comment = "An exception was thrown\nException:\n";
    comment += exception ? Engine::Logger::ExceptionText(exception) : std::string("(none)");
    if (!marker.empty()) comment += "\nMarker: " + marker;

    // Stays null when nothing is stored, which keeps an absent save apart from one that failed to
    // decode.
    std::shared_ptr<Dictionary> dictionary;
    if (!stored.empty()) {
        dictionary = std::make_shared<Dictionary>();
        std::string error;
        if (!Game::TryDecode(stored, *dictionary, error)) {
            // A failed decode may have filled part of the dictionary. Those entries are dropped,
            // and the raw contents travel in the comment instead.
            dictionary->clear();
            comment += "\nDecode Exception:\n" + error + "\nContents:\n" + stored;
        }
    }
    // A damaged save kept aside at load is part of what the player would lose: send it too.
    for (int slot = 1; slot <= RecoverySlots; ++slot) {
        std::string key(RecoveryKey);
        // The first slot uses the bare key and later ones add their number, so slot 2 ends in
        // "_2".
        if (slot > 1) key += "_" + Engine::Text::ToString(slot);
        // An empty slot is skipped rather than ending the loop, so later slots are still reported.
        if (!store.HasKey(key)) continue;
        comment += "\nRecovered Contents (" + key + "):\n" + store.GetString(key, "");
    }
    return Export(dictionary, comment);
}

} // namespace Template
