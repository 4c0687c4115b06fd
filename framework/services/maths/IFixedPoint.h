#pragma once

namespace Kestrune::Maths {

/// A fixed-point number read as floating point.
class IFixedPoint {
public:
    virtual ~IFixedPoint() = default;
    virtual float ToFloat() const = 0;
    virtual double ToDouble() const = 0;
};

} // namespace Kestrune::Maths
