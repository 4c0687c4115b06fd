#pragma once
// The template's experiment manager: owns the experiment variables (named, typed tuning values that
// start from a default and may be overridden by the remote configuration), their factories, the
// advert variables every template flavour has, and reports every applied variant to analytics.
//
// A variable's identifier (at most 12 characters) is also its remote-configuration key; the last
// accepted remote text is stored in the template's save game under "StoredExperiments" + identifier.
// Remote texts are outside input: a text a variable refuses (wrong type, out of range, not finite)
// leaves it at its value, and is logged once for each distinct text. Numbers are read locale-free
// ("0.5" is one half on every device); wildcard texts are matched by a linear matcher, never a
// regular expression.
//
// Variables are plain objects owned by variableMap; readers keep them through their typed interface.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/core/versioning/VersionNumber.h"
#include "services/experiments/ExperimentManager.h"

namespace Template {

class BaseTemplateInitialiser;
class TemplateAnalyticsManager;
class TemplateExperimentDefaults;

/// The template's experiment manager (abstract; see the top of this header).
class BaseTemplateExperimentManager : public Kestrune::Experiments::ExperimentManager {
    ENGINE_COMPONENT(BaseTemplateExperimentManager, Kestrune::Experiments::ExperimentManager)

public:
    /// IVariable<> is the untyped side the manager feeds; IVariable<T> the typed side readers keep.
    template <typename T = void>
    class IVariable;
    template <typename T>
    class Variable;
    class BooleanVariable;
    class IntegerVariable;
    class DoubleVariable;
    class StringVariable;
    class WildcardVariable;
    class Vector2Variable;
    class VersionNumberVariable;
    template <typename T>
    class EnumerationVariable;

    /// Creates the variables from the runtime configuration's experiment defaults, runs
    /// `createCustomVariables` when given, then starts applying the remote configuration.
    /// InvalidOperationException when the initialiser has no runtime configuration.
    void Initialise(const Engine::Action<>& createCustomVariables);

    /// The identifiers of every variable.
    std::set<std::string> ExperimentSet() const override;
    /// Hands the text to the variable of that identifier and reports the variant to analytics (also
    /// when the variable refused it); nothing for an identifier without a variable.
    void SetExperimentVariant(const std::string& experiment, const std::string& variant) override;
    /// Takes the variable of that identifier back to its default.
    void ClearExperimentVariant(const std::string& experiment) override;
    /// The initialiser's analytics manager.
    Engine::Ref<Kestrune::Analytics::AnalyticsManager> AnalyticsManager() const override;

    /// The initialiser's template analytics manager; empty when it has none.
    Engine::Ref<Template::TemplateAnalyticsManager> TemplateAnalyticsManager() const;
    /// The manager's initialiser seen as the template's initialiser.
    Engine::Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    /// The initialiser's save game, where the variables keep their last remote texts.
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const;

    // ---- Factories: each variable registers itself under its identifier ----

    std::shared_ptr<IVariable<bool>> CreateBooleanVariable(const std::string& key, bool defaultValue, bool useStoredValue = true);
    std::shared_ptr<IVariable<std::int32_t>> CreateIntegerVariable(const std::string& key, std::int32_t defaultValue,
                                                                   bool useStoredValue = true);
    std::shared_ptr<IVariable<double>> CreateDoubleVariable(const std::string& key, double defaultValue, bool useStoredValue = true);
    std::shared_ptr<IVariable<std::string>> CreateStringVariable(const std::string& key, const std::string& defaultValue,
                                                                 bool useStoredValue = true);
    std::shared_ptr<IVariable<std::string>> CreateWildcardVariable(const std::string& key, const std::string& defaultValue,
                                                                   bool useStoredValue = true);
    std::shared_ptr<IVariable<Engine::Vector2>> CreateVector2Variable(const std::string& key, Engine::Vector2 defaultValue,
                                                                      bool useStoredValue = true);
    std::shared_ptr<IVariable<Kestrune::VersionNumber>> CreateVersionNumberVariable(const std::string& key,
                                                                                    const Kestrune::VersionNumber& defaultValue,
                                                                                    bool useStoredValue = true);
    template <typename T>
        requires std::is_enum_v<T>
    std::shared_ptr<IVariable<T>> CreateEnumerationVariable(const std::string& key, T defaultValue, bool useStoredValue = true);

    // ---- The advert variables ----

    const std::shared_ptr<IVariable<bool>>& AdvertsDisabled() const { return advertsDisabled; }
    const std::shared_ptr<IVariable<bool>>& BannersEnabled() const { return bannersEnabled; }
    const std::shared_ptr<IVariable<bool>>& InterstitialsEnabled() const { return interstitialsEnabled; }
    const std::shared_ptr<IVariable<bool>>& RewardedVideosEnabled() const { return rewardedVideosEnabled; }
    const std::shared_ptr<IVariable<bool>>& BypassRewardedVideos() const { return bypassRewardedVideos; }
    const std::shared_ptr<IVariable<double>>& AdvertInterval() const { return advertInterval; }
    const std::shared_ptr<IVariable<double>>& AdvertBlockTime() const { return advertBlockTime; }
    const std::shared_ptr<IVariable<double>>& FirstSessionAdvertBlockTime() const { return firstSessionAdvertBlockTime; }
    const std::shared_ptr<IVariable<std::string>>& InterstitalsDisabledSegment() const { return interstitalsDisabledSegment; }
    const std::shared_ptr<IVariable<std::string>>& BannersDisabledSegment() const { return bannersDisabledSegment; }
    const std::shared_ptr<IVariable<std::string>>& RewardedVideoDisabledSegment() const { return rewardedVideoDisabledSegment; }
    const std::shared_ptr<IVariable<std::string>>& RewardedVideoBypassedSegment() const { return rewardedVideoBypassedSegment; }

protected:
    BaseTemplateExperimentManager() = default;

    /// Creates the variable map, then the experiment manager's steps.
    void OnInitialise() override;
    /// Creates the advert variables, in order, from `defaults`.
    virtual void CreateVariables(const TemplateExperimentDefaults& defaults);

    /// Every variable by identifier.
    std::map<std::string, std::shared_ptr<IVariable<>>> variableMap;

private:
    template <typename TVariable, typename TValue>
    std::shared_ptr<TVariable> Make(const std::string& key, TValue defaultValue, bool useStoredValue);
    /// Adds a new variable to the map; ArgumentException for an identifier already there.
    void Register(const std::string& id, std::shared_ptr<IVariable<>> variable);
    /// Logs a refused remote text once for each distinct text of that identifier.
    void LogRefused(const std::string& experiment, const std::string& variant);

    /// The last refused remote text of each identifier.
    std::map<std::string, std::string> refusedVariantMap;

    std::shared_ptr<IVariable<bool>> advertsDisabled;
    std::shared_ptr<IVariable<bool>> bannersEnabled;
    std::shared_ptr<IVariable<bool>> interstitialsEnabled;
    std::shared_ptr<IVariable<bool>> rewardedVideosEnabled;
    std::shared_ptr<IVariable<bool>> bypassRewardedVideos;
    std::shared_ptr<IVariable<double>> advertInterval;
    std::shared_ptr<IVariable<double>> advertBlockTime;
    std::shared_ptr<IVariable<double>> firstSessionAdvertBlockTime;
    std::shared_ptr<IVariable<std::string>> interstitalsDisabledSegment;
    std::shared_ptr<IVariable<std::string>> bannersDisabledSegment;
    std::shared_ptr<IVariable<std::string>> rewardedVideoDisabledSegment;
    std::shared_ptr<IVariable<std::string>> rewardedVideoBypassedSegment;
};

/// The untyped side of a variable, used by the manager to feed remote texts.
template <>
class BaseTemplateExperimentManager::IVariable<void> {
public:
    virtual ~IVariable() = default;
    /// Parses and applies a remote text; false (and nothing changed) when the text is refused.
    virtual bool Set(const std::string& stringValue) = 0;
    /// The value as text.
    virtual std::string StringValue() const = 0;
    /// Deletes the stored text and goes back to the default.
    virtual void Clear() = 0;
};

/// The typed side of a variable, kept by readers.
template <typename T>
class BaseTemplateExperimentManager::IVariable {
public:
    virtual ~IVariable() = default;
    /// Raised when Set or Clear changes the value.
    virtual Engine::Event<>& ValueHasChanged() = 0;
    virtual const T& Value() const = 0;
    virtual const std::string& Id() const = 0;
    /// Whether `value` matches the variable's value (equality, or a wildcard match).
    virtual bool Compare(const T& value) const = 0;
};

/// A named, typed experiment variable (see the top of this header).
template <typename T>
class BaseTemplateExperimentManager::Variable : public IVariable<T>, public IVariable<> {
public:
    static constexpr int MaximumIdLength = 12;

    Engine::Event<>& ValueHasChanged() override { return valueHasChanged; }
    const T& Value() const override { return value_; }
    const std::string& Id() const override { return id_; }
    bool Compare(const T& value) const override { return SameValue(value); }

    bool Set(const std::string& stringValue) override {
        const T previous = value_;
        if (!SetValue(stringValue)) return false;
        if (Engine::Ref<Kestrune::SaveGameManager> save = Manager()->SaveGameManager()) save->SetString(SaveKey(), stringValue);
        if (!SameValue(previous)) valueHasChanged.Raise();
        return true;
    }
    void Clear() override {
        const T previous = value_;
        if (Engine::Ref<Kestrune::SaveGameManager> save = Manager()->SaveGameManager()) save->DeleteKey(SaveKey());
        AssignDefault();
        if (!SameValue(previous)) valueHasChanged.Raise();
    }

    /// The owning manager.
    const Engine::Ref<BaseTemplateExperimentManager>& Manager() const { return manager_; }
    const T& Default() const { return default_; }
    /// "StoredExperiments" followed by the identifier.
    std::string SaveKey() const { return "StoredExperiments" + id_; }
    /// The stored text, "" when absent.
    std::string StoredValueString() const {
        Engine::Ref<Kestrune::SaveGameManager> save = Manager()->SaveGameManager();
        return save ? save->GetString(SaveKey(), "") : std::string();
    }
    virtual bool HasStoredValue() const { return !StoredValueString().empty(); }

protected:
    /// InvalidOperationException for an identifier longer than MaximumIdLength.
    Variable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, T defaultValue)
        : value_(defaultValue), manager_(&ownerManager), id_(std::move(experimentId)), default_(std::move(defaultValue)) {
        if (id_.size() > static_cast<std::size_t>(MaximumIdLength))
            throw Engine::InvalidOperationException("Experiment ID: " + id_ + ": is too long. Maximum id length is " +
                                                    std::to_string(MaximumIdLength));
    }

    /// Parses the text and assigns the value; false when the text is refused, the value unchanged.
    virtual bool SetValue(const std::string& text) = 0;
    /// Sets the value to the default.
    virtual void AssignDefault() { value_ = default_; }
    /// The variable's value equals `value` by the type's own equality.
    bool SameValue(const T& value) const { return value_ == value; }
    /// A hook for diagnostics; discards its message.
    virtual void Log(const std::string& message) const { (void)message; }

    T value_;

private:
    friend class BaseTemplateExperimentManager;

    /// The start value: the default, or with `useStoredValue` false the stored text when it parses.
    void Start(bool useStoredValue) {
        // useStoredValue true starts from the default without reading the store.
        if (useStoredValue || !HasStoredValue() || !SetValue(StoredValueString())) AssignDefault();
        Log("Registering variable " + id_ + "; " + StringValue());
    }

    Engine::Ref<BaseTemplateExperimentManager> manager_;
    std::string id_;
    T default_;
    Engine::Event<> valueHasChanged;
};

/// "true", "1", "yes", "on" or "false", "0", "no", "off", in any case.
class BaseTemplateExperimentManager::BooleanVariable final : public Variable<bool> {
public:
    BooleanVariable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, bool defaultValue)
        : Variable(ownerManager, std::move(experimentId), defaultValue) {}
    static const std::set<std::string>& TrueValues();
    static const std::set<std::string>& FalseValues();
    /// The value of one of the two lists; false for any other text.
    static bool TryConvertFromString(const std::string& text, bool& value);
    std::string StringValue() const override { return value_ ? "True" : "False"; }

protected:
    bool SetValue(const std::string& text) override;
};

/// A 32-bit integer: optional sign, surrounding white space; out of range is refused.
class BaseTemplateExperimentManager::IntegerVariable final : public Variable<std::int32_t> {
public:
    IntegerVariable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, std::int32_t defaultValue)
        : Variable(ownerManager, std::move(experimentId), defaultValue) {}
    std::string StringValue() const override { return std::to_string(value_); }

protected:
    bool SetValue(const std::string& text) override;
};

/// A finite 64-bit floating-point number, read locale-free: sign, digits, decimal point, exponent.
class BaseTemplateExperimentManager::DoubleVariable final : public Variable<double> {
public:
    DoubleVariable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, double defaultValue)
        : Variable(ownerManager, std::move(experimentId), defaultValue) {}
    std::string StringValue() const override;

protected:
    bool SetValue(const std::string& text) override;
};

/// Any text, unchanged.
class BaseTemplateExperimentManager::StringVariable final : public Variable<std::string> {
public:
    StringVariable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, std::string defaultValue)
        : Variable(ownerManager, std::move(experimentId), std::move(defaultValue)) {}
    std::string StringValue() const override { return value_; }

protected:
    bool SetValue(const std::string& text) override {
        value_ = text;
        return true;
    }
};

/// Any text, unchanged, used as a pattern: "*" any run of characters (also none), "?" any one
/// character, everything else literal; case-sensitive and over the whole text. Compare is false
/// while the value is empty.
class BaseTemplateExperimentManager::WildcardVariable final : public Variable<std::string> {
public:
    WildcardVariable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, std::string defaultValue)
        : Variable(ownerManager, std::move(experimentId), std::move(defaultValue)) {}
    std::string StringValue() const override { return value_; }
    bool Compare(const std::string& text) const override;
    /// Whether the whole `text` matches `pattern`. Two pointers with one saved star position: no
    /// recursion, at most |pattern| x |text| steps, whatever the pattern.
    static bool Match(std::string_view pattern, std::string_view text);

protected:
    bool SetValue(const std::string& text) override {
        value_ = text;
        UpdateRegex();
        return true;
    }
    void AssignDefault() override {
        Variable::AssignDefault();
        UpdateRegex();
    }

private:
    friend class BaseTemplateExperimentManager;
    /// The compiled pattern from the value; none for an empty value.
    void UpdateRegex();
    /// The compiled pattern; none while the value is empty.
    std::optional<std::string> regex;
};

/// Two floats, "(x, y)": the brackets dropped, split at ","; exactly two finite float texts.
class BaseTemplateExperimentManager::Vector2Variable final : public Variable<Engine::Vector2> {
public:
    Vector2Variable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, Engine::Vector2 defaultValue)
        : Variable(ownerManager, std::move(experimentId), defaultValue) {}
    static bool ConvertStringToVector2(const std::string& text, Engine::Vector2& value);
    std::string StringValue() const override;

protected:
    bool SetValue(const std::string& text) override;
};

/// A dotted version number; the empty text is refused. "1.2" equals "1.2.0".
class BaseTemplateExperimentManager::VersionNumberVariable final : public Variable<Kestrune::VersionNumber> {
public:
    VersionNumberVariable(BaseTemplateExperimentManager& ownerManager, std::string experimentId,
                          Kestrune::VersionNumber defaultValue)
        : Variable(ownerManager, std::move(experimentId), std::move(defaultValue)) {}
    std::string StringValue() const override { return value_.ToString(); }

protected:
    bool SetValue(const std::string& text) override;
};

/// The name of one of the enumeration's members, in any case.
template <typename T>
class BaseTemplateExperimentManager::EnumerationVariable final : public Variable<T> {
public:
    EnumerationVariable(BaseTemplateExperimentManager& ownerManager, std::string experimentId, T defaultValue)
        : Variable<T>(ownerManager, std::move(experimentId), defaultValue) {}
    std::string StringValue() const override {
        const Engine::Type& type = Engine::Registry::Current().Get<T>();
        for (const auto& [name, raw] : type.EnumMembers())
            if (raw == static_cast<std::int64_t>(this->value_)) return std::string(name);
        return std::to_string(static_cast<std::int64_t>(this->value_));
    }

protected:
    bool SetValue(const std::string& text) override {
        const Engine::Type& type = Engine::Registry::Current().Get<T>();
        for (const auto& [name, raw] : type.EnumMembers()) {
            if (EqualIgnoringCase(name, text)) {
                this->value_ = static_cast<T>(raw);
                return true;
            }
        }
        return false;
    }

private:
    static bool EqualIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }
};

template <typename TVariable, typename TValue>
std::shared_ptr<TVariable> BaseTemplateExperimentManager::Make(const std::string& key, TValue defaultValue, bool useStoredValue) {
    auto variable = std::make_shared<TVariable>(*this, key, std::move(defaultValue));
    variable->Start(useStoredValue);
    Register(key, variable);
    return variable;
}

template <typename T>
    requires std::is_enum_v<T>
std::shared_ptr<BaseTemplateExperimentManager::IVariable<T>>
BaseTemplateExperimentManager::CreateEnumerationVariable(const std::string& key, T defaultValue, bool useStoredValue) {
    return Make<EnumerationVariable<T>>(key, defaultValue, useStoredValue);
}

} // namespace Template
