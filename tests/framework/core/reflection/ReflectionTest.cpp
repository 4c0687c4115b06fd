/*
 * Builds one registry of small test types and runs the reflection helpers against it. Classes
 * describe their members in a static Reflect function, while names, interfaces and class
 * attributes are given in TestRegistry(). The Reflection fixture holds a scope on that registry
 * during each test, and tests look types up by full name. Registration order is part of the
 * expected results, since handler lists and ids follow it. The tests go from type matching and
 * member filters to debug strings, construction and method calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"
#include "framework/core/reflection/AttributeBindingTypeQuery.h"
#include "framework/core/reflection/AttributeHelper.h"
#include "framework/core/reflection/SerialisableTypeQuery.h"
#include "framework/core/reflection/TypeExtensions.h"
#include "framework/core/reflection/TypeHelper.h"

namespace {

using namespace Engine;
using Kestrune::TypeExtensions;
using Kestrune::TypeHelper;

class TagAttribute : public Attribute {
    ENGINE_REFLECTED(TagAttribute, Attribute)
};

// Has no reflection macro, unlike the classes below. The registry learns which types implement it
// from the Implements<IShape>() calls in TestRegistry().
class IShape {
public:
    virtual ~IShape() = default;
};

// Abstract because of Area(), so it implements IShape without being a concrete implementation, and
// it cannot be constructed through reflection.
class Shape : public Reflected, public IShape {
    ENGINE_REFLECTED(Shape, Reflected)
public:
    virtual double Area() const = 0;
};

class Square : public Shape {
    ENGINE_REFLECTED(Square, Shape)
public:
    double Area() const override { return 1.0; }
};

class Circle : public Shape {
    ENGINE_REFLECTED(Circle, Shape)
public:
    double Area() const override { return 3.0; }
};

// The value type among the shapes: registered as a struct and not derived from Reflected, yet
// still listed as an implementation of IShape.
struct PointShape : IShape {
    float x = 0.0f;
};

template <typename T>
class Box : public Reflected {
    ENGINE_REFLECTED(Box<T>, Reflected)
public:
    T item{};
};

// An ordinary class whose base is a closed generic type. It matches the open definition Test.Box`1
// but not Test.Box`1[System.Int32].
class IntBox : public Box<int> {
    ENGINE_REFLECTED(IntBox, Box<int>)
};

class Tagged : public Reflected {
    ENGINE_REFLECTED(Tagged, Reflected)
};

// Is given no attribute of its own at registration, so finding it by TagAttribute shows that the
// attribute counts through the base class.
class TaggedChild : public Tagged {
    ENGINE_REFLECTED(TaggedChild, Tagged)
};

// Opting in on the class makes the include attribute decide. The public field b lacks it and is
// left out, the private field c has it and is listed, which gives a, c.
class OptInFields : public Reflected {
    ENGINE_REFLECTED(OptInFields, Reflected)
public:
    int a = 1;
    int b = 2;

private:
    int c = 3;
    static void Reflect(TypeBuilder<OptInFields>& builder) {
        builder.With<Kestrune::SerialiseOptInAttribute>();
        builder.Field("a", &OptInFields::a).With<Kestrune::SerialiseIncludeAttribute>();
        builder.Field("b", &OptInFields::b);
        builder.Field("c", &OptInFields::c).Private().With<Kestrune::SerialiseIncludeAttribute>();
    }
};

// Without opt-in, public fields are listed unless ignored and private ones need the include
// attribute. That leaves plain and secret; both is dropped because it is also ignored, quiet
// because it is private and unmarked.
class PlainFields : public Reflected {
    ENGINE_REFLECTED(PlainFields, Reflected)
public:
    int both = 1;
    int plain = 2;
    int ignored = 3;
    static inline int shared = 4;

private:
    int secret = 5;
    int quiet = 6;
    static void Reflect(TypeBuilder<PlainFields>& builder) {
        // The order of these calls is the order in which the queries return the fields, so moving
        // a line changes the expected lists.
        builder.Field("both", &PlainFields::both).With<Kestrune::SerialiseIncludeAttribute>().With<Kestrune::SerialiseIgnoreAttribute>();
        builder.Field("plain", &PlainFields::plain).With<TagAttribute>();
        builder.Field("ignored", &PlainFields::ignored).With<Kestrune::SerialiseIgnoreAttribute>();
        builder.StaticField("shared", &PlainFields::shared);
        builder.Field("secret", &PlainFields::secret).Private().With<Kestrune::SerialiseIncludeAttribute>();
        builder.Field("quiet", &PlainFields::quiet).Private();
    }
};

class Listing : public Reflected {
    ENGINE_REFLECTED(Listing, Reflected)
public:
    int count = 3;
    std::string label = "gate";
    std::vector<int> values{1, 2};
    std::map<std::string, int> marks{{"a", 1}, {"b", 2}};
    // Stays null to show that a null member is printed as an empty value, "nothing=".
    std::shared_ptr<Square> nothing;
    std::shared_ptr<Square> shape = std::make_shared<Square>();

private:
    int secret = 7;
    static void Reflect(TypeBuilder<Listing>& builder) {
        // Shares its name with the field below. The listing keeps the property's place but prints
        // the field's value, 'gate'.
        builder.Property<std::string>("label", [](const Listing&) { return std::string("from the property"); });
        builder.Property<int>("Broken", [](const Listing&) -> int { throw InvalidOperationException("unreadable"); });
        builder.Field("count", &Listing::count);
        builder.Field("label", &Listing::label);
        builder.Field("values", &Listing::values);
        builder.Field("marks", &Listing::marks);
        builder.Field("nothing", &Listing::nothing);
        builder.Field("shape", &Listing::shape);
        builder.Field("secret", &Listing::secret).Private().With<Kestrune::SerialiseIncludeAttribute>();
    }
};

class Made : public Reflected {
    ENGINE_REFLECTED(Made, Reflected)
public:
    Made() = default;
    explicit Made(int start) : value(start) {
        // Gives the constructor tests a failure from inside the target: a start of -1 must come
        // back wrapped, not as this exception itself.
        if (start < 0) throw InvalidOperationException("negative start");
    }
    explicit Made(std::string name) : text(std::move(name)) {}
    void Add(int amount) { value += amount; }
    void Explode() { throw InvalidOperationException("boom"); }

    int value = 0;
    std::string text;

    static void Reflect(TypeBuilder<Made>& builder) {
        // The default constructor is not declared here, yet InvokeConstructor finds it when called
        // without arguments.
        builder.Constructor<int>();
        // Public in C++ but private to reflection, so a search with the default flags does not
        // find it.
        builder.Constructor<std::string>(Visibility::Private);
        builder.Method("Add", &Made::Add);
        builder.Method("Explode", &Made::Explode);
    }
};

Registry& TestRegistry() {
    static Registry registry;
    // The comma expression fills the registry while a function-local static is initialised, so
    // registration runs once, on the first call, and later calls return the same registry.
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TagAttribute>("Test.TagAttribute");
        r.Interface<IShape>("Test.IShape");
        // Keep the order of the shapes: Square, Circle and PointShape get the ids 0, 1 and 2 from
        // it.
        r.Class<Shape>("Test.Shape").Implements<IShape>();
        r.Class<Square>("Test.Square");
        r.Class<Circle>("Test.Circle");
        r.Struct<PointShape>("Test.PointShape").Implements<IShape>();
        r.GenericDefinition("Test.Box`1");
        r.Class<Box<int>>("Test.Box`1[System.Int32]").GenericOf<int>("Test.Box`1");
        r.Class<IntBox>("Test.IntBox");
        // The open generic types have no C++ class behind them and name their base as text.
        // Test.Loner`1 has no such base and serves as the counterexample.
        r.GenericDefinition("Test.OpenChild`1", TypeKind::Class, {.baseFullName = "Test.Box`1"});
        r.GenericDefinition("Test.AbstractOpenChild`1", TypeKind::Class, {.baseFullName = "Test.Box`1", .isAbstract = true});
        r.GenericDefinition("Test.Loner`1");
        r.Class<Tagged>("Test.Tagged").With<TagAttribute>();
        r.Class<TaggedChild>("Test.TaggedChild");
        r.Class<OptInFields>("Test.OptInFields");
        r.Class<PlainFields>("Test.PlainFields");
        r.Class<Listing>("Test.Listing");
        r.Class<Made>("Test.Made");
    }), true);
    (void)ready;
    return registry;
}

class Reflection : public ::testing::Test {
protected:
    // Lives as long as the fixture object and so covers the whole test body. Calls such as
    // InvokeConstructor("Test.Made") pass no registry of their own.
    Registry::Scope scope{TestRegistry()};

    static const Type& Named(const std::string& name) {
        const Type* type = TestRegistry().FindByName(name);
        // A misspelt name ends the test with an exception that carries the name, instead of a null
        // dereference.
        if (!type) throw KeyNotFoundException(name);
        return *type;
    }
    static std::vector<std::string> Names(const std::vector<const Member*>& members) {
        std::vector<std::string> names;
        for (const Member* member : members) names.push_back(member->Name());
        return names;
    }
    // Gives short names without the namespace, "Square" and not "Test.Square", so expected lists
    // use the short form.
    static std::vector<std::string> Names(const std::vector<const Type*>& types) {
        std::vector<std::string> names;
        for (const Type* type : types) names.push_back(type->Name());
        return names;
    }
};

// ---- Concrete implementations ----

TEST_F(Reflection, ConcreteImplementationFollowsTheGenericDefinitionRules) {
    struct Case {
        const char* objectType;
        const char* baseType;
        bool includeGenerics;
        bool expected;
    };
    // Pairs that appear with both flag values show what includeGenerics changes. Test.OpenChild`1
    // against Test.Box`1 goes from false to true, while the definition against itself stays false.
    const Case cases[] = {
        {"Test.Shape", "Test.IShape", false, false},                    // abstract class
        {"Test.PointShape", "Test.IShape", false, true},                // struct implementing the interface
        {"Test.Square", "Test.Square", false, true},                    // a class against itself
        {"Test.Square", "Test.IShape", false, true},                    // through its base class's interface
        {"Test.IShape", "Test.IShape", false, false},                   // an interface is no implementation
        {"Test.IntBox", "Test.Box`1", false, true},                     // C : B<int> against B<>
        {"Test.Box`1", "Test.Box`1", false, false},                     // the definition itself
        {"Test.Box`1", "Test.Box`1", true, false},                      // ... also with generics
        {"Test.IntBox", "Test.Box`1[System.Int32]", false, false},      // a closed base type never matches
        {"Test.Box`1[System.Int32]", "Test.Box`1", true, false},        // a closed type is not its own base
        {"Test.Box`1[System.Int32]", "Test.Box`1[System.Int32]", false, false},  // generic: no implementation
        {"Test.Box`1[System.Int32]", "Test.Box`1[System.Int32]", true, false},   // itself is never compared
        {"Test.OpenChild`1", "Test.Box`1", false, false},               // open generic without generics
        {"Test.OpenChild`1", "Test.Box`1", true, true},                 // ... with them, its base chain qualifies
        {"Test.AbstractOpenChild`1", "Test.Box`1", true, false},        // abstract
        {"Test.Loner`1", "Test.Box`1", true, false},                    // base chain does not qualify
        {"Test.Square", "System.Object", false, true},
        {"System.Int32", "System.Object", false, true},                 // value types qualify
    };
    // One expectation serves every row, so the message names the two types and the flag to show
    // which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(TypeExtensions::IsConcreteImplementation(Named(c.objectType), Named(c.baseType), c.includeGenerics), c.expected)
            << c.objectType << " against " << c.baseType << (c.includeGenerics ? " with generics" : "");
}

TEST_F(Reflection, HandlersAreCachedAndNumberTypesInRegistrationOrder) {
    const auto handler = TypeHelper::AcquireConcreteClassHandler<IShape>();
    // The template form and the form that takes a Type share one cache entry, so both return the
    // same handler object.
    EXPECT_EQ(TypeHelper::AcquireConcreteClassHandler(Named("Test.IShape")), handler);
    EXPECT_EQ(handler->type, &Named("Test.IShape"));
    EXPECT_EQ(Names(handler->allTypes()), (std::vector<std::string>{"Square", "Circle", "PointShape"}));
    // An id is the position in allTypes(). Shape was registered before Square but is abstract, so
    // it takes up no number.
    EXPECT_EQ(handler->GetId(Named("Test.Square")), 0u);
    EXPECT_EQ(handler->GetId(Named("Test.PointShape")), 2u);
    EXPECT_EQ(&handler->GetType(1), &Named("Test.Circle"));
    EXPECT_EQ(Names(handler->allTypesSortedByName()), (std::vector<std::string>{"Circle", "PointShape", "Square"}));
    std::vector<std::string> filtered;
    for (const Type* type : handler->FilterTypes([](const Type* t) { return t->Name() != "Circle"; })) filtered.push_back(type->Name());
    EXPECT_EQ(filtered, (std::vector<std::string>{"Square", "PointShape"}));

    try {
        (void)handler->GetType(99);
        // Reached only if the call above returned, so a missing exception fails the test instead
        // of passing unnoticed.
        FAIL();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key '99' was not present in the dictionary.");
    }
    try {
        (void)handler->GetId(Named("Test.Shape"));
        FAIL();
    } catch (const KeyNotFoundException& e) {
        // Shape has no id because it is not a concrete implementation. The message gives its full
        // name as the key.
        EXPECT_STREQ(e.what(), "The given key 'Test.Shape' was not present in the dictionary.");
    }

    // Generic definitions are left out of the cached handler; constructed types are never listed.
    EXPECT_EQ(Names(TypeHelper::AcquireConcreteClassHandler(Named("Test.Box`1"))->allTypes()), std::vector<std::string>{"IntBox"});
    // Asking for generics adds OpenChild`1. AbstractOpenChild`1 stays out because it is abstract,
    // Loner`1 because its base chain does not lead to Test.Box`1.
    EXPECT_EQ(Names(Kestrune::TypeImplementationHandler::CreateForConcreteImplementations(Named("Test.Box`1"), true)->allTypes()),
              (std::vector<std::string>{"IntBox", "OpenChild`1"}));

    const auto tagged = TypeHelper::AcquireCustomAttributeClassHandler<TagAttribute>();
    EXPECT_EQ(TypeHelper::AcquireCustomAttributeClassHandler<TagAttribute>(), tagged);
    EXPECT_EQ(Names(tagged->allTypes()), (std::vector<std::string>{"Tagged", "TaggedChild"}));
}

// The order is not that of character codes: "apple" comes before "Banana", although 'B' has a
// smaller code than 'a'. Digits are compared one by one and not as numbers, so "Item10" comes
// before "Item2".
TEST_F(Reflection, NamesSortInTheCulturesOrder) {
    const std::pair<const char*, const char*> ordered[] = {
        {"apple", "Banana"}, {"a", "A"}, {"_x", "a"}, {"1a", "a"}, {"Item10", "Item2"}, {"List`1", "ListA"}, {"ab", "abc"},
    };
    for (const auto& [first, second] : ordered) {
        EXPECT_LT(Kestrune::TypeImplementationHandler::CompareNames(first, second), 0) << first << " before " << second;
        // The swapped call checks that the comparison is antisymmetric, which sorting relies on.
        EXPECT_GT(Kestrune::TypeImplementationHandler::CompareNames(second, first), 0) << first << " before " << second;
    }
}

// The result runs upwards from the given type, to its bases and interfaces, and includes the type
// itself. Without the filter, the root object type comes first.
TEST_F(Reflection, TypesAssignableFromAreTheTypesItCanBeAssignedTo) {
    const auto inTest = [](const Type* t) { return t->Namespace() == "Test"; };
    EXPECT_EQ(Names(TypeExtensions::GetTypesAssignableFrom(Named("Test.Square"), inTest)),
              (std::vector<std::string>{"IShape", "Shape", "Square"}));
    EXPECT_EQ(TypeExtensions::GetTypesAssignableFrom(Named("Test.Square")).front(), &TestRegistry().ObjectType());
}

// ---- Members ----

TEST_F(Reflection, SerialisableFieldsFollowOptInIncludeAndIgnore) {
    EXPECT_EQ(Names(TypeExtensions::GetSerialisableFields(Named("Test.OptInFields"))), (std::vector<std::string>{"a", "c"}));
    // A public field with both include and ignore is not listed here, although JSON writes it.
    EXPECT_EQ(Names(TypeExtensions::GetSerialisableFields(Named("Test.PlainFields"))), (std::vector<std::string>{"plain", "secret"}));
    // The Static flag adds to the instance fields and does not replace them: shared appears
    // between plain and secret, where the builder declared it.
    EXPECT_EQ(Names(TypeExtensions::GetSerialisableFields(Named("Test.PlainFields"), BindingFlags::Static)),
              (std::vector<std::string>{"plain", "shared", "secret"}));
    // Listing properties does not read them, so Broken appears although its getter throws.
    EXPECT_EQ(Names(TypeExtensions::GetSerialisableProperties(Named("Test.Listing"))), (std::vector<std::string>{"label", "Broken"}));
}

TEST_F(Reflection, AttributeQueriesFilterMembersAndAreCachedPerQueryObject) {
    const Type& plain = Named("Test.PlainFields");
    // These flags leave out the static field shared and the private fields secret and quiet, so
    // the next two queries split just the three public instance fields.
    const BindingFlags publicInstance = BindingFlags::Public | BindingFlags::Instance;
    EXPECT_EQ(Names(TypeExtensions::GetFieldsWithAttribute<TagAttribute>(plain, publicInstance)), std::vector<std::string>{"plain"});
    EXPECT_EQ(Names(TypeExtensions::GetFieldsWithoutAttribute<TagAttribute>(plain, publicInstance)),
              (std::vector<std::string>{"both", "ignored"}));
    // With NonPublic in place of Public, the field both drops out although it has the include
    // attribute, and quiet drops out because it lacks it.
    EXPECT_EQ(Names(TypeExtensions::GetFieldsWithAttribute<Kestrune::SerialiseIncludeAttribute>(plain, BindingFlags::NonPublic |
                                                                                                           BindingFlags::Instance)),
              std::vector<std::string>{"secret"});

    const std::shared_ptr<Kestrune::IReflectionTypeQuery> query = Kestrune::AttributeBindingTypeQuery::Create<TagAttribute>(plain, publicInstance);
    const auto result = Kestrune::AttributeHelper::GetReflectionTypeResult(query);
    // The same query object gives back the same result object. The query built further down from
    // equal arguments gets a different one, so callers must keep the query to profit from the
    // cache.
    EXPECT_EQ(Kestrune::AttributeHelper::GetReflectionTypeResult(query), result);
    EXPECT_EQ(Names(result->fields()), std::vector<std::string>{"plain"});
    EXPECT_TRUE(result->properties().empty());
    const std::shared_ptr<Kestrune::IReflectionTypeQuery> again = Kestrune::AttributeBindingTypeQuery::Create<TagAttribute>(plain, publicInstance);
    EXPECT_NE(Kestrune::AttributeHelper::GetReflectionTypeResult(again), result);

    const auto serialisable =
        Kestrune::AttributeHelper::GetReflectionTypeResult(std::make_shared<Kestrune::SerialisableTypeQuery>(Named("Test.OptInFields")));
    std::vector<std::string> visited;
    serialisable->ForeachField([&](const Member* field) { visited.push_back(field->Name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "c"}));
}

// ---- Debug strings ----

TEST_F(Reflection, DebugStringIsTheClassNameUnlessMembersAreAskedFor) {
    const Square square;
    EXPECT_EQ(TypeHelper::GetDebugString(square), "[Square]");
    EXPECT_EQ(TypeHelper::GetDebugString(Value::From(std::make_shared<IntBox>())), "[IntBox]");
    // This switch is static and would carry over into later tests, so it is turned off again at
    // the end. The EXPECT_ checks in between do not leave the function, so a mismatch still
    // reaches that line.
    TypeHelper::serialisableDebugString = true;
    // The field b is missing from the text because the members follow the same opt-in rule as
    // GetSerialisableFields.
    EXPECT_EQ(TypeHelper::GetDebugString(Value::From(std::make_shared<OptInFields>())), "[OptInFields: a=1, c=3]");
    const OptInFields fields;
    EXPECT_EQ(TypeHelper::GetDebugString(fields), "[OptInFields: a=1, c=3]") << "an object the caller keeps";
    TypeHelper::serialisableDebugString = false;
}

TEST_F(Reflection, MemberListingQuotesStringsExpandsCollectionsAndMarksUnreadableMembers) {
    // Properties first; a field named like a property replaces its value in the property's place.
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Value::From(std::make_shared<Listing>())),
              "[Listing: label='gate', Broken=???, count=3, values=[1, 2], marks=[a: 1, b: 2], nothing=, shape=Test.Square, secret=7]");
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Value("text")), "'text'");
    // Strings inside a collection are printed bare, while a string on its own or as a member is
    // quoted.
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Value::From(std::vector<std::string>{"x", "y"})), "[x, y]");
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Value::From(std::map<std::string, int>{{"k", 1}})), "[k: 1]");
    // An integer is neither text nor a collection and has no members to list, so the type's name
    // is left.
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(Value(5)), "[Int32]");
}

// ---- Creation and invocation ----

TEST_F(Reflection, InvokeConstructorPicksTheConstructorThatFits) {
    // This form returns a Value that has to be unpacked, while the forms with a template argument
    // return the typed pointer directly.
    EXPECT_EQ(TypeHelper::InvokeConstructor(Named("Test.Made")).As<std::shared_ptr<Made>>()->value, 0);
    EXPECT_EQ(TypeHelper::InvokeConstructor(Named("Test.Made"), {Value(4)}).As<std::shared_ptr<Made>>()->value, 4);
    EXPECT_EQ(TypeHelper::InvokeConstructor<Made>("Test.Made", {Value(5)})->value, 5);
    EXPECT_EQ(TypeHelper::InvokeConstructor<Made>({Value(6)})->value, 6);
    EXPECT_EQ(TypeHelper::InvokeConstructor<Made>()->value, 0);
    // A non-public constructor only with flags that ask for one.
    EXPECT_EQ(TypeHelper::InvokeConstructor(Named("Test.Made"), {Value("named")}, TypeHelper::BindingFlagConstants::allConstructors)
                  .As<std::shared_ptr<Made>>()
                  ->text,
              "named");
    // The other three sets build on this one: 516 + 16 is the public set, 516 + 32 the non-public
    // set, and 516 + 16 + 32 = 564 covers both.
    EXPECT_EQ(static_cast<unsigned>(TypeHelper::BindingFlagConstants::constructor), 516u);
    EXPECT_EQ(static_cast<unsigned>(TypeHelper::BindingFlagConstants::publicConstructor), 532u);
    EXPECT_EQ(static_cast<unsigned>(TypeHelper::BindingFlagConstants::nonPublicConstructor), 548u);
    EXPECT_EQ(static_cast<unsigned>(TypeHelper::BindingFlagConstants::allConstructors), 564u);
}

// The kind of exception tells the causes apart: no fitting constructor, an unknown type name, a
// constructor that threw, or an object of the wrong type.
TEST_F(Reflection, InvokeConstructorReportsEachFailureWithItsKind) {
    try {
        (void)TypeHelper::InvokeConstructor(Named("Test.Made"), {Value("named")});
        FAIL();
    } catch (const MissingMemberException& e) {
        EXPECT_STREQ(e.what(), "Constructor on type 'Test.Made' not found.");
    }
    // An abstract class is reported in the same way as a constructor that cannot be found.
    EXPECT_THROW((void)TypeHelper::InvokeConstructor(Named("Test.Shape")), MissingMemberException);
    try {
        (void)TypeHelper::InvokeConstructor("Test.Nowhere");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "type");
    }
    try {
        (void)TypeHelper::InvokeConstructor("Test.Made", {Value(-1)});
        FAIL();
    } catch (const TargetInvocationException& e) {
        EXPECT_STREQ(e.what(), "Exception has been thrown by the target of an invocation.");
        // The original exception travels inside the wrapper, and rethrowing it is how its type is
        // checked.
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), InvalidOperationException);
    }
    try {
        (void)TypeHelper::InvokeConstructor<Circle>("Test.Square");
        FAIL();
    } catch (const InvalidCastException& e) {
        // Square and Circle are siblings under Shape, so a Square cannot be handed out as a
        // Circle. The message gives the registered full names.
        EXPECT_STREQ(e.what(), "Unable to cast object of type 'Test.Square' to type 'Test.Circle'.");
    }
}

TEST_F(Reflection, InvokeMethodCallsByNameAndWrapsWhatTheMethodThrows) {
    auto made = std::make_shared<Made>(1);
    // The Value shares the object with made, so the call's effect shows there: 1 from the
    // constructor plus 2 gives 3.
    const Value target = Value::From(made);
    TypeHelper::InvokeMethod(target, "Add", {Value(2)});
    EXPECT_EQ(made->value, 3);
    try {
        TypeHelper::InvokeMethod(target, "Explode", {});
        FAIL();
    } catch (const TargetInvocationException& e) {
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), InvalidOperationException);
    }
    // A wrong number of arguments and an argument of the wrong type raise different exceptions.
    // Neither is wrapped, unlike what the method body throws.
    EXPECT_THROW(TypeHelper::InvokeMethod(target, "Add", {}), TargetParameterCountException);
    EXPECT_THROW(TypeHelper::InvokeMethod(target, "Add", {Value("two")}), ArgumentException);
    try {
        TypeHelper::InvokeMethod(target, "Vanish", {});
        FAIL();
    } catch (const MissingMemberException& e) {
        EXPECT_STREQ(e.what(), "Method 'Test.Made.Vanish' not found.");
    }
}

} // namespace
