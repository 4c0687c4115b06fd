/*
 * Collects named payloads in memory and serialises them into one bundle: a 12-byte header, a JSON
 * table of contents, then the payloads back to back. The adding methods all end in Add, which
 * checks names and the entry limit, so the pending list keeps to the rules that BundleFile::Parse
 * enforces on reading. Build turns that list into bytes without changing it, so it can be called
 * again after more entries are added. Write and BuildFromFolder pass the result to
 * AtomicFileWriter.
 */
#include "engine/resources/bundles/BundleBuilder.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/lang/Exception.h"
#include "engine/resources/bundles/BundleChecksum.h"
#include "engine/resources/bundles/AtomicFileWriter.h"

namespace Engine {

namespace {

// Least significant byte first whatever the host's byte order, the inverse of ReadU32 in
// BundleFile.cpp: 0x0102 is appended as 02 01 00 00.
void AppendU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw IOException("The file '" + file.string() + "' cannot be read: " + error.message());
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that became shorter after its size was taken makes the read come up short, which
    // fails the stream and throws here instead of packing trailing zeros. An empty file passes, as
    // reading zero bytes succeeds.
    if (!stream || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw IOException("The file '" + file.string() + "' cannot be read.");
    return bytes;
}

} // namespace

BundleBuilder::BundleBuilder(std::string bundleName) : bundleName_(std::move(bundleName)) {
    // Tests the member because the parameter has already been moved from. Parse rejects an empty
    // bundle name too, so this stops an unreadable file from being built.
    if (bundleName_.empty()) throw ArgumentException("A bundle needs a name.", "bundleName");
}

BundleBuilder& BundleBuilder::AddData(std::string name, std::string document) {
    return Add(std::move(name), BundleFile::EntryKind::Data, std::move(document));
}

BundleBuilder& BundleBuilder::AddText(std::string name, std::string bytes) {
    return Add(std::move(name), BundleFile::EntryKind::Text, std::move(bytes));
}

BundleBuilder& BundleBuilder::AddManifest(const std::vector<AssetBundleManifest::BundleInfo>& bundles) {
    return Add(std::string(AssetBundleManifest::kAssetName), BundleFile::EntryKind::Manifest, AssetBundleManifest::Write(bundles));
}

BundleBuilder& BundleBuilder::Add(std::string name, BundleFile::EntryKind kind, std::string payload) {
    if (name.empty()) throw ArgumentException("A bundle entry needs a name.", "name");
    // Names are compared in folded form, so "Hero.json" and "hero.JSON" collide. Parse applies the
    // same Fold and would refuse a bundle holding both.
    const std::string folded = BundleFile::Fold(name);
    for (const Pending& entry : entries_)
        if (BundleFile::Fold(entry.name) == folded)
            throw ArgumentException("The bundle '" + bundleName_ + "' already has an entry named '" + entry.name + "'.", "name");
    // Tested before the push, so the last entry allowed goes in when the list holds kMaxEntries -
    // 1; Parse accepts exactly kMaxEntries.
    if (entries_.size() >= BundleFile::kMaxEntries) throw ArgumentException("The bundle has as many entries as a bundle may hold.", "name");
    entries_.push_back({std::move(name), kind, std::move(payload)});
    return *this;
}

BundleBuilder& BundleBuilder::AddFile(std::string name, const std::filesystem::path& file) {
    // The comparison is case-sensitive: "Hero.json" becomes data, "Hero.JSON" becomes text.
    const BundleFile::EntryKind kind = file.extension() == ".json" ? BundleFile::EntryKind::Data : BundleFile::EntryKind::Text;
    return Add(std::move(name), kind, ReadWhole(file));
}

// Lists all paths before reading a file, so a failed listing adds nothing. When a later AddFile
// throws, the entries added before it stay in the builder.
BundleBuilder& BundleBuilder::AddFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error); !error && it != std::filesystem::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    if (error) throw IOException("The folder '" + folder.string() + "' cannot be read: " + error.message());
    // Directory iteration has no specified order. Sorting gives the same folder the same bytes,
    // and so the same content hash, on each run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) AddFile(file.lexically_relative(folder).generic_string(), file);
    return *this;
}

std::string BundleBuilder::Build() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Running total of the payload sizes so far, counted from the first byte after the table:
    // payloads of 812 and 100 bytes get offsets 0 and 812. The loop that appends payloads below
    // must walk entries_ in the same order.
    std::uint64_t offset = 0;
    for (const Pending& entry : entries_) {
        nlohmann::ordered_json item;
        item["name"] = entry.name;
        item["kind"] = std::string(BundleFile::KindName(entry.kind));
        item["offset"] = offset;
        item["length"] = static_cast<std::uint64_t>(entry.payload.size());
        offset += entry.payload.size();
        list.push_back(std::move(item));
    }
    nlohmann::ordered_json table;
    table["bundle"] = bundleName_;
    table["entries"] = std::move(list);
    const std::string tableText = table.dump();
    // Parse refuses a longer table. The check also has to come before the cast below, which it
    // keeps from cutting off high bits.
    if (tableText.size() > BundleFile::kMaxTableBytes) throw InvalidOperationException("The bundle's table of contents is larger than the limit.");

    std::string out(BundleFile::kMagic);
    AppendU32(out, BundleFile::kVersion);
    AppendU32(out, static_cast<std::uint32_t>(tableText.size()));
    out += tableText;
    for (const Pending& entry : entries_) out += entry.payload;
    return out;
}

void BundleBuilder::Write(const std::filesystem::path& file) const { AtomicFileWriter::WriteAtomically(file, Build()); }

AssetBundleManifest::BundleInfo BundleBuilder::Describe(std::string name, std::string_view bundleBytes, std::vector<std::string> dependencies) {
    AssetBundleManifest::BundleInfo info;
    info.name = std::move(name);
    // Hash and size cover the whole file, header and table included, because the download handler
    // hashes the whole received body. Pass the exact bytes that will be served.
    info.hash = BundleChecksum::ContentHash(bundleBytes);
    info.size = bundleBytes.size();
    info.dependencies = std::move(dependencies);
    return info;
}

AssetBundleManifest::BundleInfo BundleBuilder::BuildFromFolder(const std::filesystem::path& folder, std::string bundleName,
                                                               const std::filesystem::path& output, std::vector<std::string> dependencies) {
    // Copied, not moved, since Describe still needs the name at the end.
    BundleBuilder builder(bundleName);
    builder.AddFolder(folder);
    // Built once and used for both the file and its description, so the returned hash and size
    // belong to the bytes written.
    const std::string bytes = builder.Build();
    AtomicFileWriter::WriteAtomically(output, bytes);
    return Describe(std::move(bundleName), bytes, std::move(dependencies));
}

} // namespace Engine
