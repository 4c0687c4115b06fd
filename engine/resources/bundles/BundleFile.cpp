/*
 * Reads a bundle held in one shared, immutable string and finds entries and payloads in it without
 * copying payload bytes. Parse checks the header, then the table, then each entry's range, and
 * each check relies on the ones before it. Find and Payload depend on that work and repeat no
 * validation. KindName, ParseKind and Fold are shared with BundleBuilder or mirror what it writes,
 * so a change to them affects both reading and writing.
 */
#include "engine/resources/bundles/BundleFile.h"

#include <fstream>
#include <system_error>
#include <unordered_set>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"

namespace Engine {

namespace {

std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The caller must make sure that four bytes exist from `at`. The cast through unsigned char
    // stops a byte such as 0x80 from being sign-extended over the higher bits.
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Names a place in the table for error messages: (3, "kind") gives "entries[3].kind", and an empty
// member gives "entries[3]".
std::string At(std::size_t index, std::string_view member) {
    return "entries[" + Text::ToString(static_cast<std::uint64_t>(index)) + "]" + (member.empty() ? "" : "." + std::string(member));
}

std::uint64_t ReadSize(const nlohmann::ordered_json& entry, const char* key, const std::string& label, std::size_t index) {
    const auto found = entry.find(key);
    // Only values held as unsigned integers pass, so -1, 1.5 and "12" are refused before get could
    // convert them.
    if (found == entry.end() || !found->is_number_unsigned()) throw DataFileException(label, At(index, key), "expected a whole number, 0 or more");
    return found->get<std::uint64_t>();
}

} // namespace

BundleFile BundleFile::Parse(std::shared_ptr<const std::string> bytes, std::string label) {
    if (!bytes) throw ArgumentNullException("bytes");
    const std::string_view all(*bytes);
    // The length test comes first: it makes the reads at offsets 4 and 8 valid and keeps the
    // subtraction in the table check from wrapping.
    if (all.size() < kHeaderBytes || all.substr(0, kMagic.size()) != kMagic)
        throw DataFileException(label, "", "not an asset bundle (the file does not start with \"BNDL\")");
    const std::uint32_t version = ReadU32(all, 4);
    if (version != kVersion)
        throw DataFileException(label, "", "unsupported asset bundle version " + Text::ToString(version));
    const std::uint32_t tableBytes = ReadU32(all, 8);
    if (tableBytes > kMaxTableBytes) throw DataFileException(label, "", "the table of contents is larger than the limit");
    if (tableBytes > all.size() - kHeaderBytes) throw DataFileException(label, "", "the file ends inside its table of contents");

    const DataDocument table = DataFileReader::Parse(all.substr(kHeaderBytes, tableBytes), label);
    const nlohmann::ordered_json& json = table.json;
    if (!json.is_object()) throw DataFileException(label, "", "the table of contents is not a JSON object");
    const auto name = json.find("bundle");
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty())
        throw DataFileException(label, "bundle", "expected the bundle's name");
    const auto entries = json.find("entries");
    if (entries == json.end() || !entries->is_array()) throw DataFileException(label, "entries", "expected an array");
    if (entries->size() > kMaxEntries) throw DataFileException(label, "entries", "more entries than the limit");

    BundleFile file;
    // Moving the pointer does not move the string it owns, so `all` stays valid. From the next
    // line on, messages must use file.label_, as `label` has been moved from.
    file.bytes_ = std::move(bytes);
    file.label_ = std::move(label);
    file.name_ = name->get<std::string>();
    file.payloadStart_ = kHeaderBytes + tableBytes;
    // With a 1000-byte file and a 188-byte table, payloads start at 200 and 800 bytes remain. An
    // entry at offset 700 with length 200 is refused, because only 100 bytes follow its offset;
    // offset 800 with length 0 is accepted.
    const std::uint64_t payloadBytes = all.size() - file.payloadStart_;
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const nlohmann::ordered_json& item = (*entries)[i];
        if (!item.is_object()) throw DataFileException(file.label_, At(i, ""), "expected an object");
        Entry entry;
        const auto entryName = item.find("name");
        if (entryName == item.end() || !entryName->is_string() || entryName->get<std::string>().empty())
            throw DataFileException(file.label_, At(i, "name"), "expected a name");
        entry.name = entryName->get<std::string>();
        if (!seen.insert(Fold(entry.name)).second)
            throw DataFileException(file.label_, At(i, "name"), "the name '" + entry.name + "' is given twice");
        const auto kind = item.find("kind");
        // A missing kind, one that is not a string and an unknown word all end as an empty
        // optional and share one message.
        const std::optional<EntryKind> parsedKind =
            kind != item.end() && kind->is_string() ? ParseKind(kind->get<std::string>()) : std::nullopt;
        if (!parsedKind) throw DataFileException(file.label_, At(i, "kind"), "expected \"data\", \"text\" or \"manifest\"");
        entry.kind = *parsedKind;
        entry.offset = ReadSize(item, "offset", file.label_, i);
        entry.length = ReadSize(item, "length", file.label_, i);
        // Written so that no sum can overflow.
        if (entry.offset > payloadBytes || entry.length > payloadBytes - entry.offset)
            throw DataFileException(file.label_, At(i, ""), "the entry '" + entry.name + "' lies outside the file");
        file.entries_.push_back(std::move(entry));
    }
    return file;
}

// Parse's DataFileException passes through to the caller as well, with the path as the bundle's
// label.
BundleFile BundleFile::ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw IOException("The asset bundle '" + path.string() + "' cannot be read: " + error.message());
    std::ifstream stream(path, std::ios::binary);
    auto bytes = std::make_shared<std::string>(static_cast<std::size_t>(size), '\0');
    if (!stream || !stream.read(bytes->data(), static_cast<std::streamsize>(bytes->size())))
        throw IOException("The asset bundle '" + path.string() + "' cannot be read.");
    return Parse(std::move(bytes), path.string());
}

// Scans in table order, folding each name as it goes. The pointer refers into entries_, so it must
// not outlive this object.
const BundleFile::Entry* BundleFile::Find(std::string_view name) const {
    const std::string folded = Fold(name);
    for (const Entry& entry : entries_)
        if (Fold(entry.name) == folded) return &entry;
    return nullptr;
}

std::string_view BundleFile::Payload(const Entry& entry) const {
    // The entry must come from this bundle or a copy of it. Parse has kept offset and length
    // within the file's size, so the casts lose nothing.
    return Bytes().substr(payloadStart_ + static_cast<std::size_t>(entry.offset), static_cast<std::size_t>(entry.length));
}

std::string_view BundleFile::KindName(EntryKind kind) {
    switch (kind) {
    case EntryKind::Data: return "data";
    case EntryKind::Text: return "text";
    case EntryKind::Manifest: return "manifest";
    }
    // Reached only by a value that is none of the enumerators.
    return "data";
}

// The exact inverse of KindName, and case-sensitive: "Data" is unknown.
std::optional<BundleFile::EntryKind> BundleFile::ParseKind(std::string_view name) {
    if (name == "data") return EntryKind::Data;
    if (name == "text") return EntryKind::Text;
    if (name == "manifest") return EntryKind::Manifest;
    return std::nullopt;
}

// Changes A to Z alone, independent of locale. Bytes of non-ASCII UTF-8 characters stay as they
// are, so accented names that differ in case remain distinct.
std::string BundleFile::Fold(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

} // namespace Engine
