#pragma once

namespace Kestrune::Pattern {

/// Acquire and release counting: while acquired, an owner may hold back changes until the last release.
class IReferenceCount {
public:
    virtual ~IReferenceCount() = default;
    /// The number of acquisitions not yet released.
    virtual int referenceCount() const = 0;
    /// Adds one acquisition.
    virtual void Acquire() = 0;
    /// Ends one acquisition.
    virtual void Release() = 0;
};

} // namespace Kestrune::Pattern
