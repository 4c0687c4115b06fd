#pragma once
// Names a component for onboarding tooling: the authored `_id`, replaced each frame by the
// identifier that a bound onboarding node sets (a cloned list cell reports its own node's). The
// node value exists only once a node was registered (Register), so one outside any list reports its
// authored identifier.

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeOnboarding.h"
#include "ui/view/IOnboardingObjectLocator.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The onboarding node's populator (see the top of this header).
class UiOnboardingPopulator : public UiPopulator, public Onboarding::IOnboardingObjectLocator {
    ENGINE_COMPONENT(UiOnboardingPopulator, UiPopulator)
    ENGINE_INTERFACES(Onboarding::IOnboardingObjectLocator);

public:
    /// What onboarding points at.
    Engine::Ref<Engine::Component> _selectedComponent;
    std::string _id;
    Engine::Ref<UiDataStorageNodeOnboarding> onboardingData;

    Engine::Ref<UiDataStorageNode> Node() const override { return onboardingData; }
    /// Stores the node and makes the identifier value over it (default `_id`).
    void Register(const Engine::Ref<UiDataStorageNode>& node) override;
    bool Setup() override;
    void Refresh() override;

    /// The node's identifier once a node was registered, else `_id`.
    std::string Id() const override;
    using Onboarding::IOnboardingObjectLocator::GetLinkedComponent;
    Engine::Ref<Engine::Component> GetLinkedComponent() const override { return _selectedComponent; }
    Engine::Ref<Engine::SceneObject> GetLinkedSceneObject() const override;
    Engine::Ref<Engine::Transform> GetLinkedTransform() const override;

private:
    static void Reflect(Engine::TypeBuilder<UiOnboardingPopulator>& builder);

    std::unique_ptr<StringValue> idValue;
};

} // namespace Kestrune::Ui
