#pragma once
// Shared by the object-template tests: a running UI manager (with the scene and asset managers and a
// converter answering "<language>:<key>") over the fixture folder tests/data/ui/archetype, an
// initialised asset for the test's nodes, and the fixture card's template (a card with texts, a key
// text, an inactive key text, a button, a disabler and an animator with parameters of every kind).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/text/RichText.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "support/TestData.h"
#include "ui/data/UiArchetypeInstance.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeArchetype.h"

namespace ArchetypeTesting {

using Kestrune::Ui::IUiDataStorageTextSubstitution;
using Kestrune::Ui::IUiManager;
using Kestrune::Ui::UiArchetypeInstance;
using Kestrune::Ui::UiDataStorageNode;
using Kestrune::Ui::UiDataStorageNodeArchetype;
using Kestrune::Ui::UiManager;
using Kestrune::Ui::UiSoundManager;

/// The instance component of the fixture card: records its initialisation.
class CardInstance : public UiArchetypeInstance {
    ENGINE_COMPONENT(CardInstance, UiArchetypeInstance)

public:
    void OnInitialise() override { initialisedWith.push_back(data); }
    std::vector<Engine::Ref<UiDataStorageNodeArchetype>> initialisedWith;
};

/// A substitution source with a settable text that counts how often it formats.
class CountingSource : public UiDataStorageNode, public IUiDataStorageTextSubstitution {
    ENGINE_REFLECTED(CountingSource, UiDataStorageNode)
    ENGINE_INTERFACES(IUiDataStorageTextSubstitution);

public:
    std::string SubstitutionIdentifier() const override { return identifier; }
    bool Assigned() const override { return assigned; }
    std::string AssignedText() override { return text; }
    std::string Format(const std::string& value) override {
        ++formatted;
        return "<" + value + ">";
    }

    bool assigned = true;
    std::string text;
    int formatted = 0;
};

/// A UI manager with the fixture converter ("en:<key>").
class ArchetypeUiManager : public UiManager {
    ENGINE_COMPONENT(ArchetypeUiManager, UiManager)
    ENGINE_INTERFACES(IUiManager);

public:
    Engine::Ref<Kestrune::ILocalisationConverter> LocalisationConverter() const override { return converter; }
    Engine::Ref<UiSoundManager> SoundManager() const override { return {}; }

    Engine::Ref<Kestrune::ILocalisationConverter> converter;
};

class ArchetypeInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(ArchetypeInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::SceneManager>();
        AcquireManager<Kestrune::AssetManagement::AssetManager>();
        AcquireManager<ArchetypeUiManager>();
    }
};

inline void AddArchetypeTestTypes(Engine::Registry& registry) {
    UiDataTesting::AddUiDataTestTypes(registry);
    registry.Class<CardInstance>("Test.CardInstance");
    registry.Class<CountingSource>("Test.CountingSource");
    registry.Class<ArchetypeUiManager>("Test.ArchetypeUiManager");
    registry.Class<ArchetypeInitialiser>("Test.ArchetypeInitialiser");
}

/// A running UI manager over the fixture folder, an initialised asset for the test's nodes, and the
/// fixture card's template.
class ArchetypeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "archetype");
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<ArchetypeInitialiser>();
        Frame();
        Frame();
        manager = initialiser->GetManager<ArchetypeUiManager>();
        ASSERT_TRUE(manager);
        converter = Engine::DataObject::CreateInstance<UiDataTesting::TestConverter>();
        manager->converter = Engine::Ref<Kestrune::ILocalisationConverter>(converter.TryGet());
        card = Author<UiDataStorageNodeArchetype>("card");
        cardTemplate = Engine::Resources::Load<Engine::SceneObjectTemplate>("Archetypes/Card");
        ASSERT_TRUE(cardTemplate);
    }
    void TearDown() override {
        if (initialised) asset->Shutdown();
    }

    template <typename T>
    Engine::Ref<T> Author(const std::string& identifier) {
        return asset->Author<T>(identifier);
    }
    void InitialiseAsset() {
        asset->Initialise(Engine::Ref<UiManager>(manager.TryGet()));
        initialised = true;
    }
    Engine::Ref<Engine::SceneObject> Spawn() { return Engine::Resources::Instantiate(cardTemplate); }
    static Engine::Ref<Engine::SceneObject> Child(const Engine::Ref<Engine::SceneObject>& root, const std::string& name) {
        for (std::int32_t index = 0; index < root->transform()->childCount(); ++index)
            if (const auto child = root->transform()->GetChild(index); child->sceneObject()->name() == name) return child->sceneObject();
        ADD_FAILURE() << "no child " << name;
        return {};
    }
    static std::string TextOf(const Engine::Ref<Engine::SceneObject>& root, const std::string& name) {
        return Child(root, name)->GetComponent<Engine::UI::RichText>()->text();
    }
    static void Frame() { Engine::Application::Step(0.02); }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&AddArchetypeTestTypes>()};
    Engine::TestEngine engine;
    Engine::Ref<ArchetypeInitialiser> initialiser;
    Engine::Ref<ArchetypeUiManager> manager;
    Engine::Ref<UiDataTesting::TestConverter> converter;
    Engine::Ref<UiDataTesting::TestAsset> asset = Engine::DataObject::CreateInstance<UiDataTesting::TestAsset>();
    Engine::Ref<UiDataStorageNodeArchetype> card;
    Engine::Ref<Engine::SceneObjectTemplate> cardTemplate;
    bool initialised = false;
};

} // namespace ArchetypeTesting
