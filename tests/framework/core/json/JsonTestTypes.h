/*
 * Gives the serialiser tests small classes in which members and attributes isolate one behaviour
 * at a time, with defaults that can be recognised in the output. A fixture normally describes
 * itself in a static Reflect function, which pairs a name with a member pointer and attaches
 * attributes to that entry. TestRegistry then lists the classes under their Test names and seals
 * the registry, so a new fixture also needs its line in that function. Tests open a
 * Registry::Scope on the result before they work with the fixtures.
 */
#pragma once
// Fixture classes of the JSON tests, registered in a registry of their own next to the engine's and
// the framework's types.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/json/SerialiseEnumerationAsStringAttribute.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/json/SerialiseNameAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"

namespace JsonTest {

using Engine::Reflected;
using Engine::TypeBuilder;
using Engine::Value;

enum class Colour { Red = 1, Green = 2, DarkBlue = 4 };
// Registered with FlagsEnum, unlike Colour: Read and Write together are 3, which has no enumerator
// of its own.
enum class Access { None = 0, Read = 1, Write = 2 };

// One member per rule of the helper's contract resolver.
class Rules : public Reflected {
    ENGINE_REFLECTED(Rules, Reflected)
public:
    // The int members of this class have different defaults, so a number in the output leads back
    // to one of them.
    int visible = 1;
    int ignored = 2;
    int renamed = 3;
    int fixedValue = 4;
    int fixedIncluded = 5;
    Colour colour = Colour::Green;
    Colour named = Colour::DarkBlue;
    Colour tone = Colour::DarkBlue;
    // Shared by the whole program, so a test that changes it must put 7 back for the tests after
    // it.
    static inline int sharedCount = 7;

    int Level() const { return level_; }
    // Public in C++; only the SetterVisibility call in Reflect marks it private for code that goes
    // through reflection.
    void SetLevel(int value) { level_ = value; }
    int Score() const { return score_; }
    void SetScore(int value) { score_ = value; }
    int hidden() const { return hidden_; }
    int plain() const { return plain_; }

private:
    int hidden_ = 8;
    int plain_ = 9;
    int level_ = 10;
    int score_ = 11;

    static void Reflect(TypeBuilder<Rules>& b) {
        b.Field("visible", &Rules::visible);
        b.Field("ignored", &Rules::ignored).With<Kestrune::SerialiseIgnoreAttribute>();
        // Carries both an ignore and a name attribute, the one member here on which two attributes
        // compete.
        b.Field("renamed", &Rules::renamed).With<Kestrune::SerialiseIgnoreAttribute>().With<Kestrune::SerialiseNameAttribute>("x");
        b.Field("fixedValue", &Rules::fixedValue).ReadOnly();
        b.Field("fixedIncluded", &Rules::fixedIncluded).ReadOnly().With<Kestrune::SerialiseIncludeAttribute>();
        b.Field("colour", &Rules::colour);
        b.Field("named", &Rules::named).With<Kestrune::SerialiseEnumerationAsStringAttribute>();
        // named and tone both hold DarkBlue, so a difference between their written values comes
        // from the two arguments given here.
        b.Field("tone", &Rules::tone).With<Kestrune::SerialiseEnumerationAsStringAttribute>("shade", true);
        // hidden and plain are both private fields and differ in the include attribute alone, as
        // Level and Score do among the properties.
        b.Field("hidden", &Rules::hidden_).Private().With<Kestrune::SerialiseIncludeAttribute>();
        b.Field("plain", &Rules::plain_).Private();
        b.StaticField("sharedCount", &Rules::sharedCount).With<Kestrune::SerialiseIncludeAttribute>();
        b.Property("Level", &Rules::Level, &Rules::SetLevel)
            .SetterVisibility(Engine::Visibility::Private)
            .With<Kestrune::SerialiseIncludeAttribute>();
        b.Property("Score", &Rules::Score, &Rules::SetScore).SetterVisibility(Engine::Visibility::Private);
    }
};

// Opt-in: a plain base under an opt-in class, and an opt-in base under a plain-looking class.
class PlainBase : public Reflected {
    ENGINE_REFLECTED(PlainBase, Reflected)
public:
    int baseValue = 1;
    static void Reflect(TypeBuilder<PlainBase>& b) { b.Field("baseValue", &PlainBase::baseValue); }
};

// The attribute sits on the derived class only, so the inherited baseValue shows whether opt-in is
// judged by the class being written or by the class that declares the member.
class OptInDerived : public PlainBase {
    ENGINE_REFLECTED(OptInDerived, PlainBase)
public:
    int skipped = 2;
    int kept = 3;
    static void Reflect(TypeBuilder<OptInDerived>& b) {
        b.With<Kestrune::SerialiseOptInAttribute>();
        b.Field("skipped", &OptInDerived::skipped);
        b.Field("kept", &OptInDerived::kept).With<Kestrune::SerialiseIncludeAttribute>();
    }
};

class OptInBase : public Reflected {
    ENGINE_REFLECTED(OptInBase, Reflected)
public:
    int notMarked = 1;
    int marked = 2;
    static void Reflect(TypeBuilder<OptInBase>& b) {
        b.With<Kestrune::SerialiseOptInAttribute>();
        b.Field("notMarked", &OptInBase::notMarked);
        b.Field("marked", &OptInBase::marked).With<Kestrune::SerialiseIncludeAttribute>();
    }
};

// The reverse case: own has no include attribute and its class no opt-in attribute, so its fate
// depends on whether the base's attribute is inherited.
class DerivedOfOptIn : public OptInBase {
    ENGINE_REFLECTED(DerivedOfOptIn, OptInBase)
public:
    int own = 3;
    static void Reflect(TypeBuilder<DerivedOfOptIn>& b) { b.Field("own", &DerivedOfOptIn::own); }
};

class IOptInMarker {
public:
    virtual ~IOptInMarker() = default;
};

class ViaInterface : public Reflected, public IOptInMarker {
    ENGINE_REFLECTED(ViaInterface, Reflected)
public:
    int a = 1;
    int b = 2;
    static void Reflect(TypeBuilder<ViaInterface>& builder) {
        // The class carries no opt-in attribute itself. This entry ties it, in reflection, to the
        // interface that is given one in TestRegistry.
        builder.Implements<IOptInMarker>();
        builder.Field("a", &ViaInterface::a);
        builder.Field("b", &ViaInterface::b).With<Kestrune::SerialiseIncludeAttribute>();
    }
};

class BadEnum : public Reflected {
    ENGINE_REFLECTED(BadEnum, Reflected)
public:
    int count = 1;
    static void Reflect(TypeBuilder<BadEnum>& b) { b.Field("count", &BadEnum::count).With<Kestrune::SerialiseEnumerationAsStringAttribute>(); }
};

// A resolver that gives every member a converter of its own, so the enumeration attribute collides.
class ConvertingResolver : public Kestrune::JsonLibraryHelper::CustomContractResolver {
    ENGINE_REFLECTED(ConvertingResolver, Kestrune::JsonLibraryHelper::CustomContractResolver)
protected:
    // The member is not examined, so an int gets this enumeration converter as well.
    std::shared_ptr<Kestrune::Json::JsonConverter> ResolveMemberConverter(const Engine::Member&) override {
        return std::make_shared<Kestrune::JsonLibraryHelper::StringEnumerationConverter>();
    }
};

// Polymorphic values.
class Animal : public Reflected {
    ENGINE_REFLECTED(Animal, Reflected)
public:
    // Pure, so no plain Animal can be created: whoever reads one back has to learn the concrete
    // class from somewhere other than the declared type.
    virtual int Legs() const = 0;
    std::string name = "animal";
    static void Reflect(TypeBuilder<Animal>& b) { b.Field("name", &Animal::name); }
};

class Dog : public Animal {
    ENGINE_REFLECTED(Dog, Animal)
public:
    int Legs() const override { return 4; }
    int bones = 2;
    static void Reflect(TypeBuilder<Dog>& b) { b.Field("bones", &Dog::bones); }
};

class Cat : public Animal {
    ENGINE_REFLECTED(Cat, Animal)
public:
    int Legs() const override { return 4; }
    bool indoor = true;
    static void Reflect(TypeBuilder<Cat>& b) { b.Field("indoor", &Cat::indoor); }
};

class Home : public Reflected {
    ENGINE_REFLECTED(Home, Reflected)
public:
    // Three ways to hold an object whose class the declaration does not settle: an abstract base,
    // elements of that base, and a Value with no declared class. They start as null, empty and
    // unset.
    std::shared_ptr<Animal> pet;
    std::vector<std::shared_ptr<Animal>> pets;
    Value anything;
    static void Reflect(TypeBuilder<Home>& b) {
        b.Field("pet", &Home::pet);
        b.Field("pets", &Home::pets);
        b.Field("anything", &Home::anything);
    }
};

// Plain values of every kind.
class Numbers : public Reflected {
    ENGINE_REFLECTED(Numbers, Reflected)
public:
    int i = 0;
    double d = 0.0;
    float f = 0.0f;
    std::int64_t l = 0;
    std::uint8_t b = 0;
    bool flag = false;
    std::string text = "text";
    // Starts filled, which makes replacing and appending differ: reading [3] gives 3 alone in the
    // first case and 1, 2, 3 in the second.
    std::vector<int> list{1, 2};
    std::optional<int> maybe;
    Access access = Access::None;
    static void Reflect(TypeBuilder<Numbers>& builder) {
        builder.Field("i", &Numbers::i);
        builder.Field("d", &Numbers::d);
        builder.Field("f", &Numbers::f);
        builder.Field("l", &Numbers::l);
        builder.Field("b", &Numbers::b);
        builder.Field("flag", &Numbers::flag);
        builder.Field("text", &Numbers::text);
        builder.Field("list", &Numbers::list);
        builder.Field("maybe", &Numbers::maybe);
        builder.Field("access", &Numbers::access).With<Kestrune::SerialiseEnumerationAsStringAttribute>();
    }
};

class Blob : public Reflected {
    ENGINE_REFLECTED(Blob, Reflected)
public:
    std::vector<std::uint8_t> bytes;
    static void Reflect(TypeBuilder<Blob>& b) { b.Field("bytes", &Blob::bytes); }
};

class Node : public Reflected {
    ENGINE_REFLECTED(Node, Reflected)
public:
    // Allows a chain or a loop. A node that is its own next keeps its use count above zero, so a
    // test has to reset next to free it.
    std::shared_ptr<Node> next;
    static void Reflect(TypeBuilder<Node>& b) { b.Field("next", &Node::next); }
};

class Settings : public Engine::DataObject {
    ENGINE_REFLECTED(Settings, Engine::DataObject)
public:
    int volume = 3;
    std::string hideFlags = "kept out by the data-object resolver";
    static void Reflect(TypeBuilder<Settings>& b) {
        b.Field("volume", &Settings::volume);
        // Registered just like volume, with no ignore attribute, so only the resolver can keep it
        // out of the text.
        b.Field("hideFlags", &Settings::hideFlags);
    }
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole test run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    // The static's initialiser does the registration, and the comma drops the call's result in
    // favour of true. C++ runs it once even when several threads arrive together; if it throws,
    // the next call runs it again on the same registry.
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        r.Enum<Colour>("Test.Colour", {{"Red", Colour::Red}, {"Green", Colour::Green}, {"DarkBlue", Colour::DarkBlue}});
        r.Enum<Access>("Test.Access", {{"None", Access::None}, {"Read", Access::Read}, {"Write", Access::Write}}).FlagsEnum();
        r.Class<Rules>("Test.Rules");
        r.Class<PlainBase>("Test.PlainBase");
        r.Class<OptInDerived>("Test.OptInDerived");
        r.Class<OptInBase>("Test.OptInBase");
        r.Class<DerivedOfOptIn>("Test.DerivedOfOptIn");
        r.Interface<IOptInMarker>("Test.IOptInMarker").With<Kestrune::SerialiseOptInAttribute>();
        r.Class<ViaInterface>("Test.ViaInterface");
        r.Class<BadEnum>("Test.BadEnum");
        r.Class<ConvertingResolver>("Test.ConvertingResolver");
        r.Class<Animal>("Test.Animal");
        r.Class<Dog>("Test.Dog");
        r.Class<Cat>("Test.Cat");
        r.Class<Home>("Test.Home");
        r.Class<Numbers>("Test.Numbers");
        r.Class<Blob>("Test.Blob");
        r.Class<Node>("Test.Node");
        r.Class<Settings>("Test.Settings");
        // No fixture has a member of these two container types, but the writer tests put both into
        // a Value, so they are registered by hand.
        r.Ensure<std::vector<std::string>>();
        r.Ensure<std::map<std::string, int>>();
    }), true);
    (void)ready;
    return registry;
}

} // namespace JsonTest
