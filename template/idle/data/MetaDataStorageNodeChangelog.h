#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/core/versioning/VersionNumber.h"
#include "framework/services/datastorage/MetaDataStorageNode.h"

namespace Template {

/// One changelog entry: the changes shown for one application version.
class MetaDataStorageNodeChangelog : public Kestrune::MetaDataStorageNode {
    ENGINE_REFLECTED(MetaDataStorageNodeChangelog, Kestrune::MetaDataStorageNode)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageNodeChangelog>& builder);

public:
    /// `version` parsed; ArgumentException for text that is not a dotted version number.
    Kestrune::VersionNumber Version() const { return Kestrune::VersionNumber(version); }
    /// The text shown for the version.
    const std::string& Changes() const { return changes; }

    /// The version, then " [" + the changes + "]" when there are any; changes longer than 23
    /// characters are cut to their first 20 followed by "...".
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// A dotted version number.
    std::string version;
    /// The text shown for that version.
    std::string changes;
};

} // namespace Template
