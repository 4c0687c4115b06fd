// Registered names derived from C++ names and the checks of typed ones, interfaces declared beside
// the C++ bases, enumerations listed by their names.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"

namespace RegistryNaming {

class IShape {
public:
    virtual ~IShape() = default;
};

// The C++ base and the macro both name IShape. The registry reads the macro's list, which is why
// the interface test finds exactly IShape among the declared interfaces of IRound.
class IRound : public IShape {
    ENGINE_INTERFACES(IShape);

public:
    virtual float Radius() const = 0;
};

// IShape is listed although it already arrives through IRound, because the declared list holds
// what the macro names. Its order, IRound before IShape, is the order the interface test reads
// back, so swapping the two breaks that test.
class Wheel : public Engine::Reflected, public IRound {
    ENGINE_REFLECTED(Wheel, Engine::Reflected)
    ENGINE_INTERFACES(IRound, IShape);

public:
    float Radius() const override { return 1.0f; }

    class Spoke : public Engine::Reflected {
        ENGINE_REFLECTED(Spoke, Engine::Reflected)
    };
    enum class Side { Left, Right };
};

// Names no interfaces of its own. Its declared list must stay empty while it still counts as an
// IRound through Wheel.
class SmallWheel : public Wheel {
    ENGINE_REFLECTED(SmallWheel, Wheel)
};

class Garage {
public:
    class Door : public Engine::Reflected {
        ENGINE_REFLECTED(Door, Engine::Reflected)
    };
};

namespace Parts {
class Axle : public Engine::Reflected {
    ENGINE_REFLECTED(Axle, Engine::Reflected)
};
} // namespace Parts

// The members are single bits, and All is their union: 1 + 2 + 4 = 7. The enumeration test
// registers them as flags.
enum class Access { None = 0, Read = 1, Write = 2, Execute = 4, All = 7 };

} // namespace RegistryNaming

namespace {

using namespace Engine;

// A class of an unnamed namespace: its C++ name gives no registered name.
struct Orphan : Reflected {
    ENGINE_REFLECTED(Orphan, Reflected)
};

TEST(RegistryNames, AreDerivedFromTheCppNameWithNestingAfterRegisteredClasses) {
    using namespace RegistryNaming;
    Registry registry;
    // Declared after the registry, so it is destroyed first and does not outlive the object it
    // refers to.
    const Registry::Scope scope(registry);
    // Nested types come before their owner: Seal() settles their names once the owner is known.
    registry.Class<Wheel::Spoke>();
    registry.Enum<Wheel::Side>(ENGINE_ENUM_NAMES(Left, Right));
    registry.Interface<IShape>();
    registry.Interface<IRound>();
    registry.Class<Wheel>();
    registry.Class<Garage::Door>();
    registry.Class<Parts::Axle>();
    registry.Seal();
    // The rows hold references to the registry's own records, so the table is built after Seal(),
    // when the names are settled, and must not outlive the registry.
    const struct {
        const Type& type;
        const char* fullName;
        const char* nameSpace;
        const char* name;
    } rows[] = {
        {registry.Get<Wheel::Spoke>(), "RegistryNaming.Wheel+Spoke", "RegistryNaming", "Spoke"},
        {registry.Get<Wheel::Side>(), "RegistryNaming.Wheel+Side", "RegistryNaming", "Side"},
        {registry.Get<Wheel>(), "RegistryNaming.Wheel", "RegistryNaming", "Wheel"},
        // Garage is not registered, so nothing marks it as a class.
        {registry.Get<Garage::Door>(), "RegistryNaming.Garage.Door", "RegistryNaming.Garage", "Door"},
        {registry.Get<Parts::Axle>(), "RegistryNaming.Parts.Axle", "RegistryNaming.Parts", "Axle"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(row.type.FullName(), row.fullName);
        EXPECT_EQ(row.type.Namespace(), row.nameSpace);
        EXPECT_EQ(row.type.Name(), row.name);
        // Compares addresses: the lookup by name has to return the same record as the lookup by
        // C++ type, not an equal copy.
        EXPECT_EQ(registry.FindByName(row.fullName), &row.type);
    }
    // A nested type is found under its plus form alone. The dotted spelling must not work as a
    // second name once Wheel is registered as a class.
    EXPECT_EQ(registry.FindByName("RegistryNaming.Wheel.Spoke"), nullptr);
}

TEST(RegistryNames, TypedNamesAreCheckedAgainstTheDerivedOnes) {
    using namespace RegistryNaming;
    // Each row makes one registration in a fresh registry, so the problems of one row cannot leak
    // into the next. The problem text leaves out the prefix that all sealing errors here share.
    const struct {
        const char* what;
        std::function<void(Registry&)> add;
        const char* problem; // empty: Seal() accepts it
    } rows[] = {
        {"repeated", [](Registry& r) { r.Class<Parts::Axle>("RegistryNaming.Parts.Axle"); },
         "RegistryNaming.Parts.Axle: the typed name repeats the name derived from RegistryNaming::Parts::Axle; register it without a "
         "name"},
        {"misspelt", [](Registry& r) { r.Class<Parts::Axle>("RegistryNaming.Parts.Axel"); },
         "RegistryNaming.Parts.Axel: the typed name differs from RegistryNaming.Parts.Axle, the name derived from "
         "RegistryNaming::Parts::Axle; register it without a name, or with OwnName where the difference is deliberate"},
        {"own name that repeats", [](Registry& r) { r.Class<Parts::Axle>(OwnName("RegistryNaming.Parts.Axle")); },
         "RegistryNaming.Parts.Axle: OwnName repeats the name derived from RegistryNaming::Parts::Axle; register it without a name"},
        {"own name", [](Registry& r) { r.Class<Parts::Axle>(OwnName("RegistryNaming.Axle")); }, ""},
        {"fixture name in another namespace", [](Registry& r) { r.Class<Parts::Axle>("Test.Axle"); }, ""},
        {"name of a class in an unnamed namespace", [](Registry& r) { r.Class<Orphan>("RegistryNaming.Orphan"); }, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Registry registry;
        const Registry::Scope scope(registry);
        row.add(registry);
        // An empty problem yields "<no exception>", the same text that message starts with, so an
        // accepted row compares equal. For the misspelt row the prefix is put before the problem,
        // and a Seal() that wrongly succeeds shows up as a readable text difference.
        const std::string expected = *row.problem ? std::string("The type registry cannot be sealed: ") + row.problem : "<no exception>";
        std::string message = "<no exception>";
        try {
            // The typed name is checked here and not in row.add(), which runs outside the try
            // block. A registration that threw early would escape the loop and fail the whole
            // test.
            registry.Seal();
        } catch (const InvalidOperationException& e) {
            message = e.what();
        }
        EXPECT_EQ(message, expected);
    }
}

TEST(RegistryNames, ATypeWhoseCppNameGivesNoneNeedsATypedName) {
    Registry registry;
    // Seal() is not called: the missing name has to be reported by Class() itself, while the
    // registering call is still on the stack. FAIL() returns from the test if nothing is thrown.
    try {
        registry.Class<Orphan>();
        FAIL() << "a class of an unnamed namespace was given a derived name";
    } catch (const InvalidOperationException& e) {
        // what() is wrapped in a std::string so that the texts are compared and not two pointers.
        // The expected text includes the compiler's spelling of an unnamed namespace.
        EXPECT_EQ(std::string(e.what()),
                  "The C++ type (anonymous namespace)::Orphan gives no registered name (a template instantiation, or a class in an "
                  "unnamed namespace or a function); register it under a typed name.");
    }
}

TEST(RegistryInterfaces, ComeFromTheClassInDeclarationOrderAndAreNotInherited) {
    using namespace RegistryNaming;
    Registry registry;
    const Registry::Scope scope(registry);
    registry.Interface<IShape>();
    registry.Interface<IRound>();
    // Naming an interface that ENGINE_INTERFACES already gives does not repeat it.
    registry.Class<Wheel>().Implements<IShape>();
    registry.Class<SmallWheel>();
    registry.Seal();
    const Type& shape = registry.Get<IShape>();
    const Type& round = registry.Get<IRound>();
    EXPECT_EQ(round.DeclaredInterfaces(), (std::vector<const Type*>{&shape}));
    // Two entries, not three: the extra Implements<IShape>() above is merged with the macro's
    // entry, and the macro's order stays.
    EXPECT_EQ(registry.Get<Wheel>().DeclaredInterfaces(), (std::vector<const Type*>{&round, &shape}));
    // Declared interfaces and assignability are separate questions. SmallWheel declares none, yet
    // the next check accepts it as an IRound because its base Wheel is one.
    EXPECT_TRUE(registry.Get<SmallWheel>().DeclaredInterfaces().empty());
    EXPECT_TRUE(round.IsAssignableFrom(registry.Get<SmallWheel>()));
}

TEST(RegistryEnums, TakeTheirValuesFromTheNamedMembers) {
    using RegistryNaming::Access;
    Registry registry;
    const Registry::Scope scope(registry);
    // The macro is given names without numbers, so the values expected below have to come from the
    // enumerators themselves. FlagsEnum() is what makes IsFlagsEnum() true at the end.
    registry.Enum<Access>(ENGINE_ENUM_NAMES(None, Read, Write, Execute, All)).FlagsEnum();
    registry.Seal();
    const Type& access = registry.Get<Access>();
    EXPECT_EQ(access.FullName(), "RegistryNaming.Access");
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"None", 0}, {"Read", 1}, {"Write", 2}, {"Execute", 4}, {"All", 7}};
    EXPECT_EQ(access.EnumMembers(), expected);
    EXPECT_TRUE(access.IsFlagsEnum());
}

} // namespace
