#include "framework/core/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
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
    if (generalPath) settings.converters.push_back(std::make_shared<NoConversion>());
    JsonSerializer serializer(std::move(settings));
    return serializer.Serialize(Value::From(map));
}

ValueMap MixedMap() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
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
    EXPECT_EQ(Serialise(map, JsonTypeHandling::Auto, false, false),
              R"({"a":0.1,"b":-9223372036854775808,"c":18446744073709551615,"d":3.0,"e":"Infinity",)"
              R"("f":{"$type":"System.Collections.Generic.List`1[System.String]","$values":["x"]},"g":null})");
}

// Integers are written as plain digits in every width, as Engine::Text writes them.
TEST(JsonWriter, IntegersAreTheirPlainDigits) {
    const std::int64_t signedRows[] = {0, -1, 7, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t value : signedRows) {
        JsonWriter writer;
        writer.WriteInteger(value);
        EXPECT_EQ(writer.Text(), Engine::Text::ToString(value));
    }
    const std::uint64_t unsignedRows[] = {0, 10, std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t value : unsignedRows) {
        JsonWriter writer;
        writer.WriteUnsigned(value);
        EXPECT_EQ(writer.Text(), Engine::Text::ToString(value));
    }
}

} // namespace
