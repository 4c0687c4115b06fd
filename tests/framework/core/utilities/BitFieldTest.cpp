/*
 * Checks a fixed-size set of bits stored in bytes: its sizing, indexed reads and writes, text
 * form, conversion to and from a 32-bit integer, equality and JSON form. Two limits matter
 * throughout: the declared number of bits, which decides which indices are legal, and the whole
 * bytes behind it, which decide what is printed and stored. Several cases differ only in one of
 * the two.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/lang/Value.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/utilities/BitField.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::BitField;

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

TEST(BitField, SizeRoundsUpToWholeBytesAndNoneForNonPositiveSizes) {
    struct Row {
        int bits;
        std::size_t bytes;
    };
    // The byte count is the bit count divided by eight and rounded up, so 9 bits take 2 bytes. The
    // text covers whole bytes, which is why those 9 bits print as 16 digits.
    for (const Row row : {Row{-3, 0}, Row{0, 0}, Row{1, 1}, Row{8, 1}, Row{9, 2}, Row{16, 2}, Row{17, 3}, Row{32, 4}, Row{33, 5}}) {
        const BitField field(row.bits);
        EXPECT_EQ(field.BytesArray().size(), row.bytes) << row.bits;
        EXPECT_EQ(field.ToString(), Zeros(row.bytes * 8)) << row.bits;
    }
}

TEST(BitField, BitEightLivesInBitZeroOfTheSecondByte) {
    BitField field(9);
    field[8] = true;
    EXPECT_EQ(field.BytesArray()[0], 0);
    EXPECT_EQ(field.BytesArray()[1], 1);
    // The text runs from the highest bit of the last byte down to bit 0, so byte 1 is printed
    // before byte 0.
    EXPECT_EQ(field.ToString(), "0000000100000000");
    EXPECT_TRUE(field[8]);
    EXPECT_FALSE(field[7]);
    field[8] = false;
    EXPECT_EQ(field.ToString(), Zeros(16));
    field[3] = true;
    // Both sides are indexed accesses, so the assignment has to carry the value of bit 3 into bit
    // 0. Bits 3 and 0 then print as 1001.
    field[0] = field[3];
    EXPECT_EQ(field.ToString(), "0000000000001001");
}

TEST(BitField, IndicesOutsideTheFieldAreRefusedWithTheirText) {
    BitField field(9);
    const BitField& readOnly = field;
    // Index 9 would still fit in the two stored bytes, but the limit is the declared size, so it
    // is refused like the others.
    for (const int index : {9, -1, 100}) {
        const std::string expected = "The bit [" + Engine::Text::ToString(index) + "] is out of range. Max bit: 9";
        SCOPED_TRACE(index);
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
            [&] { static_cast<void>(readOnly[index]); },
            expected);
        EXPECT_THROW(field[index] = true, Engine::ArgumentOutOfRangeException);
    }
    EXPECT_EQ(field.ToString(), Zeros(16));
}

TEST(BitField, IntRoundTripsThroughThe32BitForm) {
    for (const std::int32_t value : {0, 1, 5, -1, INT32_MIN, INT32_MAX, 0x12345678, -123456}) {
        const BitField field = BitField::FromInt(value);
        EXPECT_EQ(field.MaxBits(), 32);
        EXPECT_EQ(field.ToInt(), value);
        // Shifting the unsigned form brings in zeros for negative values too, and ties bit 0 to
        // the least significant bit.
        for (int bit = 0; bit < 32; ++bit)
            EXPECT_EQ(field[bit], ((static_cast<std::uint32_t>(value) >> bit) & 1u) != 0) << value << ":" << bit;
    }
    EXPECT_EQ(BitField::FromInt(5).ToString(), Zeros(29) + "101");
    BitField small(12);
    small[11] = true;
    small[0] = true;
    // Bits 11 and 0 give 2048 + 1. A field of fewer than 32 bits converts with its absent high
    // bits as zero.
    EXPECT_EQ(small.ToInt(), 2049);
}

TEST(BitField, IntOfMoreThan32BitsIsRefused) {
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { static_cast<void>(BitField(33).ToInt()); },
        "By doing this you will lose the precision! Int is 32bit, and your bitfield mask is: 33");
}

TEST(BitField, EqualityNeedsTheSameSizeAndBytes) {
    BitField nine(9);
    BitField ten(10);
    // Nine and ten bits both occupy two zero bytes, so only the declared size can tell these
    // fields apart.
    EXPECT_EQ(nine.BytesArray(), ten.BytesArray());
    EXPECT_FALSE(nine == ten);
    EXPECT_TRUE(nine != ten);

    BitField copy = nine.Clone();
    EXPECT_TRUE(copy == nine);
    EXPECT_EQ(copy.GetHashCode(), nine.GetHashCode());
    // Changing the clone must leave the source alone, which shows that the two do not share their
    // bytes.
    copy[4] = true;
    EXPECT_FALSE(copy == nine);
    EXPECT_FALSE(nine[4]);

    EXPECT_TRUE(nine.Equals(Engine::Value::From(BitField(9))));
    EXPECT_FALSE(nine.Equals(Engine::Value::From(BitField(10))));
    EXPECT_FALSE(nine.Equals(Engine::Value(9)));
    EXPECT_FALSE(nine.Equals(Engine::Value()));

    // Absent fields: two absent ones are equal, an absent and a present one are not.
    const std::optional<BitField> none;
    EXPECT_TRUE(none == std::optional<BitField>());
    EXPECT_FALSE(none == std::optional<BitField>(nine));
}

TEST(BitField, JsonHoldsTheBytesAsBase64AndTheSize) {
    BitField field(12);
    field[0] = true;
    field[9] = true;
    const std::string json = Kestrune::JsonLibraryHelper::SerialiseObject(field);
    // Bit 0 sets the first byte to 1 and bit 9 sets the second to 2; the bytes 01 02 encode as
    // "AQI=".
    EXPECT_EQ(json, R"({"bytesArray":"AQI=","maxBits":12})");
    const BitField read = Kestrune::JsonLibraryHelper::DeserialiseObjectOrThrow<BitField>(json);
    EXPECT_TRUE(read == field);
}

TEST(BitField, FieldReadWithFewerBytesThanItsSizeFailsCleanly) {
    // "AQ==" is the single byte 01 while the size claims 40 bits. Bit 20 passes the size limit but
    // needs the third byte, so the error is the one for element access and not the one for a bad
    // bit index.
    const BitField read = Kestrune::JsonLibraryHelper::DeserialiseObjectOrThrow<BitField>(R"({"bytesArray":"AQ==","maxBits":40})");
    EXPECT_TRUE(read[0]);
    EXPECT_THROW(static_cast<void>(read[20]), Engine::IndexOutOfRangeException);
}

} // namespace
