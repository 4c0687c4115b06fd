/*
 * Keeps one capped amount, cached in memory and backed by the save game. OnInitialise collects the
 * initialiser, save game and data node and empties the cache. PiggyBank() fills the cache on the
 * first read, and SetPiggyBank() goes through that read before it compares, caps, raises events
 * and hands the amount to the save manager.
 */
#include "template/idle/TemplatePiggyBankManager.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/datastorage/MetaDataStorage.h"
#include "template/idle/BaseTemplateGameManager.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/economy/MetaDataStorageIdlePiggyBank.h"

namespace Template {

void TemplatePiggyBankManager::OnInitialise() {
    Manager::OnInitialise();
    auto* initialiser = dynamic_cast<Template::BaseTemplateInitialiser*>(Initialiser().TryGet());
    if (initialiser == nullptr)
        throw Engine::InvalidOperationException("TemplatePiggyBankManager needs a BaseTemplateInitialiser, not: " +
                                                (Initialiser() ? Initialiser()->GetType().FullName() : std::string("null")));
    baseTemplateInitialiser = Engine::Ref<Template::BaseTemplateInitialiser>(initialiser);
    baseTemplateGameManager = initialiser->BaseGameManager();
    saveGameManager = initialiser->SaveGameManager();
    if (!initialiser->templateMetaData) throw Engine::InvalidOperationException("TemplatePiggyBankManager: the initialiser has no template data");
    piggyBankData = initialiser->templateMetaData->GetSingleDataStorage<MetaDataStorageIdlePiggyBank>();
    // Emptied so that the next PiggyBank() reads from the save game just taken instead of an
    // amount cached earlier.
    piggyBank.reset();
}

double TemplatePiggyBankManager::GetStartingAmount() const { return piggyBankData ? piggyBankData->initialPiggyBankCurrency : 0.0; }

double TemplatePiggyBankManager::PiggyBank() {
    if (!piggyBank) {
        const double starting = GetStartingAmount();
        const double stored = saveGameManager ? saveGameManager->GetDouble(PiggyBankKey, starting) : starting;
        // A damaged save must not put a non-finite amount into play.
        piggyBank = std::isfinite(stored) ? stored : starting;
    }
    return *piggyBank;
}

void TemplatePiggyBankManager::SetPiggyBank(double value) {
    if (!std::isfinite(value)) throw Engine::ArgumentOutOfRangeException("value", "The piggy bank amount must be a finite number.");
    // Read first: a write before the first read compares with the stored amount.
    const double previous = PiggyBank();
    if (previous == value) return;
    double kept = value;
    const double cap = piggyBankData ? piggyBankData->piggyBankCap : 0.0;
    // With a cap of 100 and 90 kept, setting 130 keeps 100, raises PiggyBankFull with 30, then
    // PiggyBankHasChanged with 90 and 100. The amount is assigned before the event, so a listener
    // that reads it sees 100.
    if (kept > cap) {
        kept = cap;
        piggyBank = kept;
        PiggyBankFull.Raise(value - cap);
    }
    piggyBank = kept;
    // Already at the cap: the overflow was reported, but nothing changed, so there is no change
    // event and no save.
    if (kept == previous) return;
    PiggyBankHasChanged.Raise(previous, kept);
    if (saveGameManager) saveGameManager->SetDouble(PiggyBankKey, kept);
}

// The exact comparison works because SetPiggyBank assigns the cap value itself.
bool TemplatePiggyBankManager::IsPiggyBankFull() const { return piggyBank && piggyBankData && *piggyBank == piggyBankData->piggyBankCap; }

} // namespace Template
