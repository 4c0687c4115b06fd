#pragma once
// The asset bundle file: one file holding named entries, read whole into memory.
//
//   offset 0   4 bytes   magic "BNDL"
//   offset 4   u32 LE    format version (1)
//   offset 8   u32 LE    length in bytes of the table of contents
//   offset 12  the table of contents: UTF-8 JSON
//                {"bundle": "characters",
//                 "entries": [{"name": "Hero.json", "kind": "data", "offset": 0, "length": 812}, ...]}
//   then       the payloads; an entry's offset counts from the first byte after the table
//
// Entry kinds: "data" is a data-file document (a data asset or an object template, DataFileReader.h),
// "text" is text or raw bytes (a TextAsset), "manifest" is an asset bundle manifest
// (AssetBundleManifest.h). Entry names are unique regardless of case and are matched regardless of
// case. Everything is checked when the file is parsed (magic, version, table limits, every entry
// inside the payloads), so a bundle that parses can be read without further bounds checks. Parsing
// is pure and safe on any thread; failures throw DataFileException naming the bundle.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A parsed asset bundle file (see the top of this header).
class BundleFile {
public:
    /// What an entry holds.
    enum class EntryKind { Data, Text, Manifest };

    /// One entry of the table of contents.
    struct Entry {
        std::string name;
        EntryKind kind = EntryKind::Data;
        /// From the first byte after the table of contents.
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };

    /// The four bytes every bundle starts with.
    static constexpr std::string_view kMagic = "BNDL";
    /// The format version this reader and the builder use.
    static constexpr std::uint32_t kVersion = 1;
    /// Magic, version and table length.
    static constexpr std::size_t kHeaderBytes = 12;
    /// The longest table of contents read.
    static constexpr std::size_t kMaxTableBytes = std::size_t{4} << 20;
    /// The most entries a bundle may hold.
    static constexpr std::size_t kMaxEntries = 65536;

    /// An empty bundle (no name, no entries).
    BundleFile() = default;

    /// Parses bundle bytes; `label` names them in messages. DataFileException when they do not fit.
    static BundleFile Parse(std::shared_ptr<const std::string> bytes, std::string label);
    /// Reads and parses a bundle file. IOException when it cannot be read.
    static BundleFile ReadFile(const std::filesystem::path& path);

    /// The bundle's name, from its table of contents.
    const std::string& name() const { return name_; }
    /// The name used in messages.
    const std::string& label() const { return label_; }
    /// The entries in table order.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The entry of that name (case ignored), or null.
    const Entry* Find(std::string_view name) const;
    /// An entry's bytes (valid while this object or a copy of it lives).
    std::string_view Payload(const Entry& entry) const;
    /// The whole file's bytes.
    std::string_view Bytes() const { return bytes_ ? std::string_view(*bytes_) : std::string_view(); }

    /// The text of a kind in the table ("data", "text", "manifest").
    static std::string_view KindName(EntryKind kind);
    /// The kind of a table text, or empty for an unknown one.
    static std::optional<EntryKind> ParseKind(std::string_view name);
    /// An ASCII lower-case copy, the form names are compared in.
    static std::string Fold(std::string_view name);

private:
    std::shared_ptr<const std::string> bytes_;
    std::string label_;
    std::string name_;
    std::vector<Entry> entries_;
    std::size_t payloadStart_ = 0;
};

} // namespace Engine
