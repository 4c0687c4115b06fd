#pragma once

namespace Kestrune {

/// Marks a class that logs under its own category: its full class name.
class IDebugLogType {
public:
    virtual ~IDebugLogType() = default;
};

} // namespace Kestrune
