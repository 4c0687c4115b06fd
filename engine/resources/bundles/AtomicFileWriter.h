#pragma once
// Writes a whole file so that readers see either the old file or the complete new one: the bytes go
// to a temporary sibling ("<name>.part-<process>-<n>"), are flushed to disk, and the sibling is
// renamed over the target (then the folder is flushed too). A failed write removes the sibling.
// Safe on any thread; concurrent writers of one target each finish with a complete file.

#include <filesystem>
#include <string_view>

namespace Engine {

/// Whole-file writes by temporary sibling and rename (see the top of this header).
class AtomicFileWriter {
public:
    /// Writes `bytes` as `file`, making its folder when missing. IOException when it cannot.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
};

} // namespace Engine
