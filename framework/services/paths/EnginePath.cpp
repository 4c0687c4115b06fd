#include "framework/services/paths/EnginePath.h"

namespace Kestrune {

EnginePath::EnginePath() : BaseRelativePath<EnginePath>(LinuxDirectorySeparator) { Initialise(std::string()); }

EnginePath::EnginePath(std::string pathString_) : BaseRelativePath<EnginePath>(LinuxDirectorySeparator) {
    Initialise(std::move(pathString_));
}

} // namespace Kestrune
