#pragma once
// Follows the keys of the analytics service's remote configuration and hands each key's remote text
// to the experiment of the same identifier, or clears an experiment whose key has disappeared.
//
//   - An update while the service says the configuration is not ready is ignored.
//   - Until Initialise the keys only wait; Initialise then applies them (SetupExperiments: every
//     experiment cleared, then every key applied). The first update after Initialise does the same;
//     later ones apply every present key and clear the experiments of keys that disappeared.
//   - The configuration is outside input: a text that is not a JSON object (or too large or too
//     deeply nested) is ignored as a whole, so the earlier overrides stay in place; it is logged once
//     for each distinct text. An empty object is a valid configuration and clears every key.

#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune::Analytics {
class AnalyticsManager;
}

namespace Kestrune::Experiments {

/// Feeds experiments from the remote configuration (abstract; see the top of this header).
class ExperimentManager : public Manager {
    ENGINE_COMPONENT(ExperimentManager, Manager)
    static void Reflect(Engine::TypeBuilder<ExperimentManager>& builder);

public:
    static inline const std::string LogCategory = "Kestrune.Experiments.ExperimentManager";
    /// The longest configuration text read, in bytes.
    static constexpr std::size_t MaximumConfigurationLength = 1 << 20;
    /// The deepest nesting of a configuration text read.
    static constexpr std::size_t MaximumConfigurationDepth = 32;

    // ---- Virtual operations (slot order) ----

    /// The analytics manager that applied variants are reported to.
    virtual Engine::Ref<Analytics::AnalyticsManager> AnalyticsManager() const = 0;
    /// Marks the manager initialised and applies a key set that has already arrived.
    virtual void Initialise();
    /// Whether Initialise has run (a manager taken over from the previous scene has).
    bool Initialised() const { return initialised; }
    /// The identifiers of all experiments.
    virtual std::set<std::string> ExperimentSet() const = 0;
    /// Hands the remote text of one key to its experiment.
    virtual void SetExperimentVariant(const std::string& experiment, const std::string& variant) = 0;
    /// Takes an experiment back to its default.
    virtual void ClearExperimentVariant(const std::string& experiment) = 0;

    /// The keys of the current remote configuration, read afresh; empty when it is not a JSON object.
    std::set<std::string> KeySet() const;
    /// The remote configuration has been updated (see the top of this header).
    void OnRemoteConfigsUpdatedEvent();

protected:
    ExperimentManager() = default;

    /// The manager steps, then follows the remote configuration (at once when it is ready).
    void OnInitialise() override;
    /// Stops following the remote configuration, then the manager steps.
    void OnShutdown() override;

    /// Every experiment cleared, then every key of keySet applied.
    void SetupExperiments();
    /// Every key of keySet applied, then every removed key cleared.
    void RefreshExperiments(const std::set<std::string>& removedSet);
    /// The remote text of one key.
    std::string GetRemoteConfigValue(const std::string& key) const;

    /// The keys of the last remote configuration seen; none until one has arrived.
    std::optional<std::set<std::string>> keySet;
    bool initialised = false;

private:
    /// The keys of a configuration text; none when it is not a JSON object within the limits.
    static std::optional<std::set<std::string>> ReadKeySet(const std::string& configurationText);

    /// The last refused configuration text, so that each distinct one is logged once.
    std::optional<std::string> refusedConfigurationText;
};

} // namespace Kestrune::Experiments
