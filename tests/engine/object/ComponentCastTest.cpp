#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/runtime/EngineFixture.h"

// Typed component queries remember one cast answer per component class and target. These classes
// put an interface behind a virtual base, whose place in the object differs from class to class, and
// give one class several targets at different places; each answer must be the component's own.

namespace {

using namespace Engine;
using EngineTesting::EngineTest;

class ITagged {
public:
    virtual ~ITagged() = default;
    virtual int Tag() const = 0;
};

class Tagged : public virtual ITagged {
public:
    int Tag() const override { return tag; }
    int tag = 0;
};

/// A second base in front of Tagged, so Tagged and ITagged lie away from the component part.
class Padding {
public:
    virtual ~Padding() = default;
    std::int64_t padding[3] = {1, 2, 3};
};

class Left : public Behaviour, public Tagged {
    ENGINE_COMPONENT(Left, Behaviour)

public:
    std::int64_t left = 0;
};

class Right : public Behaviour, public Padding, public Tagged {
    ENGINE_COMPONENT(Right, Behaviour)

public:
    std::int64_t right[5] = {};
};

/// Derived from Left, with a further base before its own members: ITagged moves again.
class Lower : public Left, public Padding {
    ENGINE_COMPONENT(Lower, Left)

public:
    std::int64_t lower[2] = {};
};

class Untagged : public Behaviour {
    ENGINE_COMPONENT(Untagged, Behaviour)
};

class ComponentCastQueries : public EngineTest {
protected:
    void RegisterTypes(Registry& registry) override {
        registry.Class<Left>("Test.Left");
        registry.Class<Right>("Test.Right");
        registry.Class<Lower>("Test.Lower");
        registry.Class<Untagged>("Test.Untagged");
    }

    template <typename T>
    static Ref<T> Add(const Ref<SceneObject>& object, int tag) {
        Ref<T> component = object->AddComponent<T>();
        component->tag = tag;
        return component;
    }
};

TEST_F(ComponentCastQueries, AnInterfaceBehindAVirtualBaseIsFoundWhereEachClassHoldsIt) {
    // Two objects of every class, asked in turns, so every answer after the first is remembered.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Component*> tagged;
    for (int round = 0; round < 2; ++round) {
        Ref<SceneObject> object = SceneObject::Create("Object");
        object->AddComponent<Untagged>();
        tagged.push_back(Add<Left>(object, 10 * round + 1).Get());
        tagged.push_back(Add<Right>(object, 10 * round + 2).Get());
        tagged.push_back(Add<Lower>(object, 10 * round + 3).Get());
        objects.push_back(object);
    }
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> tags;
        for (const Ref<SceneObject>& object : objects) {
            const std::vector<Ref<ITagged>> found = object->GetComponents<ITagged>();
            for (const Ref<ITagged>& each : found) tags.push_back(each->Tag());
        }
        EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 11, 12, 13})) << "pass " << pass;
        std::size_t next = 0;
        for (const Ref<SceneObject>& object : objects)
            for (const Ref<ITagged>& each : object->GetComponents<ITagged>())
                EXPECT_EQ(each.Get(), dynamic_cast<ITagged*>(tagged[next++])) << "pass " << pass;
        EXPECT_EQ(objects[1]->GetComponent<ITagged>()->Tag(), 11);
        EXPECT_EQ(objects[1]->GetComponentInChildren<Tagged>()->Tag(), 11);
        EXPECT_EQ(objects[0]->GetComponent<Untagged>()->GetComponent<Padding>().Get(),
                  static_cast<Padding*>(dynamic_cast<Right*>(tagged[1])));
    }
}

TEST_F(ComponentCastQueries, OneClassAskedAsSeveralTargetsAnswersEachAtItsOwnPlace) {
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    Ref<SceneObject> child = SceneObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    Ref<Lower> lower = Add<Lower>(child, 7);
    Ref<Right> right = Add<Right>(parent, 8);
    Lower* raw = lower.Get();
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(child->GetComponent<Lower>().Get(), raw);
        EXPECT_EQ(child->GetComponent<Left>().Get(), static_cast<Left*>(raw));
        EXPECT_EQ(child->GetComponent<Behaviour>().Get(), static_cast<Behaviour*>(raw));
        EXPECT_EQ(child->GetComponent<Padding>().Get(), static_cast<Padding*>(raw));
        EXPECT_EQ(child->GetComponent<Tagged>().Get(), static_cast<Tagged*>(raw));
        EXPECT_EQ(child->GetComponent<ITagged>().Get(), static_cast<ITagged*>(raw));
        EXPECT_FALSE(child->GetComponent<Right>());
        EXPECT_FALSE(child->GetComponent<Untagged>());
        // The parent's Right is a Padding and a Tagged too, at other places than the Lower's.
        EXPECT_EQ(child->GetComponentsInParent<Padding>(),
                  (std::vector<Ref<Padding>>{Ref<Padding>(static_cast<Padding*>(raw)), Ref<Padding>(static_cast<Padding*>(right.Get()))}));
        std::vector<int> tags;
        for (const Ref<Tagged>& each : child->GetComponentsInParent<Tagged>()) tags.push_back(each->Tag());
        EXPECT_EQ(tags, (std::vector<int>{7, 8}));
        EXPECT_EQ(parent->GetComponentInChildren<Left>().Get(), static_cast<Left*>(raw));
    }
}

} // namespace
