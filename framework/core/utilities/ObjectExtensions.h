#pragma once

namespace Engine {
class Value;
} // namespace Engine

namespace Kestrune {

/// Number tests on boxed values (by the exact run-time kind; enumerations are no numbers).
class ObjectExtensions {
public:
    ObjectExtensions() = delete;

    /// A signed or unsigned 8-, 16-, 32- or 64-bit integer; false for null.
    static bool IsIntegerNumber(const Engine::Value& value);
    /// A 32- or 64-bit float (the boxed values have no decimal kind); false for null.
    static bool IsRealNumber(const Engine::Value& value);
    /// An integer or a real number.
    static bool IsNumber(const Engine::Value& value);
};

} // namespace Kestrune
