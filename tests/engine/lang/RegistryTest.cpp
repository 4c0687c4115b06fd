/*
 * Exercises the type registry from registration through sealing to use by name at run time. Most
 * tests share a fixture that registers a small family of animals, attributes, a struct and a
 * generic box, seals the registry, and then queries the records. Tests about failed registration
 * or sealing mostly build their own registry, since the fixture's is already sealed. Values carry
 * boxed objects between the tests and the type-erased members, constructors, collections and
 * methods. The classes describe themselves in static Reflect functions, so changing a field, its
 * order or its visibility there changes the lists the tests expect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "engine/lang/Registry.h"

namespace {

using namespace Engine;

class TagAttribute : public Attribute {
    ENGINE_REFLECTED(TagAttribute, Attribute)
public:
    explicit TagAttribute(std::string t = {}) : tag(std::move(t)) {}
    std::string tag;
};

// Adds nothing to its base. It marks Dog's friendDog field, to show that asking for TagAttribute
// also finds attributes of derived types.
class SpecialTagAttribute : public TagAttribute {
    ENGINE_REFLECTED(SpecialTagAttribute, TagAttribute)
};

// Returning false from Inherited() keeps the attribute on the type that carries it: Animal has it,
// Puppy does not.
class LocalAttribute : public Attribute {
    ENGINE_REFLECTED(LocalAttribute, Attribute)
public:
    bool Inherited() const override { return false; }
};

class IBarker {
public:
    virtual ~IBarker() = default;
    virtual std::string Bark() const = 0;
};

// Dog names this interface alone. The link to IBarker is given to the registry by
// Implements<IBarker>() in SetUp, and assignability to IBarker depends on it.
class ILoudBarker : public IBarker {};

// The values leave a gap at 3, which the tests use as a number without a name.
enum class Colour { Red = 1, Green = 2, Blue = 4 };

// Abstract through Legs(), so CreateInstance() on its record must throw. It holds one field of
// each visibility for the field list tests.
class Animal : public Reflected {
    ENGINE_REFLECTED(Animal, Reflected)
public:
    virtual int Legs() const = 0;
    std::string name = "animal";

protected:
    int age = 3;

private:
    int secret = 7;

    // A pointer to member carries no access information, so the visibility has to be stated by
    // hand and kept in step with the C++ sections above. Without a mark a field counts as public,
    // as name does.
    static void Reflect(TypeBuilder<Animal>& b) {
        b.With<TagAttribute>("animal").With<LocalAttribute>();
        b.Field("name", &Animal::name);
        b.Field("age", &Animal::age).Protected();
        b.Field("secret", &Animal::secret).Private();
    }
};

// The interface is a second polymorphic base, so a pointer to it may differ in address from a
// pointer to the Dog. Boxing and unboxing through IBarker rely on the registry and Value handling
// that adjustment.
class Dog : public Animal, public ILoudBarker {
    ENGINE_REFLECTED(Dog, Animal)
public:
    Dog() = default;
    Dog(std::string n, int w) : weight(w) { name = std::move(n); }
    int Legs() const override { return 4; }
    std::string Bark() const override { return "woof"; }
    int Weight() const { return weight; }
    void SetWeight(int w) { weight = w; }

    int weight = 10;
    std::vector<int> scores;
    std::map<std::string, double> marks;
    std::set<std::string> tricks;
    std::optional<int> lucky;
    std::shared_ptr<Dog> friendDog;
    Colour colour = Colour::Red;
    Value anything;
    static inline int count = 0;

private:
    // The weight field is left out on purpose of the field list and reached through the Weight
    // property, so it is missing from the names GetFields returns. The order of the calls is the
    // order the list tests expect.
    static void Reflect(TypeBuilder<Dog>& b) {
        b.Implements<ILoudBarker>();
        b.Constructor<std::string, int>();
        b.Field("scores", &Dog::scores);
        b.Field("marks", &Dog::marks);
        b.Field("tricks", &Dog::tricks);
        b.Field("lucky", &Dog::lucky);
        b.Field("friendDog", &Dog::friendDog).With<SpecialTagAttribute>();
        b.Field("colour", &Dog::colour);
        b.Field("anything", &Dog::anything);
        b.StaticField("count", &Dog::count);
        b.Property("Weight", &Dog::Weight, &Dog::SetWeight);
        // A read-only property whose getter fails, used to check that an exception from a getter
        // reaches the caller of Get() with its type unchanged.
        b.Property<int>("Throws", [](const Dog&) -> int { throw InvalidOperationException("no"); });
    }
};

// Declares nothing, so whatever the tests find on it was inherited from Dog or Animal.
class Puppy : public Dog {
    ENGINE_REFLECTED(Puppy, Dog)
};

// A plain struct without the Reflected base or the macro. Its operator== and ToString() are picked
// up when it is boxed: equal coordinates give equal Values, and the text is "point".
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
    std::string ToString() const { return "point"; }
    static void Reflect(TypeBuilder<Point>& b) {
        b.Field("x", &Point::x);
        b.Field("y", &Point::y);
    }
};

template <typename T>
class Box : public Reflected {
    ENGINE_REFLECTED(Box<T>, Reflected)
public:
    T item{};
    static void Reflect(TypeBuilder<Box<T>>& b) { b.Field("item", &Box<T>::item); }
};

// Its base is a closed generic type, which lets a test step from an ordinary class to the generic
// definition through BaseType().
class IntBox : public Box<int> {
    ENGINE_REFLECTED(IntBox, Box<int>)
};

// GoogleTest makes a new fixture object for each test, so every test gets its own freshly sealed
// registry and records added late by one test are not seen by another.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Class<TagAttribute>("Test.TagAttribute");
        registry.Class<SpecialTagAttribute>("Test.SpecialTagAttribute");
        registry.Class<LocalAttribute>("Test.LocalAttribute");
        registry.Interface<IBarker>("Test.IBarker");
        registry.Interface<ILoudBarker>("Test.ILoudBarker").Implements<IBarker>();
        registry.Enum<Colour>("Test.Colour", {{"Red", Colour::Red}, {"Green", Colour::Green}, {"Blue", Colour::Blue}});
        registry.Class<Animal>("Test.Animal");
        registry.Class<Dog>("Test.Dog");
        // The plus sign in the typed name decides the nesting, not C++: Puppy is a namespace-level
        // class here, yet its simple name is "Puppy" and its namespace "Test".
        registry.Class<Puppy>("Test.Dog+Puppy");
        registry.Struct<Point>("Test.Point");
        registry.GenericDefinition("Test.Box`1");
        // A closed generic takes two steps: it gets its own full name, and GenericOf ties it to
        // the definition registered above and to its argument int.
        registry.Class<Box<int>>("Test.Box`1[System.Int32]").GenericOf<int>("Test.Box`1");
        registry.Class<IntBox>("Test.IntBox");
        // Must come last, because a registration after it throws.
        registry.Seal();
    }

    Registry registry;
    // Member order matters: the scope is built from the registry, so it has to follow it, and it
    // is then destroyed first.
    Registry::Scope scope{registry};
};

TEST_F(RegistryTest, NamesSplitIntoNamespaceAndSimpleName) {
    const Type& puppy = registry.Get<Puppy>();
    EXPECT_EQ(puppy.FullName(), "Test.Dog+Puppy");
    EXPECT_EQ(puppy.Name(), "Puppy");
    EXPECT_EQ(puppy.Namespace(), "Test");
    // SetUp does not name this type. Among the registered types it is used by Dog's scores field,
    // and its record is ready after Seal().
    const Type& list = registry.Get<std::vector<int>>();
    EXPECT_EQ(list.FullName(), "System.Collections.Generic.List`1[System.Int32]");
    EXPECT_EQ(list.Name(), "List`1");
    EXPECT_EQ(list.Namespace(), "System.Collections.Generic");
    EXPECT_EQ(list.GenericTypeDefinition(), registry.FindByName("System.Collections.Generic.List`1"));
}

TEST_F(RegistryTest, CreatesByFullNameAndReportsUnknownNames) {
    const Type* dog = registry.FindByName("Test.Dog");
    ASSERT_NE(dog, nullptr);
    Value made = dog->CreateInstance();
    auto asDog = made.As<std::shared_ptr<Dog>>();
    ASSERT_TRUE(asDog);
    // Compares the addresses of the two name strings, which proves that the instance reports the
    // very record it was created from.
    EXPECT_EQ(&made.GetType()->FullName(), &dog->FullName());
    EXPECT_EQ(registry.FindByName("Test.Cat"), nullptr);
    EXPECT_EQ(registry.FindByName("test.dog"), nullptr);
    // Two kinds of type cannot be created: an abstract class here, and an open generic definition
    // in the next check.
    EXPECT_THROW(registry.Get<Animal>().CreateInstance(), InvalidOperationException);
    EXPECT_THROW(registry.FindByName("Test.Box`1")->CreateInstance(), InvalidOperationException);
}

TEST_F(RegistryTest, TypedConstructorFitsOnlyMatchingArguments) {
    const Type& dog = registry.Get<Dog>();
    const Constructor* withArgs = nullptr;
    // Selects the constructor by its parameter count, so a second constructor with two parameters
    // in Dog::Reflect would make this pick the last one.
    for (const auto& c : dog.Constructors())
        if (c->ParameterTypes().size() == 2) withArgs = c.get();
    ASSERT_NE(withArgs, nullptr);
    std::vector<Value> good{Value("Rex"), Value(25)};
    // 25.0 boxes as a double and the parameter is an int. Fits() applies no numeric conversion,
    // even though the value is whole.
    std::vector<Value> bad{Value("Rex"), Value(25.0)};
    EXPECT_TRUE(withArgs->Fits(good));
    EXPECT_FALSE(withArgs->Fits(bad));
    auto rex = withArgs->Invoke(good).As<std::shared_ptr<Dog>>();
    EXPECT_EQ(rex->name, "Rex");
    EXPECT_EQ(rex->weight, 25);
}

TEST_F(RegistryTest, ConcreteImplementationsComeInRegistrationOrder) {
    const Type& barker = registry.Get<IBarker>();
    std::vector<std::string> found;
    // The abstract check matters: ILoudBarker also implements IBarker and would otherwise be
    // listed. Dog comes before Puppy because SetUp registers it first.
    for (const Type* t : registry.AllTypes())
        if (!t->IsAbstract() && barker.IsAssignableFrom(*t)) found.push_back(t->Name());
    EXPECT_EQ(found, (std::vector<std::string>{"Dog", "Puppy"}));
}

TEST_F(RegistryTest, AssignabilityFollowsBasesAndInterfaces) {
    const Type& animal = registry.Get<Animal>();
    const Type& dog = registry.Get<Dog>();
    const Type& puppy = registry.Get<Puppy>();
    const Type& barker = registry.Get<IBarker>();
    EXPECT_TRUE(animal.IsAssignableFrom(puppy));
    EXPECT_TRUE(barker.IsAssignableFrom(puppy));
    EXPECT_FALSE(dog.IsAssignableFrom(animal));
    EXPECT_TRUE(puppy.IsSubclassOf(animal));
    // The subclass relation is strict, so a type is not a subclass of itself.
    EXPECT_FALSE(dog.IsSubclassOf(dog));
    // A struct has no C++ base here, yet it is assignable to the registry's object type as classes
    // are.
    EXPECT_TRUE(registry.ObjectType().IsAssignableFrom(registry.Get<Point>()));
    EXPECT_TRUE(registry.Get<IntBox>().BaseType()->IsGenericType());
    EXPECT_EQ(registry.Get<IntBox>().BaseType()->GenericTypeDefinition(), registry.FindByName("Test.Box`1"));
}

TEST_F(RegistryTest, AttributesAreInheritedThroughTheBaseChainUnlessLocal) {
    const Type& puppy = registry.Get<Puppy>();
    const Type& tag = registry.Get<TagAttribute>();
    EXPECT_TRUE(puppy.HasAttribute(tag, true));
    EXPECT_FALSE(puppy.HasAttribute(tag, false));
    // The lookup climbs from Puppy past Dog to Animal, where the attribute was built with the text
    // "animal".
    EXPECT_EQ(puppy.GetAttribute<TagAttribute>()->tag, "animal");
    EXPECT_TRUE(registry.Get<Animal>().HasAttribute<LocalAttribute>(false));
    EXPECT_FALSE(puppy.HasAttribute<LocalAttribute>(true));
    // A subclass of the asked attribute counts.
    const Member* friendDog = puppy.FindMember("friendDog");
    ASSERT_NE(friendDog, nullptr);
    EXPECT_TRUE(friendDog->HasAttribute(tag));
}

TEST_F(RegistryTest, FieldListsFollowVisibilityAndInheritanceRules) {
    auto names = [](const std::vector<const Member*>& members) {
        std::vector<std::string> result;
        for (const Member* m : members) result.push_back(m->Name());
        return result;
    };
    const Type& dog = registry.Get<Dog>();
    // A type's own fields come first in Reflect order, and inherited ones follow, so name from
    // Animal stands last.
    EXPECT_EQ(names(dog.GetFields(BindingFlags::Instance | BindingFlags::Public)),
              (std::vector<std::string>{"scores", "marks", "tricks", "lucky", "friendDog", "colour", "anything", "name"}));
    // Private fields of a base class are not listed; protected ones are.
    EXPECT_EQ(names(dog.GetFields(BindingFlags::Instance | BindingFlags::NonPublic)), (std::vector<std::string>{"age"}));
    // Asked on Animal itself the private field is listed, unlike the same query on Dog above.
    EXPECT_EQ(names(registry.Get<Animal>().GetFields(BindingFlags::Instance | BindingFlags::NonPublic)),
              (std::vector<std::string>{"age", "secret"}));
    EXPECT_EQ(names(dog.GetFields(BindingFlags::Static | BindingFlags::Public)), (std::vector<std::string>{"count"}));
    // Static members of a base are left out by default; the next check shows that FlattenHierarchy
    // brings count back.
    EXPECT_TRUE(names(registry.Get<Puppy>().GetFields(BindingFlags::Static | BindingFlags::Public)).empty());
    EXPECT_EQ(names(registry.Get<Puppy>().GetFields(BindingFlags::Static | BindingFlags::Public | BindingFlags::FlattenHierarchy)),
              (std::vector<std::string>{"count"}));
    EXPECT_EQ(names(dog.GetProperties(BindingFlags::Instance | BindingFlags::Public)),
              (std::vector<std::string>{"Weight", "Throws"}));
    EXPECT_TRUE(dog.FindMember("name")->IsStored());
    EXPECT_FALSE(registry.Get<Animal>().FindMember("secret")->IsStored());
}

TEST_F(RegistryTest, MembersReadAndWriteThroughValues) {
    auto dog = std::make_shared<Dog>();
    // The box shares the object with the local pointer, so writes through the raw instance pointer
    // can be checked on dog directly. That raw pointer is valid only while the object is alive.
    Value boxed = Value::From(dog);
    const Type& type = *boxed.GetType();
    void* instance = boxed.ObjectPointer();

    // The member is declared on Animal but found from Dog's record: FindMember also searches the
    // base types.
    type.FindMember("name")->Set(instance, Value("Rex"));
    // This goes through SetWeight(), since the registry knows weight only as a property.
    type.FindMember("Weight")->Set(instance, Value(31));
    type.FindMember("colour")->Set(instance, Value::From(Colour::Blue));
    type.FindMember("lucky")->Set(instance, Value(7));
    type.FindMember("anything")->Set(instance, Value(2.5));
    EXPECT_EQ(dog->name, "Rex");
    EXPECT_EQ(dog->weight, 31);
    EXPECT_EQ(dog->colour, Colour::Blue);
    EXPECT_EQ(dog->lucky, 7);
    EXPECT_EQ(dog->anything.As<double>(), 2.5);
    EXPECT_EQ(type.FindMember("colour")->Get(instance).ToString(), "Blue");
    EXPECT_TRUE(type.FindMember("lucky")->MemberType().Collection() == CollectionKind::Nullable);
    // The text is refused with an exception and not parsed into a number.
    EXPECT_THROW(type.FindMember("Weight")->Set(instance, Value("heavy")), InvalidCastException);
    EXPECT_THROW(type.FindMember("Throws")->Get(instance), InvalidOperationException);

    // Members declared on a base class read through the derived object's root pointer.
    auto puppy = std::make_shared<Puppy>();
    Value boxedPuppy = Value::From(puppy);
    // The member is taken from Animal's record because private base fields are not listed on
    // derived types.
    registry.Get<Animal>().FindMember("secret")->Set(boxedPuppy.ObjectPointer(), Value(99));
    EXPECT_EQ(registry.Get<Animal>().FindMember("secret")->Get(boxedPuppy.ObjectPointer()).As<int>(), 99);
}

TEST_F(RegistryTest, CollectionRecordsOfferTypeErasedAccess) {
    const Type& dog = registry.Get<Dog>();
    const Type& scores = dog.FindMember("scores")->MemberType();
    const Type& marks = dog.FindMember("marks")->MemberType();
    const Type& tricks = dog.FindMember("tricks")->MemberType();
    EXPECT_EQ(scores.Collection(), CollectionKind::Sequence);
    EXPECT_EQ(marks.FullName(), "System.Collections.Generic.Dictionary`2[System.String,System.Double]");
    EXPECT_EQ(tricks.Collection(), CollectionKind::Set);
    // A shared_ptr field reports the type it points to; the pointer itself has no record name of
    // its own.
    EXPECT_EQ(dog.FindMember("friendDog")->MemberType().FullName(), "Test.Dog");

    Value list = scores.CreateInstance();
    // A sequence takes its element in the first Value and gets an empty second one. A dictionary
    // uses both, as key and value: "a" and 1.5 further down.
    scores.Operations().add(list.ObjectPointer(), Value(3), Value());
    scores.Operations().add(list.ObjectPointer(), Value(5), Value());
    EXPECT_EQ(scores.Operations().count(list.ObjectPointer()), 2u);
    // The refused element must leave the container as it was, which the following comparison with
    // 3 and 5 confirms.
    EXPECT_THROW(scores.Operations().add(list.ObjectPointer(), Value("x"), Value()), InvalidCastException);
    EXPECT_EQ(list.As<std::vector<int>>(), (std::vector<int>{3, 5}));

    Value map = marks.CreateInstance();
    marks.Operations().add(map.ObjectPointer(), Value("a"), Value(1.5));
    std::vector<std::string> seen;
    marks.Operations().forEach(map.ObjectPointer(), [&](const Value& k, const Value& v) { seen.push_back(k.AsString() + "=" + v.ToString()); });
    EXPECT_EQ(seen, std::vector<std::string>{"a=1.5"});
}

TEST_F(RegistryTest, EnumerationsKnowTheirNames) {
    const Type& colour = registry.Get<Colour>();
    // EnumName() returns a pointer that is null when no member has the value. 3 has no name
    // although it equals Red plus Green, and names are looked up with their exact case.
    EXPECT_EQ(*colour.EnumName(2), "Green");
    EXPECT_EQ(colour.EnumName(3), nullptr);
    EXPECT_EQ(colour.EnumValue("Blue"), 4);
    EXPECT_FALSE(colour.EnumValue("blue").has_value());
}

TEST_F(RegistryTest, SealedRegistryRefusesChanges) {
    struct Late {};
    try {
        registry.Struct<Late>("Test.Late");
        FAIL() << "registration after Seal was accepted";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The type registry is sealed; register types before Seal().");
    }
    EXPECT_THROW(registry.Seal(), InvalidOperationException);
}

struct Orphan : Reflected {
    ENGINE_REFLECTED(Orphan, Reflected)
};
struct Twin : Reflected {
    ENGINE_REFLECTED(Twin, Reflected)
};
// It does derive from Attribute; what makes it a problem is that the test does not register it
// before using it on HasUnregistered.
struct NotAnAttribute : Attribute {
    ENGINE_REFLECTED(NotAnAttribute, Attribute)
};
struct Unregistered {};
// Carries two separate problems, a field whose type is not registered and an attribute whose type
// is not registered, so one Seal() has to report both.
struct HasUnregistered : Reflected {
    ENGINE_REFLECTED(HasUnregistered, Reflected)
    Unregistered thing;
    static void Reflect(TypeBuilder<HasUnregistered>& b) {
        b.Field("thing", &HasUnregistered::thing);
        b.With<NotAnAttribute>();
    }
};

// Three problems are planted: one name used twice, the field and the attribute. The checks look
// for parts of the message, so they do not depend on the order of the reports.
TEST(Registry, SealReportsEveryProblemAtOnce) {
    Registry registry;
    Registry::Scope scope(registry);
    registry.Class<Orphan>("Test.Same");
    registry.Class<Twin>("Test.Same");
    registry.Class<HasUnregistered>("Test.HasUnregistered");
    try {
        registry.Seal();
        FAIL() << "Seal accepted a broken registry";
    } catch (const InvalidOperationException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("the full name Test.Same is registered twice"), std::string::npos) << message;
        EXPECT_NE(message.find("Test.HasUnregistered.thing"), std::string::npos) << message;
        EXPECT_NE(message.find("attribute"), std::string::npos) << message;
    }
    // A failed Seal() leaves the registry open and does not mark it as sealed.
    EXPECT_FALSE(registry.IsSealed());
}

// A repeated name waits for Seal(), but a repeated C++ type is refused by the second call itself,
// even under a different name.
TEST(Registry, RegisteringOneCppTypeTwiceFailsAtOnce) {
    Registry registry;
    registry.Class<Orphan>("Test.Orphan");
    EXPECT_THROW(registry.Class<Orphan>("Test.Other"), InvalidOperationException);
}

TEST_F(RegistryTest, StructuralRecordsAreMadeOnDemandAfterSeal) {
    using Late = std::map<std::string, std::vector<Colour>>;
    // A precondition of the test: if the type were already known, Ensure() would merely find it
    // and creation after Seal() would go untested.
    ASSERT_EQ(registry.Find(typeid(Late)), nullptr);
    const Type& late = registry.Ensure<Late>();
    EXPECT_EQ(&registry.Ensure<Late>(), &late);
    EXPECT_EQ(&registry.Get<Late>(), &late);
    EXPECT_EQ(late.FullName(), "System.Collections.Generic.Dictionary`2[System.String,System.Collections.Generic.List`1[Test.Colour]]");
    EXPECT_EQ(registry.FindByName(late.FullName()), &late);
    EXPECT_EQ(late.GenericTypeDefinition(), registry.FindByName("System.Collections.Generic.Dictionary`2"));
    ASSERT_EQ(late.GenericArguments().size(), 2u);
    // Making the outer record also made one for the inner vector, which Get() can now find without
    // a separate Ensure().
    EXPECT_EQ(late.GenericArguments()[1], &registry.Get<std::vector<Colour>>());
    EXPECT_EQ(late.BaseType(), &registry.ObjectType());
    // Late records are no registered types.
    const auto& all = registry.AllTypes();
    EXPECT_EQ(std::find(all.begin(), all.end(), &late), all.end());
    // Boxing finds them.
    Value boxed = Value::From(Late{{"k", {Colour::Red}}});
    EXPECT_EQ(boxed.GetType(), &late);
    const Type& maybe = registry.Ensure<std::optional<Point>>();
    EXPECT_EQ(maybe.Collection(), CollectionKind::Nullable);
    EXPECT_EQ(maybe.ElementType(), &registry.Get<Point>());
    // Only structural records: classes still have to be registered before Seal.
    EXPECT_THROW(registry.Ensure<Orphan>(), KeyNotFoundException);
}

// Eight threads race to create one record. All of them must receive the same address, so two
// threads that both miss the lookup must not end up with a record each.
TEST_F(RegistryTest, LateRecordsAreMadeOnceAcrossThreads) {
    using Late = std::vector<std::set<std::int16_t>>;
    std::vector<const Type*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // The vector has its full size before the threads start, and each thread captures its index by
    // value and writes just its own slot. No lock is needed for seen, and the joins below come
    // before the slots are read.
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &registry.Ensure<Late>(); });
    for (auto& thread : threads) thread.join();
    for (const Type* type : seen) EXPECT_EQ(type, seen.front());
    EXPECT_EQ(registry.Find(typeid(Late)), seen.front());
}

// Pointers, optionals and Value can hold null; vectors, strings and enumerations cannot. For a
// collection, ElementAcceptsNull() asks about what it holds and not about the collection itself.
TEST_F(RegistryTest, MembersAndCollectionsKnowWhetherTheyCanHoldNull) {
    const Type& dog = registry.Get<Dog>();
    EXPECT_FALSE(dog.FindMember("scores")->AcceptsNull());
    EXPECT_FALSE(dog.FindMember("name")->AcceptsNull());
    EXPECT_FALSE(dog.FindMember("colour")->AcceptsNull());
    EXPECT_TRUE(dog.FindMember("friendDog")->AcceptsNull());
    EXPECT_TRUE(dog.FindMember("lucky")->AcceptsNull());
    EXPECT_TRUE(dog.FindMember("anything")->AcceptsNull());
    EXPECT_FALSE(dog.FindMember("scores")->MemberType().ElementAcceptsNull());
    EXPECT_TRUE(registry.Ensure<std::vector<std::shared_ptr<Dog>>>().ElementAcceptsNull());
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // argument. The answer is true because of the mapped Value, not the int key.
    EXPECT_TRUE((registry.Ensure<std::map<int, Value>>().ElementAcceptsNull()));
}

TEST(Registry, GenericDefinitionsMayNameTheirBaseAndBeAbstract) {
    Registry registry;
    Registry::Scope scope(registry);
    registry.GenericDefinition("Test.Base`1");
    // The base is given by name as text, so whether it exists can be checked only when everything
    // is registered, at Seal().
    registry.GenericDefinition("Test.Open`1", TypeKind::Class, {.baseFullName = "Test.Base`1", .isAbstract = true});
    registry.Seal();
    const Type& open = *registry.FindByName("Test.Open`1");
    EXPECT_EQ(open.BaseType(), registry.FindByName("Test.Base`1"));
    EXPECT_TRUE(open.IsAbstract());
    // An open definition is its own generic definition, whereas a type that is not generic, such
    // as int below, returns null.
    EXPECT_EQ(open.GenericTypeDefinition(), &open);
    EXPECT_EQ(registry.FindByName("Test.Base`1")->BaseType(), &registry.ObjectType());
    EXPECT_EQ(registry.Get<int>().GenericTypeDefinition(), nullptr);

    Registry broken;
    broken.GenericDefinition("Test.Bad`1", TypeKind::Class, {.baseFullName = "Test.Missing`1"});
    try {
        broken.Seal();
        FAIL() << "an unknown base was accepted";
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Test.Bad`1: base class Test.Missing`1 is not registered"), std::string::npos) << e.what();
    }
}

TEST_F(RegistryTest, ValuesBoxAndUnboxAsCSharpDoes) {
    EXPECT_TRUE(Value().IsNull());
    EXPECT_EQ(Value(5).GetKind(), Value::Kind::Int32);
    EXPECT_EQ(Value(std::int64_t{5}).GetKind(), Value::Kind::Int64);
    EXPECT_EQ(Value(5.0f).GetKind(), Value::Kind::Single);
    // Unboxing needs the exact type.
    try {
        (void)Value(5).As<std::int64_t>();
        FAIL();
    } catch (const InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Specified cast is not valid.");
    }
    // AsInt64() widens an int, while As<std::int64_t>() on the same value throws because it
    // demands the exact type.
    EXPECT_EQ(Value(5).AsInt64(), 5);
    // Equality compares the kind as well as the number, so an Int32 1 and an Int64 1 differ.
    EXPECT_FALSE(Value(1) == Value(std::int64_t{1}));
    EXPECT_TRUE(Value("a") == Value(std::string("a")));
    // NaN equals NaN here, unlike the C++ operator on doubles.
    EXPECT_TRUE(Value(std::nan("")) == Value(std::nan("")));

    auto dog = std::make_shared<Puppy>();
    Value boxed = Value::From(dog);
    EXPECT_EQ(boxed.GetType(), &registry.Get<Puppy>());
    EXPECT_TRUE(boxed.Is<std::shared_ptr<Animal>>());
    EXPECT_TRUE(boxed.Is<std::shared_ptr<IBarker>>());
    EXPECT_EQ(boxed.As<std::shared_ptr<IBarker>>()->Bark(), "woof");
    EXPECT_FALSE(boxed.Is<std::shared_ptr<IntBox>>());
    // A null pointer boxes to the null Value, so the static type Dog is lost.
    EXPECT_TRUE(Value::From(std::shared_ptr<Dog>()).IsNull());
    EXPECT_EQ(boxed.ToString(), "Test.Dog+Puppy");
    // Interface pointers box through the object's root.
    std::shared_ptr<IBarker> asInterface = dog;
    // The box records the dynamic type Puppy, not the interface it was made from, and equals the
    // box made from the concrete pointer.
    EXPECT_EQ(Value::From(asInterface).GetType(), &registry.Get<Puppy>());
    EXPECT_TRUE(Value::From(asInterface) == boxed);

    // Structs box as copies with value equality.
    Value p1 = Value::From(Point{1, 2});
    Value p2 = Value::From(Point{1, 2});
    EXPECT_TRUE(p1 == p2);
    EXPECT_EQ(p1.ToString(), "point");
    EXPECT_EQ(p1.As<Point>().y, 2);
    EXPECT_FALSE(p1.Is<std::shared_ptr<Dog>>());
    EXPECT_EQ(Value::From(std::optional<int>()).GetKind(), Value::Kind::Null);
    EXPECT_EQ(Value::From(Colour::Green).ToString(), "Green");
    // A number without a member name is printed as the number, so the cast value 3 gives "3".
    EXPECT_EQ(Value::From(static_cast<Colour>(3)).ToString(), "3");
}

} // namespace

namespace {

using namespace Engine;

// The two methods cover both shapes of call: one returns nothing and changes the object, the other
// is const and returns a result.
struct Greeter : Reflected {
    ENGINE_REFLECTED(Greeter, Reflected)
public:
    std::string last;
    void OnMessage(std::string text) { last = text; }
    int Add(int a, int b) const { return a + b; }
    static void Reflect(TypeBuilder<Greeter>& b) {
        b.Method("OnMessage", &Greeter::OnMessage);
        b.Method("Add", &Greeter::Add);
    }
};

struct LoudGreeter : Greeter {
    ENGINE_REFLECTED(LoudGreeter, Greeter)
};

TEST(RegistryMethods, InvokeByNameWithBoxedArgumentsThroughTheBaseChain) {
    Registry registry;
    Registry::Scope scope(registry);
    registry.Class<Greeter>("Test.Greeter");
    registry.Class<LoudGreeter>("Test.LoudGreeter");
    registry.Seal();

    Value target = Value::From(std::make_shared<LoudGreeter>());
    // The derived class declares no methods, so both are found on the base without
    // FlattenHierarchy. The result is a list, and its size is asserted before the first entry is
    // used.
    auto found = target.GetType()->FindMethods("OnMessage", BindingFlags::Instance | BindingFlags::Public);
    ASSERT_EQ(found.size(), 1u);
    std::vector<Value> arguments{Value("hello")};
    EXPECT_TRUE(found[0]->Fits(arguments));
    // A void method reports its result as a null Value.
    EXPECT_TRUE(found[0]->Invoke(target.ObjectPointer(), arguments).IsNull());
    EXPECT_EQ(target.As<std::shared_ptr<Greeter>>()->last, "hello");

    auto add = target.GetType()->FindMethods("Add", BindingFlags::Instance | BindingFlags::Public);
    ASSERT_EQ(add.size(), 1u);
    std::vector<Value> numbers{Value(2), Value(3)};
    EXPECT_EQ(add[0]->Invoke(target.ObjectPointer(), numbers).As<int>(), 5);
    EXPECT_EQ(add[0]->ReturnType(), &registry.Get<int>());
    std::vector<Value> tooFew{Value(2)};
    // A wrong number of arguments has its own exception type, separate from the cast error used
    // for a wrong value type.
    EXPECT_THROW(add[0]->Invoke(target.ObjectPointer(), tooFew), TargetParameterCountException);
    EXPECT_TRUE(target.GetType()->FindMethods("Missing", BindingFlags::Instance | BindingFlags::Public).empty());
}

} // namespace
