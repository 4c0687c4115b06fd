/*
 * Checks how JsonLibraryHelper turns reflected objects, containers and boxed values into JSON text
 * and back. The fixture opens the test registry for each test; Write and ReadError wrap the static
 * operations, and many tests feed the text from Write back to the reader. Failures surface in two
 * ways: writing and DeserialiseObjectOrThrow throw, while DeserialiseObject logs the exception and
 * returns the default of the requested type. Tests of that second way install the recording log
 * handler before the read. Expected texts are compared in full, so member order, number format and
 * message wording all count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "JsonTestTypes.h"
#include "engine/object/Object.h"
#include "framework/core/json/JsonException.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace JsonTest;
using Engine::Value;
using Kestrune::JsonLibraryHelper;
using Kestrune::JsonTypeHandling;
using Kestrune::Json::JsonException;

class JsonLibraryHelperTest : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    TestSupport::RecordingLogHandler log;

    // The argument order differs from SerialiseObject: here the type handling comes before the
    // private flag. The default is Off, while ReadError defaults to Auto.
    template <typename T>
    static std::string Write(const T& object, JsonTypeHandling handling = JsonTypeHandling::Off, bool includePrivate = false) {
        return JsonLibraryHelper::SerialiseObject(object, includePrivate, handling);
    }

    // The message of the failure that DeserialiseObjectOrThrow reports.
    template <typename T>
    static std::string ReadError(const std::string& json, JsonTypeHandling handling = JsonTypeHandling::Auto) {
        try {
            (void)JsonLibraryHelper::DeserialiseObjectOrThrow<T>(json, false, handling);
        } catch (const std::exception& e) {
            return e.what();
        }
        // Reached only when nothing was thrown, so tests can use this text as the sign of a
        // successful read.
        return "(no error)";
    }
};

// ---- Member rules ----

TEST_F(JsonLibraryHelperTest, MemberRulesDecideWhatIsWritten) {
    // The field called renamed appears as "x", the name its attribute gives it. Its ignore mark
    // does not hold it back, because a name was set as well.
    const auto rules = std::make_shared<Rules>();
    // Private include written, ignore left out, ignore+name written under the name, read-only field
    // written, enumerations as numbers unless marked (then by name, lower-cased on request, renamed),
    // static member with include written, public property with a private setter written.
    EXPECT_EQ(Write(rules),
              R"({"visible":1,"x":3,"fixedValue":4,"fixedIncluded":5,"colour":2,"named":"DarkBlue","shade":"darkblue",)"
              R"("hidden":8,"sharedCount":7,"Level":10,"Score":11})");
    // Non-public members join when asked for.
    EXPECT_EQ(Write(rules, JsonTypeHandling::Off, true),
              R"({"visible":1,"x":3,"fixedValue":4,"fixedIncluded":5,"colour":2,"named":"DarkBlue","shade":"darkblue",)"
              R"("hidden":8,"plain":9,"sharedCount":7,"Level":10,"Score":11})");
}

TEST_F(JsonLibraryHelperTest, MemberRulesDecideWhatIsReadBack) {
    // Each value differs from the member's default, so an untouched member can be told from one
    // that was set. "renamed" is a decoy: the member goes by "x", and 23 must win over 99.
    const std::string json =
        R"({"visible":21,"ignored":22,"x":23,"renamed":99,"fixedValue":24,"fixedIncluded":25,"colour":1,"named":"Red",)"
        R"("shade":"green","hidden":28,"plain":29,"Level":31,"Score":32})";
    const auto read = JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Rules>>(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->visible, 21);
    // Still the default, although the text offers 22.
    EXPECT_EQ(read->ignored, 2);
    EXPECT_EQ(read->renamed, 23);
    EXPECT_EQ(read->fixedValue, 4) << "a read-only field without include is not set";
    EXPECT_EQ(read->fixedIncluded, 25) << "a read-only field with include is set";
    EXPECT_EQ(read->colour, Colour::Red);
    EXPECT_EQ(read->named, Colour::Red);
    // The key "shade" fills the field tone, and the lower-case "green" finds the enumerator Green.
    EXPECT_EQ(read->tone, Colour::Green);
    EXPECT_EQ(read->hidden(), 28);
    EXPECT_EQ(read->plain(), 9);
    EXPECT_EQ(read->Level(), 31) << "an included property is set through its private setter";
    // Score has a private setter and no include mark, so its 32 is dropped here, unlike Level
    // above.
    EXPECT_EQ(read->Score(), 11);

    // The second argument admits unmarked private members and private setters. It does not open
    // read-only fields: fixedValue keeps its 4.
    const auto widened = JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Rules>>(json, true);
    ASSERT_TRUE(widened);
    EXPECT_EQ(widened->plain(), 29);
    EXPECT_EQ(widened->Score(), 32);
    EXPECT_EQ(widened->fixedValue, 4);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(JsonLibraryHelperTest, ForcedStaticMemberIsReadBackAndNamesMatchIgnoringCase) {
    // The static member outlives this test and is shared by the whole program. It is put back at
    // the end because the writing test expects to find 7.
    const int before = Rules::sharedCount;
    const auto read = JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Rules>>(R"({"VISIBLE":5,"sharedCount":70})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->visible, 5);
    EXPECT_EQ(Rules::sharedCount, 70);
    Rules::sharedCount = before;
}

TEST_F(JsonLibraryHelperTest, OptInLeavesOutUnmarkedMembersOfOptInClassesOnly) {
    // A base class without opt-in of its own keeps its members, whatever the resolver built before.
    EXPECT_EQ(Write(std::make_shared<OptInDerived>()), R"({"kept":3,"baseValue":1})");
    // One resolver serves both calls, so whatever it built for PlainBase is at hand when
    // OptInDerived follows. The second text must equal the one above, where OptInDerived was
    // written without that resolver.
    JsonLibraryHelper::CustomContractResolver resolver;
    EXPECT_EQ(JsonLibraryHelper::SerialiseObject(std::make_shared<PlainBase>(), resolver), R"({"baseValue":1})");
    EXPECT_EQ(JsonLibraryHelper::SerialiseObject(std::make_shared<OptInDerived>(), resolver), R"({"kept":3,"baseValue":1})");
    EXPECT_TRUE(resolver.optInSet.contains(&OptInDerived::StaticType()));
    EXPECT_FALSE(resolver.optInSet.contains(&PlainBase::StaticType()));

    // An opt-in base keeps its unmarked members out even when its own contract was never built.
    EXPECT_EQ(Write(std::make_shared<DerivedOfOptIn>()), R"({"marked":2})");
    // Opt-in through an interface.
    EXPECT_EQ(Write(std::make_shared<ViaInterface>()), R"({"b":2})");
}

TEST_F(JsonLibraryHelperTest, EnumerationAttributeOnAnIntegerFailsWhenTheContractIsBuilt) {
    const std::string expected = "Cannot convert: count: with StringEnumConverter";
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { (void)Write(std::make_shared<BadEnum>()); },
        expected);
    // Reading turns it into a logged exception and the default.
    auto installed = log.Install();
    // The text names no member at all, yet the read fails: the fault lies in the contract of
    // BadEnum, which is built before any member is looked at.
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::shared_ptr<BadEnum>>("{}"), nullptr);
    // A logged exception reads as its type name, a colon and its message.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"InvalidOperationException: " + expected});
}

TEST_F(JsonLibraryHelperTest, EnumerationAttributeRefusesToReplaceAMemberConverter) {
    // The resolver is given as a template argument here and the helper makes the instance itself.
    // ConvertingResolver has already put a converter on the member, so the attribute finds the
    // place taken and the contract fails instead of choosing one silently.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { (void)JsonLibraryHelper::SerialiseObject<ConvertingResolver>(std::make_shared<Rules>()); },
        "Would override custom propery converter: Kestrune.JsonLibraryHelper+StringEnumerationConverter: "
        "because of attribute: Kestrune.SerialiseEnumerationAsStringAttribute");
}

TEST_F(JsonLibraryHelperTest, DataObjectResolverKeepsTheEngineObjectPropertiesOut) {
    const Engine::Ref<Settings> settings = Engine::DataObject::CreateInstance<Settings>();
    settings->volume = 5;
    EXPECT_EQ(Write(settings), R"({"volume":5,"hideFlags":"kept out by the data-object resolver","name":""})");
    // The same object under the other resolver keeps only the member that Settings adds; hideFlags
    // and name from the engine base are gone.
    EXPECT_EQ(JsonLibraryHelper::SerialiseObject<JsonLibraryHelper::DataObjectContractResolver>(settings), R"({"volume":5})");
    // Objects made by CreateInstance are destroyed explicitly, so that none is left for a later
    // test that lists live objects.
    Engine::Object::DestroyImmediate(settings);
}

TEST_F(JsonLibraryHelperTest, DataObjectsAreMadeByTheEngineFactoryWhenRead) {
    const auto read = JsonLibraryHelper::DeserialiseObject<Engine::Ref<Settings>>(R"({"volume":9,"name":"loud"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->volume, 9);
    EXPECT_EQ(read->name(), "loud");
    // The engine knows the instance: it came from its factory, not from a bare constructor.
    const auto live = Engine::Object::FindObjectsOfType<Settings>();
    EXPECT_NE(std::find(live.begin(), live.end(), read), live.end());
    Engine::Object::DestroyImmediate(read);
}

// ---- Type names ----

TEST_F(JsonLibraryHelperTest, AutoRecordsTypeNamesOnlyWhereTheRunTimeTypeDiffers) {
    // The values are declared as plain objects, so the list needs its type name recorded to be
    // rebuilt. An array cannot hold a "$type" member, hence the wrapper object with "$values". The
    // number is written bare.
    std::map<std::string, Value> mixed{{"list", Value::From(std::vector<std::string>{"a", "b"})}, {"number", Value(2.5)}};
    EXPECT_EQ(Write(mixed, JsonTypeHandling::Auto),
              R"({"list":{"$type":"System.Collections.Generic.List`1[System.String]","$values":["a","b"]},"number":2.5})");
    // Here the declared value type is already int, so Auto has nothing to add.
    EXPECT_EQ(Write(std::map<std::string, int>{{"a", 1}}, JsonTypeHandling::Auto), R"({"a":1})");
    EXPECT_EQ(Write(mixed, JsonTypeHandling::Off), R"({"list":["a","b"],"number":2.5})");

    auto home = std::make_shared<Home>();
    // The member is declared as an Animal and holds a Dog, so the name is written. The empty pets
    // list has exactly its declared type and gets none.
    home->pet = std::make_shared<Dog>();
    EXPECT_EQ(Write(home, JsonTypeHandling::Auto), R"({"pet":{"$type":"Test.Dog","bones":2,"name":"animal"},"pets":[],"anything":null})");
    home->pet.reset();
    // On writes names even where the types agree, as with the root and the empty list. A null has
    // no run-time type and stays bare.
    EXPECT_EQ(Write(home, JsonTypeHandling::On),
              R"({"$type":"Test.Home","pet":null,"pets":{"$type":"System.Collections.Generic.List`1[Test.Animal]","$values":[]},)"
              R"("anything":null})");
}

TEST_F(JsonLibraryHelperTest, TypeNamesReadBackWhereverTheyStand) {
    const auto back = JsonLibraryHelper::DeserialiseObject<std::map<std::string, Value>>(
        Write(std::map<std::string, Value>{{"list", Value::From(std::vector<std::string>{"a", "b"})},
                                           {"counts", Value::From(std::map<std::string, int>{{"x", 1}})}},
              JsonTypeHandling::Auto));
    // Thanks to the recorded name the value is a list of strings; without it, it would be a list
    // of boxed values.
    ASSERT_TRUE(back.at("list").Is<std::vector<std::string>>());
    EXPECT_EQ(back.at("list").As<std::vector<std::string>>(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((back.at("counts").As<std::map<std::string, int>>().at("x")), 1);

    // In two of these objects "$type" comes after other members. The reader has to find the name
    // before it creates the instance, or the members read first would have nowhere to go.
    const auto home = JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Home>>(
        R"({"pets":[{"indoor":false,"$type":"Test.Cat"},{"$type":"Test.Dog","bones":7}],"pet":{"bones":5,"$type":"Test.Dog"}})");
    ASSERT_TRUE(home);
    ASSERT_TRUE(std::dynamic_pointer_cast<Dog>(home->pet));
    EXPECT_EQ(std::dynamic_pointer_cast<Dog>(home->pet)->bones, 5);
    ASSERT_EQ(home->pets.size(), 2u);
    EXPECT_FALSE(std::dynamic_pointer_cast<Cat>(home->pets[0])->indoor);
    EXPECT_EQ(std::dynamic_pointer_cast<Dog>(home->pets[1])->bones, 7);
}

TEST_F(JsonLibraryHelperTest, UntypedJsonReadAsObjectTakesTheCSharpShapes) {
    // Whole numbers become 64-bit integers, decimals doubles, arrays lists of boxed values and
    // objects maps from string to boxed value.
    const auto value = JsonLibraryHelper::DeserialiseObject<Value>(R"({"a":1,"b":[true,"x",1.5],"c":null})", false, JsonTypeHandling::Off);
    const auto& map = value.As<std::map<std::string, Value>>();
    EXPECT_EQ(map.at("a").GetKind(), Value::Kind::Int64);
    const auto& list = map.at("b").As<std::vector<Value>>();
    EXPECT_TRUE(list.at(0).AsBoolean());
    EXPECT_EQ(list.at(1).AsString(), "x");
    EXPECT_EQ(list.at(2).As<double>(), 1.5);
    EXPECT_TRUE(map.at("c").IsNull());
    // With type names off, "$type" is no instruction.
    const auto off = JsonLibraryHelper::DeserialiseObject<Value>(R"({"$type":"Test.Dog","bones":1})", false, JsonTypeHandling::Off);
    EXPECT_TRUE((off.Is<std::map<std::string, Value>>()));
}

TEST_F(JsonLibraryHelperTest, RecordedTypeNameIsHonouredOnlyForARegisteredTypeThatFits) {
    struct Case {
        std::string json;
        std::string error;
    };
    // The cases follow the checks a type name passes: it must be registered, fit the declared
    // type, and be a class that can be instantiated. The member anything accepts every type, so
    // System.Attribute passes the second check and fails at the third. The last case is no string
    // at all.
    const std::vector<Case> cases{
        {R"({"pet":{"$type":"Evil.Payload","bones":1}})", "Error resolving type specified in JSON 'Evil.Payload'. Path 'pet'."},
        {R"({"pet":{"$type":"Test.Home"}})", "Type specified in JSON 'Test.Home' is not compatible with 'Test.Animal'. Path 'pet'."},
        {R"({"pet":{"$type":"Test.Animal"}})",
         "Could not create an instance of type Test.Animal. Type is an interface or abstract class and cannot be instantiated. Path 'pet'."},
        {R"({"anything":{"$type":"System.Attribute"}})",
         "Could not create an instance of type System.Attribute. Type is an interface or abstract class and cannot be instantiated. Path "
         "'anything'."},
        {R"({"pets":[{"$type":7}]})", "Unexpected token Integer as the type name; a string was expected. Path 'pets[0]'."},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError<std::shared_ptr<Home>>(c.json), c.error) << c.json;

    auto installed = log.Install();
    // The same refusal through the logging entry point: a null result and a single entry.
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Home>>(cases[0].json), nullptr);
    EXPECT_EQ(log.Count(), 1u);
}

// ---- Failures ----

TEST_F(JsonLibraryHelperTest, TextThatDoesNotParseGivesTheDefaultAndOneLoggedException) {
    auto installed = log.Install();
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::shared_ptr<std::vector<int>>>("not json"), nullptr);
    // The 1 read before the text broke off is discarded; the caller gets an empty list, not half
    // of one.
    EXPECT_TRUE(JsonLibraryHelper::DeserialiseObject<std::vector<int>>("[1,").empty());
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, Engine::LogType::Exception);
    // rfind with position 0 tests for a prefix. What follows it is the parser's own wording and is
    // left open.
    EXPECT_EQ(entries[0].text.rfind("JsonException: The text is not valid JSON: ", 0), 0u) << entries[0].text;

    // Empty text is no failure: there is simply nothing.
    log.Clear();
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Home>>("  "), nullptr);
    EXPECT_EQ(log.Count(), 0u);
    // A pointer can express "nothing" as null but an int cannot, so the same empty text is an
    // error for this type.
    EXPECT_EQ(ReadError<int>(""), "No JSON content found and type 'System.Int32' is not nullable.");
}

TEST_F(JsonLibraryHelperTest, ValuesThatDoNotFitTheirMembersFailWithThePath) {
    struct Case {
        std::string json;
        std::string error;
    };
    // An integer member takes no decimal text, not even 1.0, and no value outside its range:
    // 3000000000 exceeds the Int32 maximum of 2147483647, and 256 exceeds the byte maximum of 255.
    // Paths count list elements from zero, so "list[1]" is the second one.
    const std::vector<Case> cases{
        {R"({"i":1.5})", "Input string '1.5' is not a valid integer. Path 'i'."},
        {R"({"i":1.0})", "Input string '1.0' is not a valid integer. Path 'i'."},
        {R"({"i":3000000000})", "JSON integer 3000000000 is too large or small for an Int32. Path 'i'."},
        {R"({"b":256})", "Error converting value 256 to type 'System.Byte'. Path 'b'."},
        {R"({"i":null})", "Error converting value {null} to type 'System.Int32'. Path 'i'."},
        {R"({"i":true})", "Error reading integer. Unexpected token: Boolean. Path 'i'."},
        {R"({"i":"four"})", "Could not convert string to integer: four. Path 'i'."},
        {R"({"d":"lots"})", "Could not convert string to double: lots. Path 'd'."},
        {R"({"list":[1,"x"]})", "Could not convert string to integer: x. Path 'list[1]'."},
        {R"({"list":{"a":1}})",
         "Cannot deserialize the current JSON object (e.g. {\"name\":\"value\"}) into type 'System.Collections.Generic.List`1[System.Int32]' "
         "because the type requires a JSON array (e.g. [1,2,3]) to deserialize correctly. Path 'list'."},
        {R"({"access":"Execute"})", "Error converting value \"Execute\" to type 'Test.Access'. Path 'access'."},
        {R"({"text":{}})", "Error reading string. Unexpected token: StartObject. Path 'text'."},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError<std::shared_ptr<Numbers>>(c.json), c.error) << c.json;
    // The extra parentheses keep the comma in the map type from splitting the macro's arguments.
    // Keys are converted like values, and the path names the offending key.
    EXPECT_EQ((ReadError<std::map<int, int>>(R"({"x":1})")),
              "Could not convert string 'x' to dictionary key type 'System.Int32'. Create a TypeConverter to convert from the string "
              "to the key type object. Path 'x'.");
}

TEST_F(JsonLibraryHelperTest, NumbersConvertAsTheCSharpLibraryDoes) {
    // The value of l is one past 2^53 in size, which a double cannot hold exactly, so it shows
    // that 64-bit integers are not routed through floating point.
    const auto read = JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Numbers>>(
        R"({"i":"42","d":3,"f":2,"l":-9007199254740993,"b":255,"flag":1,"text":12,"list":[],"maybe":null,"access":"read, write"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->i, 42);
    EXPECT_EQ(read->d, 3.0);
    EXPECT_EQ(read->f, 2.0f);
    EXPECT_EQ(read->l, -9007199254740993);
    EXPECT_EQ(read->b, 255);
    EXPECT_TRUE(read->flag);
    EXPECT_EQ(read->text, "12");
    EXPECT_TRUE(read->list.empty());
    EXPECT_FALSE(read->maybe.has_value());
    // The text is split at the comma, each name is matched without regard to case, and the values
    // are combined into 3. Writing gives the declared spelling, "Read, Write".
    EXPECT_EQ(read->access, static_cast<Access>(3));
    EXPECT_EQ(Write(read), R"({"i":42,"d":3.0,"f":2.0,"l":-9007199254740993,"b":255,"flag":true,"text":"12","list":[],"maybe":null,)"
                           R"("access":"Read, Write"})");
}

TEST_F(JsonLibraryHelperTest, NullWhereTheCppMemberCannotBeNullGivesAFreshDefault) {
    // A C++ string or vector has no null state, so null leaves each of them empty. An int member,
    // by contrast, refuses null.
    const auto read = JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Numbers>>(R"({"text":null,"list":null,"maybe":4})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "");
    EXPECT_TRUE(read->list.empty());
    EXPECT_EQ(read->maybe, 4);
}

// ---- Collections ----

TEST_F(JsonLibraryHelperTest, DictionaryKeysAreWrittenAsTextAndReadBack) {
    // The map iterates in ascending key order, so -2 is written before 1.
    const std::map<int, std::string> byNumber{{-2, "b"}, {1, "a"}};
    EXPECT_EQ(Write(byNumber), R"({"-2":"b","1":"a"})");
    EXPECT_EQ((JsonLibraryHelper::DeserialiseObject<std::map<int, std::string>>(Write(byNumber))), byNumber);

    const std::map<Colour, int> byColour{{Colour::Red, 1}, {Colour::DarkBlue, 4}};
    EXPECT_EQ(Write(byColour), R"({"Red":1,"DarkBlue":4})");
    // Enumeration keys are written by name, but a name in any case or a number is accepted: "4"
    // becomes DarkBlue.
    EXPECT_EQ((JsonLibraryHelper::DeserialiseObject<std::map<Colour, int>>(R"({"red":1,"4":4})")), byColour);

    const std::map<double, bool> byDouble{{0.1, true}, {1e20, false}};
    EXPECT_EQ(Write(byDouble), R"({"0.1":true,"1E+20":false})");
    EXPECT_EQ((JsonLibraryHelper::DeserialiseObject<std::map<double, bool>>(Write(byDouble))), byDouble);

    const std::set<std::string> names{"a", "b"};
    EXPECT_EQ(Write(names), R"(["a","b"])");
    // The repeated "b" is dropped by the set without an error, and the order in the text does not
    // matter.
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::set<std::string>>(R"(["b","a","b"])"), names);
}

TEST_F(JsonLibraryHelperTest, ByteListsAreBase64Text) {
    auto blob = std::make_shared<Blob>();
    // Bytes 0, 1, 2 give "AAEC"; the remaining 254 and 255 give "/v8" and one "=" to fill the last
    // group of four.
    blob->bytes = {0, 1, 2, 254, 255};
    EXPECT_EQ(Write(blob), R"({"bytes":"AAEC/v8="})");
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Blob>>(Write(blob))->bytes, blob->bytes);
    // Bytes may also come as an array of numbers, although they are never written that way here.
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::shared_ptr<Blob>>(R"({"bytes":[7,8]})")->bytes, (std::vector<std::uint8_t>{7, 8}));
    // The asterisk is outside the base-64 alphabet.
    EXPECT_EQ(ReadError<std::shared_ptr<Blob>>(R"({"bytes":"A*=="})"), "Could not read the base-64 text as bytes. Path 'bytes'.");
}

TEST_F(JsonLibraryHelperTest, SaveDictionaryOfMixedValuesSurvivesARoundTrip) {
    const std::map<std::string, Value> save{
        {"IdleGameManager_SoftCurrency_0", Value(1234.5)}, {"Level", Value(7)},    {"Name", Value("Gate 3")},
        {"Muted", Value(true)},                             {"Nothing", Value()}, {"Keys", Value::From(std::vector<std::string>{"a"})},
    };
    // Auto is needed for Keys, which would otherwise come back as a list of boxed values. The
    // plain values carry no type name and take their type from the JSON token.
    const auto back = JsonLibraryHelper::DeserialiseObject<std::map<std::string, Value>>(Write(save, JsonTypeHandling::Auto));
    EXPECT_EQ(back.at("IdleGameManager_SoftCurrency_0").As<double>(), 1234.5);
    // An integer boxed as `object` comes back as a 64-bit integer, as in C#.
    EXPECT_EQ(back.at("Level").As<std::int64_t>(), 7);
    EXPECT_EQ(back.at("Name").AsString(), "Gate 3");
    EXPECT_TRUE(back.at("Muted").AsBoolean());
    EXPECT_TRUE(back.at("Nothing").IsNull());
    EXPECT_EQ(back.at("Keys").As<std::vector<std::string>>(), std::vector<std::string>{"a"});
}

// ---- Untrusted input ----

TEST_F(JsonLibraryHelperTest, NestingDeeperThanTheLimitIsRefused) {
    // Builds depth opening brackets followed by as many closing ones. The casts match the unsigned
    // count that the string constructor takes.
    const auto nested = [](int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); };
    EXPECT_EQ(ReadError<Value>(nested(128)), "(no error)");
    // The limit is inclusive: 128 levels pass and the 129th is refused.
    EXPECT_EQ(ReadError<Value>(nested(129)), "The reader's MaxDepth of 128 has been exceeded.");
    EXPECT_EQ(ReadError<Value>(nested(100000)), "The reader's MaxDepth of 128 has been exceeded.");
}

TEST_F(JsonLibraryHelperTest, TextLargerThanTheLimitIsRefusedBeforeParsing) {
    // One byte over 64 * 1024 * 1024 = 67108864. Spaces hold nothing to parse, so the length is
    // the only ground for refusal.
    const std::string huge(std::size_t{64} * 1024 * 1024 + 1, ' ');
    EXPECT_EQ(ReadError<Value>(huge), "The JSON text of 67108865 bytes exceeds the reader's limit of 67108864 bytes.");
}

// The parser would end the text at a NUL and accept what came before it.
TEST_F(JsonLibraryHelperTest, TextWithANulByteIsRefused) {
    using namespace std::string_literals;
    struct Case {
        std::string json;
        std::string error;
    };
    // The s suffix keeps the bytes after the NUL, where a conversion from a plain C string would
    // stop. Columns count from 1 and restart after a newline: in the second line of the fourth
    // text come a space, the 2 and then the NUL, at column 3. The byte is refused inside strings
    // and comments too.
    const std::vector<Case> cases{
        {"[1]\0garbage"s, "The text is not valid JSON: parse error at line 1, column 4: a NUL byte cannot stand in JSON text."},
        {"[1]\0"s, "The text is not valid JSON: parse error at line 1, column 4: a NUL byte cannot stand in JSON text."},
        {"\0"s, "The text is not valid JSON: parse error at line 1, column 1: a NUL byte cannot stand in JSON text."},
        {"[1,\n 2\0, 3]"s, "The text is not valid JSON: parse error at line 2, column 3: a NUL byte cannot stand in JSON text."},
        {"[\"a\0b\"]"s, "The text is not valid JSON: parse error at line 1, column 4: a NUL byte cannot stand in JSON text."},
        {"[1] // note\0\n"s, "The text is not valid JSON: parse error at line 1, column 12: a NUL byte cannot stand in JSON text."},
    };
    // A failing case prints its length, since the text itself contains a NUL.
    for (const Case& c : cases) EXPECT_EQ(ReadError<Value>(c.json), c.error) << c.json.size();
    EXPECT_EQ(ReadError<Value>("[\"a\\u0000b\"]"), "(no error)") << "an escaped NUL is a character like any other";

    auto installed = log.Install();
    // What stands before the NUL is a complete array, yet the result is empty: a valid beginning
    // is not accepted on its own.
    EXPECT_TRUE(JsonLibraryHelper::DeserialiseObject<std::vector<int>>("[1]\0[2]"s).empty());
    EXPECT_EQ(log.Count(), 1u);
}

TEST_F(JsonLibraryHelperTest, WritingRefusesLoopsAndNestingTheReaderWouldRefuse) {
    auto node = std::make_shared<Node>();
    // The node now owns itself. The loop has to be broken again by the reset below, or its
    // reference count would never reach zero.
    node->next = node;
    TestSupport::ExpectThrows<JsonException>(
        [&] { (void)Write(node); },
        "Self referencing loop detected for property 'next' with type 'Test.Node'. Path 'next'.");
    node->next.reset();

    auto head = std::make_shared<Node>();
    // Builds a chain of 201 distinct nodes. No object repeats, so the loop check stays silent and
    // it is the depth, far above 128, that stops the writer.
    for (int i = 0; i < 200; ++i) {
        auto link = std::make_shared<Node>();
        link->next = head;
        head = link;
    }
    EXPECT_THROW((void)Write(head), JsonException);
}

// ---- Texts ----

TEST_F(JsonLibraryHelperTest, InvalidUtf8IsReplacedNotFatal) {
    // The literal is split because a hex escape takes every hex digit that follows, and the "b"
    // would be read as part of it. EF BF BD is U+FFFD, the replacement character.
    EXPECT_EQ(Write(Value(std::string("a\xFF" "b"))), "\"a\xEF\xBF\xBD" "b\"");
    EXPECT_EQ(Write(Value(std::string("\xC0\xAF"))), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // A sequence cut off at the end of the text is replaced as a whole: two bytes, one
    // replacement. The overlong form above gives one replacement for each of its bytes.
    EXPECT_EQ(Write(Value(std::string("x\xE2\x82"))), "\"x\xEF\xBF\xBD\"");
    EXPECT_EQ(Write(Value(std::string("\xED\xA0\x80"))), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"") << "a surrogate is no character";
    // Well-formed characters of two, three and four bytes pass through unescaped.
    const std::string valid = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9B\xAB";
    EXPECT_EQ(Write(Value(valid)), "\"" + valid + "\"");
    // Replacement is one-way: the reader returns U+FFFD, not the original byte.
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::string>(Write(Value(std::string("a\xFF")))), "a\xEF\xBF\xBD");
}

TEST_F(JsonLibraryHelperTest, StringsAreEscapedAsTheCSharpLibraryDoes) {
    // Besides the quote, backslash and control characters, U+0085 and U+2028 are escaped as well.
    // The slash is left alone.
    EXPECT_EQ(Write(Value(std::string("q\"b\\n\n\t\x01\xC2\x85\xE2\x80\xA8/"))), R"("q\"b\\n\n\t\u0001\u0085\u2028/")");
    // The two escapes form a surrogate pair and must be joined into the single character U+1F6EB,
    // four bytes in UTF-8.
    EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<std::string>(R"("\u00e9\ud83d\udeeb")"), "\xC3\xA9\xF0\x9F\x9B\xAB");
}

TEST_F(JsonLibraryHelperTest, NotANumberAndInfinitiesReadBack) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values{nan, inf, -inf, 1.5};
    // JSON has no number for these values, so they travel as strings, and the reader must accept
    // those strings where a double is expected.
    EXPECT_EQ(Write(values), R"(["NaN","Infinity","-Infinity",1.5])");
    const auto back = JsonLibraryHelper::DeserialiseObject<std::vector<double>>(Write(values));
    ASSERT_EQ(back.size(), 4u);
    // NaN is unequal to itself, so the two lists cannot simply be compared.
    EXPECT_TRUE(std::isnan(back[0]));
    EXPECT_EQ(back[1], inf);
    EXPECT_EQ(back[2], -inf);
    const std::vector<float> floats{std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()};
    const auto floatsBack = JsonLibraryHelper::DeserialiseObject<std::vector<float>>(Write(floats));
    ASSERT_EQ(floatsBack.size(), 2u);
    EXPECT_TRUE(std::isnan(floatsBack[0]));
    EXPECT_EQ(floatsBack[1], -std::numeric_limits<float>::infinity());
}

TEST_F(JsonLibraryHelperTest, NumberTextsAreShortestAndReadBackExactly) {
    // Each text is the shortest that reads back to the same float: 0.1f gives "0.1" and not the
    // longer digits of its value as a double. Whole numbers keep ".0", and exponents have at least
    // two digits.
    const std::vector<std::pair<float, std::string>> floats{
        {0.1f, "0.1"}, {1.0f, "1.0"}, {-0.0f, "-0.0"}, {16777216.0f, "16777216.0"}, {1e-5f, "1E-05"},
        {3.4028235e38f, "3.4028235E+38"}, {1.17549435e-38f, "1.1754944E-38"}, {0.3f, "0.3"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(Write(Value(value)), text);
        const float back = JsonLibraryHelper::DeserialiseObject<float>(text);
        // Negative zero equals positive zero, so only the sign bit shows that "-0.0" survived.
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
        EXPECT_EQ(back, value) << text;
    }
    // 0.30000000000000004 needs all 17 digits, since "0.3" reads back as a different double.
    // 5e-324 is the smallest positive double.
    const std::vector<std::pair<double, std::string>> doubles{
        {0.1, "0.1"}, {1e20, "1E+20"}, {123456789.125, "123456789.125"}, {5e-324, "5E-324"},
        {1.7976931348623157e308, "1.7976931348623157E+308"}, {0.30000000000000004, "0.30000000000000004"}, {100.0, "100.0"},
    };
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(Write(Value(value)), text);
        EXPECT_EQ(JsonLibraryHelper::DeserialiseObject<double>(text), value) << text;
    }
}

TEST_F(JsonLibraryHelperTest, IndentedTextUsesTwoSpaces) {
    const std::map<std::string, Value> object{{"a", Value(1)}, {"b", Value::From(std::vector<std::string>{"x", "y"})},
                                              {"c", Value::From(std::map<std::string, int>{})}};
    // The last argument turns indentation on. An empty container stays on one line as {}.
    EXPECT_EQ(JsonLibraryHelper::SerialiseObject(object, false, JsonTypeHandling::Off, true),
              "{\n  \"a\": 1,\n  \"b\": [\n    \"x\",\n    \"y\"\n  ],\n  \"c\": {}\n}");
}

TEST_F(JsonLibraryHelperTest, HelperObjectForwardsToTheStaticOperations) {
    Kestrune::JsonLibraryHelper::JsonLibraryHelperObject helper;
    // The calls go through the interface, so they also show that its templated read reaches the
    // same implementation.
    Kestrune::IJsonHelperObject& object = helper;
    EXPECT_EQ(object.SerialiseObject(Value::From(std::vector<std::string>{"a"})), R"(["a"])");
    EXPECT_EQ(object.DeserialiseObject<std::vector<std::string>>(R"(["b"])"), std::vector<std::string>{"b"});
    auto installed = log.Install();
    // The forwarded read keeps the logging behaviour: an unclosed object gives the int default of
    // 0 and one entry, and nothing is thrown.
    EXPECT_EQ(object.DeserialiseObject<int>("{"), 0);
    EXPECT_EQ(log.Count(), 1u);
}

} // namespace
