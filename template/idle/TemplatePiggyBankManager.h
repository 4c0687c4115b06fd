#pragma once
// The piggy bank's manager, acquired by the template's start-up only when the template's data holds
// a piggy bank. It keeps a saved amount that grows up to the data's cap, tells listeners when the
// amount changes and when a deposit overflows the cap.
//
// A write reads the stored amount first when it has not been read yet, so a write before the first
// read compares with what is saved rather than with itself (and is not dropped). Amounts that are
// not finite are refused.

#include <optional>
#include <string>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune {
class SaveGameManager;
} // namespace Kestrune

namespace Template {

class BaseTemplateGameManager;
class BaseTemplateInitialiser;
class MetaDataStorageIdlePiggyBank;

/// The piggy bank's manager (see the top of this header).
class TemplatePiggyBankManager : public Kestrune::Manager {
    ENGINE_COMPONENT(TemplatePiggyBankManager, Kestrune::Manager)

public:
    static inline const std::string PiggyBankManagerKeyPrefix = "PiggyBankManager_";
    static inline const std::string PiggyBankAmountKey = "Amount";
    static inline const std::string PiggyBankKey = PiggyBankManagerKeyPrefix + "_" + PiggyBankAmountKey;

    /// The amount, read from the save game (default: the starting amount) on first use.
    double PiggyBank();
    /// Keeps the amount, capped; raises PiggyBankFull with the overflow and PiggyBankHasChanged on a
    /// change, and saves it. ArgumentOutOfRangeException for an amount that is not finite.
    void SetPiggyBank(double value);
    /// The amount in memory equals the cap; false while it has not been read.
    bool IsPiggyBankFull() const;
    /// The data's starting amount.
    double GetStartingAmount() const;

    Engine::Ref<Template::BaseTemplateInitialiser> BaseTemplateInitialiser() const { return baseTemplateInitialiser; }
    Engine::Ref<Template::BaseTemplateGameManager> BaseTemplateGameManager() const { return baseTemplateGameManager; }
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const { return saveGameManager; }
    Engine::Ref<MetaDataStorageIdlePiggyBank> PiggyBankData() const { return piggyBankData; }

    /// (previous amount, new amount).
    Engine::Event<double, double> PiggyBankHasChanged;
    /// The amount above the cap.
    Engine::Event<double> PiggyBankFull;

protected:
    /// The base step; takes the template initialiser (InvalidOperationException for another), its
    /// game manager and save game, and the one piggy bank node of its template data.
    void OnInitialise() override;

private:
    Engine::Ref<Template::BaseTemplateInitialiser> baseTemplateInitialiser;
    Engine::Ref<Template::BaseTemplateGameManager> baseTemplateGameManager;
    Engine::Ref<Kestrune::SaveGameManager> saveGameManager;
    Engine::Ref<MetaDataStorageIdlePiggyBank> piggyBankData;
    std::optional<double> piggyBank;
};

} // namespace Template
