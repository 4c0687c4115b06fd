/*
 * Keeps only the folder's path and asks FileSystemCalls or Directory at each call, so a folder
 * made or removed after construction shows in the next answer.
 */
#include "framework/services/files/DirectoryInfo.h"

#include <utility>

#include "framework/services/files/Directory.h"
#include "framework/services/files/FileSystemCalls.h"

namespace Kestrune::Io {

DirectoryInfo::DirectoryInfo(SystemPath path) : path(std::move(path)) {}

// The true marks the path as a folder's; File passes false here.
FileAttributes DirectoryInfo::Attributes() const { return FileSystemCalls::GetAttributes(BasePath::Manipulator::GetAsString(path), true); }

void DirectoryInfo::SetAttributes(FileAttributes attributes) {
    FileSystemCalls::SetAttributes(BasePath::Manipulator::GetAsString(path), attributes, true);
}

bool DirectoryInfo::Exists() const { return Directory::Exists(path); }

} // namespace Kestrune::Io
