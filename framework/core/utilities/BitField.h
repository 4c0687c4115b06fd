#pragma once
// A fixed number of bits packed into bytes: bit i lives in byte i / 8 at bit position i mod 8,
// least significant bit first. Written to JSON as {"bytesArray": <base-64 bytes>, "maxBits": n}.
//
// A value type here: where a holder needs "no field", it keeps a std::optional<BitField>, whose
// == gives C#'s rule for absent fields (two absent ones equal, absent and present not).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Value;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// A fixed-size field of bits with checked access.
class BitField {
public:
    /// The number of bits kept in one byte.
    static constexpr int bitsInByte = 8;

    /// Writes one bit of a field through `field[index] = value`.
    class BitReference {
    public:
        BitReference(const BitReference&) = default;
        /// Sets the bit.
        BitReference& operator=(bool value);
        /// Copies another bit's value into this one.
        BitReference& operator=(const BitReference& other);
        /// Reads the bit.
        operator bool() const;

    private:
        friend class BitField;
        BitReference(BitField& field, int bitIndex) : field_(&field), bitIndex_(bitIndex) {}
        BitField* field_;
        int bitIndex_;
    };

    /// An empty field (no bits), the state a JSON read fills.
    BitField() = default;
    /// A field of `totalBitsAmount` clear bits; none for 0 or less.
    explicit BitField(int totalBitsAmount);

    /// A 32-bit field holding the bits of `value`.
    static BitField FromInt(std::int32_t value);

    /// Reads a bit; ArgumentOutOfRangeException outside 0 to maxBits - 1.
    bool Get(int bitIndex) const;
    /// Writes a bit; ArgumentOutOfRangeException outside 0 to maxBits - 1.
    void Set(int bitIndex, bool value);
    /// Reads a bit (the indexer).
    bool operator[](int bitIndex) const { return Get(bitIndex); }
    /// Reads or writes a bit (the indexer); the index is checked when the bit is touched.
    BitReference operator[](int bitIndex) { return BitReference(*this, bitIndex); }

    /// The bytes combined, byte k shifted left by 8 k bits; InvalidOperationException above 32 bits.
    std::int32_t ToInt() const;
    /// A new field with the same size and a copy of the bytes.
    BitField Clone() const { return *this; }

    /// The number of bits.
    int MaxBits() const { return maxBits; }
    /// The bytes holding the bits.
    const std::vector<std::uint8_t>& BytesArray() const { return bytesArray; }

    /// Same size and same bytes.
    friend bool operator==(const BitField& lhs, const BitField& rhs) {
        return lhs.maxBits == rhs.maxBits && lhs.bytesArray == rhs.bytesArray;
    }
    /// False unless the other value is a BitField, then ==.
    bool Equals(const Engine::Value& other) const;
    /// Equal fields give equal hash codes.
    std::int32_t GetHashCode() const;
    /// The bytes from the last to the first, each as 8 binary digits.
    std::string ToString() const;

private:
    template <typename>
    friend class Engine::TypeBuilder;
    static void Reflect(Engine::TypeBuilder<BitField>& builder);

    /// The byte of a bit, after checking the index against maxBits and the bytes actually held.
    std::size_t ByteOf(int bitIndex) const;

    std::vector<std::uint8_t> bytesArray;
    int maxBits = 0;
};

} // namespace Kestrune

/// Hashes like GetHashCode, so equal fields share a bucket.
template <>
struct std::hash<Kestrune::BitField> {
    std::size_t operator()(const Kestrune::BitField& field) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(field.GetHashCode()));
    }
};
