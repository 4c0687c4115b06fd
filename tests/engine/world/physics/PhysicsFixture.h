#pragma once
// A clean engine with the default physics settings and screen for one physics or camera test.

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/world/physics/Physics.h"
#include "support/TestEngine.h"

namespace TestSupport {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { Restore(); }
    ~PhysicsTest() override { Restore(); }

    /// A root object at a position with a collider of class T.
    template <typename T>
    static Engine::Ref<T> Place(const std::string& name, const Engine::Vector3& position) {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<T>();
    }

private:
    static void Restore() {
        Engine::Physics::ResetSettings();
        Engine::Screen::ResetToDefaults();
    }
    Engine::TestEngine engine_;
};

} // namespace TestSupport
