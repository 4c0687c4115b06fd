#pragma once

namespace Kestrune::Maths {

/// A type that names a number (fixed-point types take their fraction bits from one).
template <typename T>
class ILiteralNumeric {
public:
    virtual ~ILiteralNumeric() = default;
    /// The number the type names.
    virtual T value() const = 0;
};

/// A type that names an integer.
using ILiteralInteger = ILiteralNumeric<int>;

} // namespace Kestrune::Maths
