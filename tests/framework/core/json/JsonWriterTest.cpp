/*
 * Holds the text that JsonWriter and JsonSerializer produce to two standards. Maps of values are
 * serialised twice, by the fast path and by the general path, and the results must match; a
 * literal text pins the fast path as well, since two equal results could both be wrong. Numbers
 * written straight through the writer are compared with Engine::Text instead, over chosen edge
 * values and a repeatable pseudo-random sweep. Only the map serialisation tests open a scope on
 * the fixture registry.
 */
#include "framework/core/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "JsonTestTypes.h"
#include "engine/lang/Text.h"
#include "framework/core/json/JsonConverter.h"
#include "framework/core/json/JsonSerializer.h"
#include "framework/core/json/JsonSerializerSettings.h"

namespace {

using namespace JsonTest;
using Engine::Value;
using Kestrune::JsonTypeHandling;
using Kestrune::Json::JsonConverter;
using Kestrune::Json::JsonSerializer;
using Kestrune::Json::JsonSerializerSettings;
using Kestrune::Json::JsonWriter;
using ValueMap = std::map<std::string, Value>;

// Converts nothing, yet its presence sends every value down the serializer's general path.
class NoConversion : public JsonConverter {
public:
    bool CanConvert(const Engine::Type&) const override { return false; }
};

std::string Serialise(const ValueMap& map, JsonTypeHandling handling, bool indented, bool generalPath) {
    JsonSerializerSettings settings;
    settings.typeNameHandling = handling;
    settings.indented = indented;
    // The converter is the one difference between two calls with the same map, handling and
    // indentation.
    if (generalPath) settings.converters.push_back(std::make_shared<NoConversion>());
    JsonSerializer serializer(std::move(settings));
    return serializer.Serialize(Value::From(map));
}

ValueMap MixedMap() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // std::map orders entries by key, so the text does not depend on the order below. Among the
    // edge values, 16777216 is 2^24, up to which a float holds each whole number exactly, and
    // 5e-324 is the smallest double above zero. The byte 0xFF is never valid UTF-8 and appears in
    // a key and in a string; the latter is split into two literals because the hex escape would
    // otherwise take the following b as a digit.
    return ValueMap{
        {"double_tenth", Value(0.1)},
        {"double_big", Value(1e20)},
        {"double_whole", Value(100.0)},
        {"double_negative_zero", Value(-0.0)},
        {"double_smallest", Value(5e-324)},
        {"double_nan", Value(nan)},
        {"double_inf", Value(inf)},
        {"double_minus_inf", Value(-inf)},
        {"float_tenth", Value(0.1f)},
        {"float_whole", Value(16777216.0f)},
        {"float_nan", Value(std::numeric_limits<float>::quiet_NaN())},
        {"sbyte", Value(std::int8_t{-128})},
        {"int16", Value(std::int16_t{-32768})},
        {"int32", Value(std::numeric_limits<std::int32_t>::min())},
        {"int64_min", Value(std::numeric_limits<std::int64_t>::min())},
        {"int64_max", Value(std::numeric_limits<std::int64_t>::max())},
        {"byte", Value(std::uint8_t{255})},
        {"uint16", Value(std::uint16_t{65535})},
        {"uint32", Value(std::numeric_limits<std::uint32_t>::max())},
        {"uint64", Value(std::numeric_limits<std::uint64_t>::max())},
        {"enum", Value::From(Colour::DarkBlue)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"empty", Value(std::string())},
        {"escaped", Value(std::string("q\"b\\n\n\t\x01\xC2\x85\xE2\x80\xA8/"))},
        {"invalid \xFF name", Value(std::string("a\xFF" "b"))},
        {"null", Value()},
        {"list", Value::From(std::vector<std::string>{"a", "b"})},
        {"map", Value::From(std::map<std::string, int>{{"x", 1}})},
        {"nested", Value::From(ValueMap{{"inner", Value(2.5)}, {"deeper", Value::From(ValueMap{})}})},
        {"object", Value::From(std::make_shared<Dog>())},
    };
}

class JsonWriterTest : public ::testing::Test {
protected:
    // Stays open for the whole test, so the maps are built and serialised with the fixture types
    // at hand.
    Engine::Registry::Scope scope{TestRegistry()};
};

TEST_F(JsonWriterTest, MapOfValuesFastPathWritesTheGeneralPathsText) {
    const ValueMap map = MixedMap();
    for (const JsonTypeHandling handling : {JsonTypeHandling::Off, JsonTypeHandling::Auto, JsonTypeHandling::On})
        for (const bool indented : {false, true}) {
            SCOPED_TRACE(testing::Message() << "handling " << static_cast<int>(handling) << (indented ? ", indented" : ""));
            EXPECT_EQ(Serialise(map, handling, indented, false), Serialise(map, handling, indented, true));
        }
}

TEST_F(JsonWriterTest, MapOfValuesTextIsPinned) {
    const ValueMap map{
        {"a", Value(0.1)},
        {"b", Value(std::numeric_limits<std::int64_t>::min())},
        {"c", Value(std::numeric_limits<std::uint64_t>::max())},
        {"d", Value(3.0f)},
        {"e", Value(std::numeric_limits<double>::infinity())},
        {"f", Value::From(std::vector<std::string>{"x"})},
        {"g", Value()},
    };
    // Under Auto only the list gets a $type, and a JSON array cannot carry one, so it is wrapped
    // in an object with the items under $values. The float 3 keeps a decimal place, and infinity,
    // which JSON has no number for, becomes a string.
    EXPECT_EQ(Serialise(map, JsonTypeHandling::Auto, false, false),
              R"({"a":0.1,"b":-9223372036854775808,"c":18446744073709551615,"d":3.0,"e":"Infinity",)"
              R"("f":{"$type":"System.Collections.Generic.List`1[System.String]","$values":["x"]},"g":null})");
}

// Integers are written as plain digits in every width, as Engine::Text writes them.
TEST(JsonWriter, IntegersAreTheirPlainDigits) {
    // The smallest value has no positive counterpart in 64 bits, so a writer that simply negated
    // it would overflow.
    const std::int64_t signedRows[] = {0, -1, 7, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t value : signedRows) {
        JsonWriter writer;
        writer.WriteInteger(value);
        EXPECT_EQ(writer.Text(), Engine::Text::ToString(value));
    }
    // The largest value lies above the signed range; cast to int64_t it would become -1.
    const std::uint64_t unsignedRows[] = {0, 10, std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t value : unsignedRows) {
        JsonWriter writer;
        writer.WriteUnsigned(value);
        EXPECT_EQ(writer.Text(), Engine::Text::ToString(value));
    }
}

// The writer lays numbers out itself; the text must stay the one Engine::Text gives them, with the
// decimal place kept. Rows around the switches to scientific form and to leading zeros, then a
// fixed sweep over bit patterns.
std::string WithDecimalPlace(std::string text) {
    // "3" becomes "3.0", while a text with a point or an exponent is left alone. "NaN" would gain
    // a ".0" too, so callers pass finite values.
    if (text.find_first_of(".Ee") == std::string::npos) text += ".0";
    return text;
}

template <typename F>
std::string Written(F value) {
    JsonWriter writer;
    // A float needs its own call: widened to double, 0.1f would print as 0.10000000149011612.
    if constexpr (std::is_same_v<F, float>) writer.WriteFloat(value);
    else writer.WriteDouble(value);
    return writer.Text();
}

template <typename F>
std::string WrittenAsMember(F value) {
    JsonWriter writer;
    writer.WriteStartObject();
    // The callback is for values that are not primitives, so reaching it means the number was not
    // written directly, and the test fails.
    writer.WriteMembers(ValueMap{{"n", Value(value)}}, [](const std::string&, const Value&) { FAIL() << "not a primitive"; });
    writer.WriteEndObject();
    const std::string& text = writer.Text();
    // {"n":0.1} has 9 characters: 5 stand before the number and 1 after it, so 9 - 6 = 3 are taken
    // from position 5.
    return text.substr(5, text.size() - 6); // {"n":...}
}

TEST(JsonWriter, NumbersAreEngineTextsShortestFormWithADecimalPlace) {
    const double doubles[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.001, 0.0001, 0.00012345, 0.00001, 9.999e-5,
                              123456789.125, 1e15, 1e16, 1e17, 1.5e17, 12345678901234567.0, 123456789012345678.0, 1e18, 1e20,
                              1.7976931348623157e308, 2.2250738585072014e-308, 5e-324, 1.0 / 3.0, 2.0 / 3.0 * 1e-3};
    for (const double value : doubles) {
        SCOPED_TRACE(Engine::Text::ToString(value));
        EXPECT_EQ(Written(value), WithDecimalPlace(Engine::Text::ToString(value)));
        EXPECT_EQ(WrittenAsMember(value), Written(value));
    }
    const float floats[] = {0.0f, -0.0f, 0.1f, 1e-5f, 0.0001f, 16777216.0f, 123456789.0f, 1e9f, 1e10f, 3.4028235e38f, 1e-45f};
    for (const float value : floats) {
        SCOPED_TRACE(Engine::Text::ToString(value));
        EXPECT_EQ(Written(value), WithDecimalPlace(Engine::Text::ToString(value)));
        EXPECT_EQ(WrittenAsMember(value), Written(value));
    }

    std::uint64_t state = 0x243f6a8885a308d3ull; // a fixed sequence, the same on every run
    int failures = 0;
    // The limit is tested once per round and a round can add three failures, so at most 7 are
    // reported.
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double asDouble = std::bit_cast<double>(state);
        // Takes the upper half, because the low bits of a linear congruential sequence modulo 2^64
        // repeat after short periods.
        const float asFloat = std::bit_cast<float>(static_cast<std::uint32_t>(state >> 32));
        // Also values of everyday size, whose digits end near the decimal point.
        const double everyday = static_cast<double>(static_cast<std::int64_t>(state >> 40) - (1 << 23)) / 1024.0;
        // Random bits can form NaN or infinity, which the loop skips; everyday runs from -8192 to
        // just below 8192 in steps of 1/1024 and is always finite.
        for (const double value : {asDouble, everyday}) {
            if (!std::isfinite(value)) continue;
            const std::string expected = WithDecimalPlace(Engine::Text::ToString(value));
            if (Written(value) != expected) {
                ++failures;
                ADD_FAILURE() << expected << " written as " << Written(value);
            }
        }
        if (std::isfinite(asFloat) && Written(asFloat) != WithDecimalPlace(Engine::Text::ToString(asFloat))) {
            ++failures;
            ADD_FAILURE() << Engine::Text::ToString(asFloat) << " written as " << Written(asFloat);
        }
    }
}

} // namespace
