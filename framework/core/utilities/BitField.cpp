/*
 * Stores bits in a byte vector and converts them to and from a 32-bit integer, text and a hash.
 * Get and Set both locate their byte through ByteOf, which holds the range checks, and
 * BitReference forwards its reads and writes to them, so indexer access is checked as well.
 */
#include "framework/core/utilities/BitField.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/Value.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"

namespace Kestrune {

BitField::BitReference& BitField::BitReference::operator=(bool value) {
    field_->Set(bitIndex_, value);
    return *this;
}

// Defined by hand because the implicit assignment would copy the pointer and index, redirecting
// this reference instead of writing the bit.
BitField::BitReference& BitField::BitReference::operator=(const BitReference& other) {
    field_->Set(bitIndex_, static_cast<bool>(other));
    return *this;
}

BitField::BitReference::operator bool() const { return field_->Get(bitIndex_); }

BitField::BitField(int totalBitsAmount) : maxBits(totalBitsAmount) {
    // Rounds up to whole bytes: 8 bits take (8 - 1) / 8 + 1 = 1 byte, 9 bits take 2.
    if (totalBitsAmount > 0) bytesArray.assign(static_cast<std::size_t>((totalBitsAmount - 1) / bitsInByte + 1), 0);
}

BitField BitField::FromInt(std::int32_t value) {
    BitField field(32);
    const auto bits = static_cast<std::uint32_t>(value);
    // The lowest byte comes first, so 258 is stored as 2, 1, 0, 0 and -1 as four bytes of 255.
    for (std::size_t k = 0; k < field.bytesArray.size(); ++k)
        field.bytesArray[k] = static_cast<std::uint8_t>((bits >> (bitsInByte * k)) & 0xFFu);
    return field;
}

std::size_t BitField::ByteOf(int bitIndex) const {
    // maxBits itself is already out of range. This check also keeps a negative index from turning
    // into a huge unsigned one below.
    if (bitIndex < 0 || bitIndex >= maxBits)
        throw Engine::ArgumentOutOfRangeException("bitIndex", "The bit [" + Engine::Text::ToString(bitIndex) +
                                                                  "] is out of range. Max bit: " + Engine::Text::ToString(maxBits));
    const auto byte = static_cast<std::size_t>(bitIndex / bitsInByte);
    // A field read from JSON may hold fewer bytes than its size claims.
    if (byte >= bytesArray.size()) throw Engine::IndexOutOfRangeException();
    return byte;
}

bool BitField::Get(int bitIndex) const {
    const std::size_t byte = ByteOf(bitIndex);
    // Bit 10 is in byte 1 at position 2.
    return ((bytesArray[byte] >> (bitIndex % bitsInByte)) & 1u) != 0;
}

void BitField::Set(int bitIndex, bool value) {
    const std::size_t byte = ByteOf(bitIndex);
    // Set ORs this mask in and clear ANDs its complement, so the other seven bits of the byte keep
    // their values.
    const auto mask = static_cast<std::uint8_t>(1u << (bitIndex % bitsInByte));
    if (value)
        bytesArray[byte] = static_cast<std::uint8_t>(bytesArray[byte] | mask);
    else
        bytesArray[byte] = static_cast<std::uint8_t>(bytesArray[byte] & ~mask);
}

std::int32_t BitField::ToInt() const {
    // The declared size decides, not the bits in use: a 40-bit field throws even when its upper
    // bits are clear.
    if (maxBits > 32)
        throw Engine::InvalidOperationException("By doing this you will lose the precision! Int is 32bit, and your bitfield mask is: " +
                                                Engine::Text::ToString(maxBits));
    std::uint32_t result = 0;
    // Stopping at four bytes keeps the shift below 32, even if a field read from JSON holds more
    // bytes than maxBits implies.
    for (std::size_t k = 0; k < bytesArray.size() && k < 4; ++k) result |= static_cast<std::uint32_t>(bytesArray[k]) << (bitsInByte * k);
    return static_cast<std::int32_t>(result);
}

bool BitField::Equals(const Engine::Value& other) const { return other.Is<BitField>() && other.As<BitField>() == *this; }

std::int32_t BitField::GetHashCode() const {
    // Mixes in just what == compares, the size and the bytes; unsigned arithmetic lets the
    // overflow wrap.
    auto hash = static_cast<std::uint32_t>(maxBits);
    for (const std::uint8_t byte : bytesArray) hash = hash * 31u + byte;
    return static_cast<std::int32_t>(hash);
}

std::string BitField::ToString() const {
    std::string text;
    text.reserve(bytesArray.size() * bitsInByte);
    // Going backwards puts bit 0 at the far right. Whole bytes are printed, so a 10-bit field
    // gives 16 digits.
    for (auto byte = bytesArray.rbegin(); byte != bytesArray.rend(); ++byte)
        for (int bit = bitsInByte - 1; bit >= 0; --bit) text += ((*byte >> bit) & 1u) != 0 ? '1' : '0';
    return text;
}

void BitField::Reflect(Engine::TypeBuilder<BitField>& builder) {
    // Both fields are private, so each carries the attribute that marks it for serialisation.
    builder.Field("bytesArray", &BitField::bytesArray).Private().With<SerialiseIncludeAttribute>();
    builder.Field("maxBits", &BitField::maxBits).Private().With<SerialiseIncludeAttribute>();
}

} // namespace Kestrune
