// An authored panel of selector, enable, button and input nodes read through the data-file reader:
// enumeration states and flag sets by name, the buttons' settings, and data values' constants.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/scene/DataFileReader.h"
#include "support/TestData.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeInput.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"

namespace {

using namespace UiDataTesting;

/// The authored test panel read through the data-file reader, its load steps run.
Engine::Ref<TestAsset> ReadPanel(const std::string& text) {
    // The name "panel.json" given to Parse is the one the failing-load test looks for in the
    // exception's message, so both must change together.
    const Engine::DataFileReader::LoadedData loaded = Engine::DataFileReader::ReadDataAsset(Engine::DataFileReader::Parse(text, "panel.json"), "Panel", {});
    // The load steps run for every object the read made, and before the asset is handed out. An
    // exception from reading or from a load step leaves this function, which the failing-load test
    // relies on.
    for (const Engine::Ref<Engine::DataObject>& made : loaded.made) Engine::DataObject::FinishLoading(made);
    return loaded.asset.As<TestAsset>();
}

// The text is returned unparsed so that a test can alter it before the load. A file that cannot be
// opened gives an empty string here.
std::string PanelText() {
    std::ifstream file(TestSupport::TestData() / "ui" / "selectors" / "panel.json");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(RunningUiManagerTest, AnAuthoredPanelGivesItsSelectorsButtonsAndInputsTheirStoredStates) {
    const Engine::Ref<TestAsset> panel = ReadPanel(PanelText());
    ASSERT_TRUE(panel);
    panel->Initialise(manager);
    // Nodes are taken by their position in the storage, so their order is part of the test: a node
    // inserted in front of these shifts every later index.
    const auto toggle = panel->UiDataStorage().at(0).As<Kestrune::Ui::UiDataStorageNodeSelectorToggle>();
    const auto badges = panel->UiDataStorage().at(1).As<FlagSelector>();
    const auto banner = panel->UiDataStorage().at(2).As<Kestrune::Ui::UiDataStorageNodeEnable>();
    const auto close = panel->UiDataStorage().at(3).As<Kestrune::Ui::UiDataStorageNodeButton>();
    const auto email = panel->UiDataStorage().at(4).As<Kestrune::Ui::UiDataStorageNodeInput>();
    // Stops the test before any empty reference is used, for instance when a node turns out to be
    // of another type.
    ASSERT_TRUE(toggle && badges && banner && close && email);
    EXPECT_EQ(toggle->CurrentStateString(), "Off");
    // A flag set lists its names joined by a comma without a space.
    EXPECT_EQ(badges->CurrentStateString(), "A,C");
    EXPECT_EQ(banner->CurrentStateString(), "Default") << "an authored constant is not a set";
    EXPECT_TRUE(banner->enabledSelf.Value());
    EXPECT_TRUE(close->UseClickAnimation());
    EXPECT_FALSE(close->singleTouch);
    EXPECT_EQ(close->hapticMode, Kestrune::Ui::UiDataStorageNodeButton::HapticMode::LightImpact);
    EXPECT_EQ(close->pressedSound, Kestrune::Ui::UiSoundManager::ButtonSound::Close);
    EXPECT_EQ(close->backButtonMode, Kestrune::Ui::UiDataStorageNodeButton::BackButtonMode::Back);
    EXPECT_EQ(close->holdDuration.Value(), 0.5f);
    EXPECT_EQ(email->contentType.Value(), Kestrune::Ui::UiDataStorageNodeInput::ContentType::EmailAddress);
    EXPECT_EQ(email->characterLimitValue.Value(), 64);
    panel->Shutdown();
}

TEST_F(RunningUiManagerTest, AnAuthoredStateThatIsNotANameFailsTheLoad) {
    std::string text = PanelText();
    // The search includes the quotes, so 5 is three letters plus two quote marks. Only the first
    // match is replaced, and the message expected below shows that this has to be the toggle's
    // state.
    text.replace(text.find("\"Off\""), 5, "\"Of\"");
    try {
        ReadPanel(text);
        // Reached only when nothing was thrown. The handler below takes engine exceptions only, so
        // another type would fail the test as an uncaught one.
        ADD_FAILURE() << "the load succeeded";
    } catch (const Engine::Exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("panel.json"), std::string::npos) << message;
        EXPECT_NE(message.find("'Of' is not a member of Kestrune.Ui.UiDataStorageNodeSelectorToggle+State"), std::string::npos) << message;
    }
}

} // namespace
