#pragma once

#include "framework/services/files/FileAttributes.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune::Io {

/// The attributes and existence of one folder, read from the file system at each call.
class DirectoryInfo {
public:
    /// The folder at the path (it need not exist).
    explicit DirectoryInfo(SystemPath path);

    /// The folder's attributes; DirectoryNotFoundException when it does not exist.
    FileAttributes Attributes() const;
    /// Applies the attributes (only ReadOnly takes effect on this platform).
    void SetAttributes(FileAttributes attributes);
    /// Whether a folder exists at the path.
    bool Exists() const;

private:
    SystemPath path;
};

} // namespace Kestrune::Io
