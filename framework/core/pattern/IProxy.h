#pragma once

namespace Kestrune::Pattern {

/// Marker of the objects a controller acts for.
class IProxy {
public:
    virtual ~IProxy() = default;
};

} // namespace Kestrune::Pattern
