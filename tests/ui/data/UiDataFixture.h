#pragma once
// Shared by the UI data tests: a private registry with every library up to the UI and the fixture
// classes below, an asset that files authored nodes in code, a node with data values and a sibling
// reference, a shared flag node, and a UI manager without panels.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "support/TestEngine.h"
#include "ui/UiTypes.h"
#include "ui/UiTestRegistry.h"
#include "ui/data/UiDataStorageAsset.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeValue.h"
#include "ui/data/UiDataStorageNodeVersionText.h"
#include "ui/data/UiManager.h"
#include "engine/runtime/Application.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/notifications/INotificationListener.h"
#include "support/LoggerStateGuard.h"
#include "ui/data/UiDataStorageNodeSelectorAnimationEnumeration.h"
#include "ui/data/UiDataStorageNodeSelectorBitmaskEnumeration.h"

namespace UiDataTesting {

using Kestrune::Ui::UiDataStorageAsset;
using Kestrune::Ui::UiDataStorageNode;
using Kestrune::Ui::UiDataStorageNodeAnimate;

/// An asset whose authored nodes are filed by the test, as the data file would file them.
class TestAsset : public UiDataStorageAsset {
    ENGINE_REFLECTED(TestAsset, UiDataStorageAsset)

public:
    template <typename T>
    Engine::Ref<T> Author(const std::string& identifier) {
        Engine::Ref<T> node = Engine::DataObject::CreateInstance<T>();
        node->identifier = identifier;
        node->asset = Engine::Ref<Kestrune::DataStorageAsset>(this);
        std::shared_ptr<NodeList>& list = nodeMap[Engine::TypeOf<T>().Name()];
        if (!list) list = std::make_shared<NodeList>();
        list->push_back(Engine::Ref<Kestrune::DataStorageNode>(node.TryGet()));
        return node;
    }
};

/// A shared flag read by data values: gives `value` while `used`.
class SharedFlag : public Kestrune::Ui::UiDataStorageNodeValue<bool> {
    ENGINE_REFLECTED(SharedFlag, UiDataStorageNode)

private:
    static void Reflect(Engine::TypeBuilder<SharedFlag>& builder) { ReflectValue(builder); }
};

/// A shared number read by data values: gives `value` while `used`.
class SharedNumber : public Kestrune::Ui::UiDataStorageNodeValue<std::int32_t> {
    ENGINE_REFLECTED(SharedNumber, UiDataStorageNode)

private:
    static void Reflect(Engine::TypeBuilder<SharedNumber>& builder) { ReflectValue(builder); }
};

/// A node with two data values and a reference to another node of its asset.
class Cell : public UiDataStorageNode {
    ENGINE_REFLECTED(Cell, UiDataStorageNode)

public:
    BooleanValue flag;
    LocalisationValue text;
    Engine::Ref<UiDataStorageNode> sibling;
    int initialised = 0;

    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override {
        UiDataStorageNode::OnInitialise(source);
        ++initialised;
    }
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        sibling = map.Remap(sibling);
        flag.RemapReference(map);
        text.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<Cell>& builder) {
        builder.Field("flag", &Cell::flag);
        builder.Field("text", &Cell::text);
        builder.Field("sibling", &Cell::sibling);
    }
};

/// Another node kind, for lookups by kind.
class Label : public UiDataStorageNode {
    ENGINE_REFLECTED(Label, UiDataStorageNode)
};

/// A version text with an experiment hash as its suffix.
class HashedVersion : public Kestrune::Ui::UiDataStorageNodeVersionText {
    ENGINE_REFLECTED(HashedVersion, Kestrune::Ui::UiDataStorageNodeVersionText)

public:
    std::string hash;
    std::string Suffix() const override { return hash; }
};

/// A converter that answers "<language>:<key>" in its settable language.
class TestConverter : public Engine::DataObject, public Kestrune::ILocalisationConverter {
    ENGINE_REFLECTED(TestConverter, Engine::DataObject)

public:
    std::string language = "en";

    std::string Language() const override { return language; }
    std::string LanguageCode() const override { return language + "-GB"; }
    std::string ConvertLocalisationText(const std::string& key) override { return language + ":" + key; }
};

/// A UI manager with no sound manager and the converter a test gives it (none by default).
class TestUiManager : public Kestrune::Ui::UiManager {
    ENGINE_COMPONENT(TestUiManager, Kestrune::Ui::UiManager)
    ENGINE_INTERFACES(Kestrune::Ui::IUiManager);

public:
    Engine::Ref<Kestrune::ILocalisationConverter> converter;

    Engine::Ref<Kestrune::ILocalisationConverter> LocalisationConverter() const override { return converter; }
    Engine::Ref<Kestrune::Ui::UiSoundManager> SoundManager() const override { return {}; }
};

/// The states of the fixture's animated menu, named out of value order.
enum class Menu : std::int32_t { Closed = 0, Open = 1, Settings = 2 };
/// The fixture's flags; bit 3 has no name.
enum class Flag : std::int32_t { A = 1, B = 2, C = 4 };

/// An animated selector whose sounds the test authors.
class MenuSelector : public Kestrune::Ui::UiDataStorageNodeSelectorAnimationEnumeration<Menu> {
    ENGINE_REFLECTED(MenuSelector, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<MenuSelector>& builder) { ReflectEnumeration(builder); }

public:
    const std::vector<BaseAudio>* BaseAudioTriggers() const override { return triggers.empty() ? nullptr : &triggers; }
    std::vector<BaseAudio> triggers;
};

/// A selector over the fixture's flags.
class FlagSelector : public Kestrune::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<Flag> {
    ENGINE_REFLECTED(FlagSelector, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<FlagSelector>& builder) { ReflectBitmask(builder); }
};

/// An initialiser whose one manager of its own is the test's UI manager, so nodes can trigger
/// notifications through it.
class UiTestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(UiTestInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<TestUiManager>();
    }
};

/// A listener key for notification registrations.
class TestListener : public virtual Kestrune::NotificationManagement::INotificationListener {};

/// A test UI manager that keeps the clips it is asked to play instead of passing them on.
class SoundRecordingUiManager : public TestUiManager {
    ENGINE_COMPONENT(SoundRecordingUiManager, TestUiManager)
    ENGINE_INTERFACES(Kestrune::Ui::IUiManager);

public:
    std::vector<Kestrune::AudioManagement::AudioClipProperties> playedClips;

    void TriggerNotification(Kestrune::NotificationManagement::INotification& notification) override {
        if (auto* play = dynamic_cast<Kestrune::AudioManagement::NotificationPlayAudioClip*>(&notification))
            playedClips.push_back(*play->properties);
    }
};

inline void AddUiDataTestTypes(Engine::Registry& registry) {
    registry.Class<TestAsset>("Test.TestAsset");
    registry.Class<SharedFlag>("Test.SharedFlag");
    registry.Class<SharedNumber>("Test.SharedNumber");
    registry.Class<Cell>("Test.Cell");
    registry.Class<Label>("Test.Label");
    registry.Class<TestUiManager>("Test.TestUiManager");
    registry.Enum<Menu>("Test.Menu", ENGINE_ENUM_NAMES(Closed, Settings, Open));
    registry.Enum<Flag>("Test.Flag", ENGINE_ENUM_NAMES(A, B, C)).FlagsEnum();
    registry.Class<MenuSelector>("Test.MenuSelector");
    registry.Class<FlagSelector>("Test.FlagSelector");
    registry.Class<UiTestInitialiser>("Test.UiTestInitialiser");
    registry.Class<TestConverter>("Test.TestConverter");
    registry.Class<HashedVersion>("Test.HashedVersion");
    registry.Class<SoundRecordingUiManager>("Test.SoundRecordingUiManager");
}

inline Engine::Registry& TestRegistry() { return UiTesting::RegistryWith<&AddUiDataTestTypes>(); }

/// A fresh engine with the fixture's registry current.
class UiDataTest : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;

    /// A UI manager whose converter answers in `language`, on a scene object of its own.
    static Engine::Ref<TestUiManager> ManagerSpeaking(const std::string& language, Engine::Ref<TestConverter>* converterOut = nullptr) {
        Engine::Ref<TestUiManager> manager = Engine::SceneObject::Create("Ui")->AddComponent<TestUiManager>();
        Engine::Ref<TestConverter> converter = Engine::DataObject::CreateInstance<TestConverter>();
        converter->language = language;
        manager->converter = Engine::Ref<Kestrune::ILocalisationConverter>(converter.TryGet());
        if (converterOut != nullptr) *converterOut = converter;
        return manager;
    }
};

/// A UI manager started by an initialiser (so notifications reach listeners) and an initialised
/// asset for the test's nodes.
class RunningUiManagerTest : public UiDataTest {
protected:
    void SetUp() override {
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<UiTestInitialiser>();
        NextFrame();
        NextFrame();
        manager = initialiser->GetManager<TestUiManager>();
        ASSERT_TRUE(manager);
    }

    /// Listens for TNotification and keeps a copy of each one.
    template <typename TNotification>
    std::shared_ptr<std::vector<TNotification>> Record() {
        auto received = std::make_shared<std::vector<TNotification>>();
        manager->notificationManager()->template Listen<TNotification>(&listener, [received](TNotification& notification) { received->push_back(notification); });
        return received;
    }

    static void NextFrame() { Engine::Application::Step(0.02); }

    TestSupport::LoggerStateGuard logger;
    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    Engine::Ref<UiTestInitialiser> initialiser;
    Engine::Ref<TestUiManager> manager;
    TestListener listener;
};

} // namespace UiDataTesting
