#pragma once

namespace Kestrune::Maths {

/// Where a time lies between a start (0) and an end (1); not limited to 0..1.
class INormalisedTime {
public:
    virtual ~INormalisedTime() = default;
    virtual float normalisedValue() const = 0;
};

} // namespace Kestrune::Maths
