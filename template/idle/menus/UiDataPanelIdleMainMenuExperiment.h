/*
 * Gathers the nodes of the bank panel, with a currency prefix and an experiment toggle, in a
 * record apart from the main one. Reflect pairs each member with a name, and the engine's
 * reflection sees the members through those pairs. The class has no behaviour of its own: code
 * that holds the record reads the references and acts on the nodes.
 */
#pragma once
// The idle main menu's second record, in a secondary storage of "uiscene_idle": the bank collect
// panel and the experiment's currency prefix.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeFloatValue.h"
#include "ui/data/UiDataStorageNodeNumberCountText.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeStringValue.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"

namespace Template {

/// The idle main menu's experiment record (see the top of this header).
class UiDataPanelIdleMainMenuExperiment : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelIdleMainMenuExperiment, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelIdleMainMenuExperiment>& builder) {
    // Each call ties a text name to a member pointer. The compiler checks the pointer but not the
    // text, so renaming a member leaves the old string in place, and a new member needs its own
    // line here.
    builder.Field("currencyPrefixString", &UiDataPanelIdleMainMenuExperiment::currencyPrefixString);
    builder.Field("experimentSelector", &UiDataPanelIdleMainMenuExperiment::experimentSelector);
    builder.Field("bankCurrencyText", &UiDataPanelIdleMainMenuExperiment::bankCurrencyText);
    // The string and the member share this exact spelling; anything that looks the field up by
    // name must use it too.
    builder.Field("bankRewardMultipier", &UiDataPanelIdleMainMenuExperiment::bankRewardMultipier);
    builder.Field("bankButton", &UiDataPanelIdleMainMenuExperiment::bankButton);
    builder.Field("bankCollectButton", &UiDataPanelIdleMainMenuExperiment::bankCollectButton);
    builder.Field("bankCollectRewardedButton", &UiDataPanelIdleMainMenuExperiment::bankCollectRewardedButton);
    builder.Field("bankRewardedCurrencyText", &UiDataPanelIdleMainMenuExperiment::bankRewardedCurrencyText);
    builder.Field("bankCollectBounce", &UiDataPanelIdleMainMenuExperiment::bankCollectBounce);
    builder.Field("bankCollectCoins", &UiDataPanelIdleMainMenuExperiment::bankCollectCoins);
    builder.Field("bankCollectCoinsDelay", &UiDataPanelIdleMainMenuExperiment::bankCollectCoinsDelay);
    }

public:
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeStringValue> currencyPrefixString;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> experimentSelector;
    // A count text node, whereas bankRewardedCurrencyText is a plain number text, so the two
    // amounts are driven through different node types.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberCountText> bankCurrencyText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> bankRewardMultipier;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> bankButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> bankCollectButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> bankCollectRewardedButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeNumberText> bankRewardedCurrencyText;
    Engine::Ref<UiDataStorageNodeBounce> bankCollectBounce;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeParticleArchetype> bankCollectCoins;
    // Held as a node, so the delay is a scene value and not a constant in code.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeFloatValue> bankCollectCoinsDelay;
};

} // namespace Template
