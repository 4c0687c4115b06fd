#include "framework/services/paths/RelativePath.h"

#include "engine/lang/Exception.h"

namespace Kestrune {

RelativePath::RelativePath() : BaseRelativePath<RelativePath>(platformDirectorySeparator) { Initialise(std::string()); }

RelativePath::RelativePath(std::string pathString_) : BaseRelativePath<RelativePath>(platformDirectorySeparator) {
    Initialise(std::move(pathString_));
}

namespace {

std::string JoinDirectoryNames(const std::vector<std::string>& directoryNames) {
    if (directoryNames.empty()) throw Engine::IndexOutOfRangeException();
    std::string text = directoryNames.front();
    for (std::size_t i = 1; i < directoryNames.size(); ++i) text += RelativePath::platformDirectorySeparator + directoryNames[i];
    return text;
}

} // namespace

RelativePath::RelativePath(const std::vector<std::string>& directoryNames) : BaseRelativePath<RelativePath>(platformDirectorySeparator) {
    Initialise(JoinDirectoryNames(directoryNames));
}

} // namespace Kestrune
