// The inspector and configuration attributes as the registry's records carry them: attached to
// members and classes of fixture types in a private registry, found by is-a tests, and inherited
// from the base chain.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/configuration/UserConfigurationDataAttribute.h"
#include "framework/core/configuration/UserConfigurationDataSetAttribute.h"
#include "framework/core/inspector/DisabledInInspectorAttribute.h"
#include "framework/core/inspector/EmbeddedDataObjectAttribute.h"
#include "framework/core/inspector/EnumerationFlagsAttribute.h"
#include "framework/core/inspector/EnumerationStringAttribute.h"
#include "framework/core/inspector/IdentifierStringAttribute.h"
#include "framework/core/inspector/LabelAttribute.h"
#include "framework/core/inspector/LayerAttribute.h"
#include "framework/core/inspector/ReadOnlyInInspectorAttribute.h"
#include "framework/core/inspector/SingleFieldClassAttribute.h"
#include "support/ExpectThrow.h"

namespace InspectorTesting {

// The values run against the order of declaration, so a list sorted by value (Second, Third,
// First) can be told apart from one that merely follows the declaration (First, Second, Third).
enum class Mode { First = 2, Second = 0, Third = 1 };
// The two names differ in case alone. They are distinct for a case-sensitive look-up and collide
// once both are lower-cased.
enum class Clash { Value = 0, VALUE = 1 };

/// Settings authored in the inspector: a relabelled mode text, a read-only hash, a flag set.
class Settings : public Engine::Reflected {
    ENGINE_REFLECTED(Settings, Engine::Reflected)

public:
    // An attribute given to the builder itself belongs to the class, while one chained to Field
    // belongs to that member. The text passed to Field is the name the tests hand to FindMember,
    // so the two must change together.
    static void Reflect(Engine::TypeBuilder<Settings>& builder) {
        using namespace Kestrune;
        builder.With<Configuration::UserConfigurationDataSetAttribute>("Performance");
        builder.Field("mode", &Settings::mode).With(std::make_shared<const EnumerationStringAttribute>(Engine::TypeOf<Mode>(), true, "Mode"));
        builder.Field("hash", &Settings::hash).With<ReadOnlyInInspectorAttribute>(true);
        builder.Field("flags", &Settings::flags).With<EnumerationFlagsAttribute>();
        builder.Field("layer", &Settings::layer).With<LayerAttribute>();
        // Key and priority only: the tests rely on the display name then being taken from the key.
        builder.Field("logKind", &Settings::logKind).With<Configuration::UserConfigurationDataAttribute>(std::string("logKind"), 3);
        builder.Field("pivot", &Settings::pivot).With<DisabledInInspectorAttribute>(std::string("locked"), true);
    }

    std::string mode;
    std::string hash;
    int flags = 0;
    int layer = 0;
    int logKind = 0;
    float pivot = 0.0f;
};

/// Inherits the data-set attribute of its base.
class DerivedSettings : public Settings {
    ENGINE_REFLECTED(DerivedSettings, Settings)

public:
    static void Reflect(Engine::TypeBuilder<DerivedSettings>& builder) {
        builder.With<Kestrune::EmbeddedDataObjectAttribute>();
        builder.Field("list", &DerivedSettings::list).With<Kestrune::SingleFieldClassAttribute>(std::string("items"));
    }

    std::vector<int> list;
};

// Every test here shares this one registry, filled on the first call and kept until the program
// ends. The registry is declared before the flag because the flag's initialiser fills it.
Engine::Registry& Registry() {
    static Engine::Registry registry;
    // The comma operator drops the result of the sealing call and stores true, so the static
    // initialiser serves as a run-once guard: later calls skip the registration. Mode stands
    // before Settings, whose Reflect names Mode's type.
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        r.Enum<Mode>("Test.Mode", ENGINE_ENUM_NAMES(First, Second, Third));
        r.Enum<Clash>("Test.Clash", ENGINE_ENUM_NAMES(Value, VALUE));
        r.Class<Settings>("Test.Settings");
        r.Class<DerivedSettings>("Test.DerivedSettings");
    }), true);
    static_cast<void>(ready);
    return registry;
}

class InspectorAttributes : public ::testing::Test {
protected:
    // Makes the private registry the current one for as long as the fixture object lives.
    // GoogleTest builds a new fixture for each test, so the scope opens and closes around every
    // TEST_F body.
    Engine::Registry::Scope scope_{Registry()};
};

TEST_F(InspectorAttributes, AreFoundOnMembersByIsATests) {
    const Engine::Type& settings = Engine::TypeOf<Settings>();
    const Engine::Member& mode = *settings.FindMember("mode");
    // An enumeration string is a label and a property attribute.
    EXPECT_TRUE(mode.HasAttribute<Kestrune::LabelAttribute>());
    // Only an EnumerationStringAttribute was attached to this member. It answers to both of its
    // base classes but not to IdentifierStringAttribute, a sibling under the same LabelAttribute
    // base.
    EXPECT_TRUE(mode.HasAttribute<Kestrune::PropertyAttribute>());
    EXPECT_EQ(mode.GetAttribute<Kestrune::LabelAttribute>()->label, "Mode");
    EXPECT_FALSE(mode.HasAttribute<Kestrune::IdentifierStringAttribute>());
    EXPECT_TRUE(settings.FindMember("hash")->GetAttribute<Kestrune::ReadOnlyInInspectorAttribute>()->allowPlayingScene);
    EXPECT_TRUE(settings.FindMember("flags")->HasAttribute<Kestrune::EnumerationFlagsAttribute>());
    EXPECT_TRUE(settings.FindMember("layer")->HasAttribute<Kestrune::PropertyAttribute>());
    // LayerAttribute derives from PropertyAttribute directly, so the is-a test stops short of
    // LabelAttribute.
    EXPECT_FALSE(settings.FindMember("layer")->HasAttribute<Kestrune::LabelAttribute>());
    const auto data = settings.FindMember("logKind")->GetAttribute<Kestrune::Configuration::UserConfigurationDataAttribute>();
    EXPECT_EQ(data->key, "logKind");
    // Reflect passed no display name for this member, so the key stands in for it.
    EXPECT_EQ(data->displayName, "logKind");
    EXPECT_EQ(data->displayPriority, 3);
    EXPECT_FALSE(settings.FindMember("logKind")->HasAttribute<Kestrune::PropertyAttribute>()) << "configuration attributes are plain";
    const auto disabled = settings.FindMember("pivot")->GetAttribute<Kestrune::DisabledInInspectorAttribute>();
    EXPECT_EQ(disabled->Property, "locked");
    // The constructor boxes the plain true from Reflect, hence the comparison with a Value. The
    // last two flags were left out there and default to false.
    EXPECT_EQ(disabled->Value, Engine::Value(true));
    EXPECT_FALSE(disabled->Inverted);
    EXPECT_FALSE(disabled->Absolute);
}

TEST_F(InspectorAttributes, ClassAttributesAreInheritedFromTheBaseChain) {
    const Engine::Type& derived = Engine::TypeOf<DerivedSettings>();
    using Kestrune::Configuration::UserConfigurationDataSetAttribute;
    // The flag decides whether the base chain is searched. With true the attribute on Settings is
    // found; with false only the attributes of DerivedSettings itself count.
    EXPECT_TRUE(derived.HasAttribute<UserConfigurationDataSetAttribute>(true));
    EXPECT_FALSE(derived.HasAttribute<UserConfigurationDataSetAttribute>(false));
    // Without a flag GetAttribute searches the base chain too, since the attribute is declared on
    // Settings alone.
    EXPECT_EQ(derived.GetAttribute<UserConfigurationDataSetAttribute>()->dataSetName, "Performance");
    EXPECT_TRUE(derived.HasAttribute<Kestrune::EmbeddedDataObjectAttribute>(false));
    // Inheritance runs one way: even a search through the bases does not show Settings an
    // attribute of the class derived from it.
    EXPECT_FALSE(Engine::TypeOf<Settings>().HasAttribute<Kestrune::EmbeddedDataObjectAttribute>(true));
    EXPECT_EQ(derived.FindMember("list")->GetAttribute<Kestrune::SingleFieldClassAttribute>()->fieldName, "items");
    // Inherited members keep their attributes.
    EXPECT_TRUE(derived.FindMember("mode")->HasAttribute<Kestrune::EnumerationStringAttribute>());
}

TEST_F(InspectorAttributes, AttributeClassesAreRegisteredWithTheirBases) {
    const Engine::Registry& registry = Engine::Registry::Current();
    struct Row {
        const char* name;
        const char* base;
    };
    // Each row pairs a class with its direct base. A class further up the chain would fail, as
    // with EnumerationStringAttribute, which must name LabelAttribute and not PropertyAttribute.
    for (const Row& row : {Row{"Kestrune.LabelAttribute", "Kestrune.PropertyAttribute"},
                           Row{"Kestrune.EnumerationStringAttribute", "Kestrune.LabelAttribute"},
                           Row{"Kestrune.IdentifierStringAttribute", "Kestrune.LabelAttribute"},
                           Row{"Kestrune.DisabledInInspectorAttribute", "Kestrune.PropertyAttribute"},
                           Row{"Kestrune.ReadOnlyInInspectorAttribute", "Kestrune.PropertyAttribute"},
                           Row{"Kestrune.LayerAttribute", "Kestrune.PropertyAttribute"},
                           Row{"Kestrune.EnumerationFlagsAttribute", "Kestrune.PropertyAttribute"},
                           Row{"Kestrune.SingleFieldClassAttribute", "Kestrune.PropertyAttribute"},
                           Row{"Kestrune.EmbeddedDataObjectAttribute", "Kestrune.PropertyAttribute"},
                           Row{"Kestrune.Configuration.UserConfigurationDataAttribute", "System.Attribute"},
                           Row{"Kestrune.Configuration.UserConfigurationDataSetAttribute", "System.Attribute"}}) {
        const Engine::Type* type = registry.FindByName(row.name);
        // A fatal assertion, because the lines below dereference the pointer. It also ends the
        // loop, so rows after the first missing type are not checked.
        ASSERT_NE(type, nullptr) << row.name;
        ASSERT_NE(type->BaseType(), nullptr) << row.name;
        EXPECT_EQ(type->BaseType()->FullName(), row.base) << row.name;
        // This test covers the whole chain and so holds for rows several steps away from the
        // attribute root.
        EXPECT_TRUE(registry.AttributeType().IsAssignableFrom(*type)) << row.name;
    }
}

TEST(EnumerationStringAttribute, NamesByValueAndCaseInsensitiveLookUp) {
    // A plain TEST has no fixture to open the scope, so it is opened here before the first use of
    // TypeOf.
    const Engine::Registry::Scope scope(Registry());
    const Kestrune::EnumerationStringAttribute insensitive(Engine::TypeOf<Mode>(), true);
    // Sorted by value: Second is 0, Third is 1 and First is 2. Indices returned by TryGetIndex are
    // positions in this list, which is why "FIRST" gives 2 below.
    EXPECT_EQ(insensitive.Names, (std::vector<std::string>{"Second", "Third", "First"}));
    int index = -1;
    EXPECT_TRUE(insensitive.TryGetIndex("FIRST", index));
    EXPECT_EQ(index, 2);
    // Of leaves the case flag and the label at their defaults, which gives a case-sensitive
    // look-up and an empty label.
    const auto sensitive = Kestrune::EnumerationStringAttribute::Of<Mode>();
    EXPECT_FALSE(sensitive.TryGetIndex("FIRST", index));
    EXPECT_TRUE(sensitive.TryGetIndex("Third", index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(sensitive.label, "");
    // Value and VALUE both become the key "value", so the constructor already fails and no look-up
    // is needed to show the clash.
    TestSupport::ExpectThrows<Engine::ArgumentException>([] { Kestrune::EnumerationStringAttribute(Engine::TypeOf<Clash>(), true); },
                                                         "An item with the same key has already been added. Key: value");
    // Case-sensitive names need no folding, so the same enumeration is accepted with both of its
    // names.
    EXPECT_EQ(Kestrune::EnumerationStringAttribute(Engine::TypeOf<Clash>()).Names.size(), 2u);
    TestSupport::ExpectThrows<Engine::ArgumentException>([] { Kestrune::EnumerationStringAttribute(Engine::TypeOf<Settings>()); },
                                                         "Type provided must be an Enum.", "enumType");
}

TEST(IdentifierStringAttribute, MatchesEveryCharacterThatIsNotAllowed) {
    // The attribute must match each text in matched and none in allowed. A match means that a
    // forbidden character was found, not that the text is good.
    struct Row {
        const char* name;
        Kestrune::IdentifierStringAttribute attribute;
        std::string pattern;
        std::vector<std::string> matched;
        std::vector<std::string> allowed;
    };
    // The flags add characters to a negated set. In the third row the second flag lets digits
    // through and the sixth the tilde, which gives [^0-9~]: "a" matches as forbidden and "0" does
    // not.
    const std::vector<Row> rows = {
        {"defaults", Kestrune::IdentifierStringAttribute(), "[^a-zA-Z0-9_-]", {"!", ".", " ", "~"}, {"a", "Z", "7", "_", "-"}},
        {"space allowed", Kestrune::IdentifierStringAttribute(true, true, true, true, true), "[^a-zA-Z0-9 _-]", {"!", "."}, {" ", "a", "5", "_", "-"}},
        {"digits and tilde only", Kestrune::IdentifierStringAttribute(false, true, false, false, false, true), "[^0-9~]", {"a", "-", "_"}, {"0", "~"}},
        {"an expression as given", Kestrune::IdentifierStringAttribute("[aeiou]", "Vowels"), "[aeiou]", {"e"}, {"x"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.attribute.Pattern(), row.pattern);
        for (const std::string& text : row.matched) EXPECT_TRUE(row.attribute.IsMatch(text)) << "'" << text << "'";
        for (const std::string& text : row.allowed) EXPECT_FALSE(row.attribute.IsMatch(text)) << "'" << text << "'";
    }
    EXPECT_EQ(Kestrune::IdentifierStringAttribute("[a]", "Vowels").label, "Vowels");
}

TEST(IdentifierStringAttribute, RefusesAnExpressionThatDoesNotParse) {
    // With all six flags off nothing is put into the set and the pattern is "[^]". The bracket
    // right after the caret counts as a member of the set, so the set is still open at offset 3,
    // the end of the text.
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [] { Kestrune::IdentifierStringAttribute(false, false, false, false, false, false); },
        "Invalid pattern '[^]' at offset 3. Unterminated [] set.");
    // An expression passed in by the caller is parsed in the constructor as well, so a bad one
    // fails here and not at the first IsMatch.
    EXPECT_THROW(Kestrune::IdentifierStringAttribute("(unclosed"), Engine::ArgumentException);
}

TEST(ConfigurationAttributes, ConstructorsFillTheirFields) {
    const Kestrune::Configuration::UserConfigurationDataAttribute byKey("k");
    EXPECT_EQ(byKey.displayName, "k");
    EXPECT_EQ(byKey.displayPriority, 0);
    const Kestrune::Configuration::UserConfigurationDataAttribute named("k", "Shown", 4);
    EXPECT_EQ(named.key, "k");
    EXPECT_EQ(named.displayName, "Shown");
    EXPECT_EQ(named.displayPriority, 4);
    // The integer has its width spelled out, so that the expected Value below is built from
    // exactly the same type.
    const Kestrune::DisabledInInspectorAttribute inverted("other", Engine::Value(std::int32_t{3}), true, true);
    EXPECT_EQ(inverted.Value, Engine::Value(std::int32_t{3}));
    EXPECT_TRUE(inverted.Inverted);
    EXPECT_TRUE(inverted.Absolute);
    EXPECT_FALSE(Kestrune::ReadOnlyInInspectorAttribute().allowPlayingScene);
}

} // namespace InspectorTesting
