#pragma once
// The manager of the in-game debug menu. The menu is not part of this build: the manager keeps its
// title and watermark, and its other operations stay callable and do nothing, so scene initialisers
// and data managers can hold it unconditionally. Its attributes mark the properties such a menu
// would present; nothing reads them.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/lang/Attribute.h"
#include "engine/lang/Value.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune {

class SaveGameManager;
class SceneInitialiser;

/// The debug menu's manager (see the top of this header).
class DebugManager : public Manager {
    ENGINE_COMPONENT(DebugManager, Manager)

public:
    /// How an option is presented.
    enum class OptionFlag : std::int32_t {
        None = 0,
        HideValue = 1,
        UseSubOption = 2,
        CloseWhenPressed = 4,
    };
    /// The union of two sets of flags.
    friend constexpr OptionFlag operator|(OptionFlag lhs, OptionFlag rhs) {
        return static_cast<OptionFlag>(static_cast<std::int32_t>(lhs) | static_cast<std::int32_t>(rhs));
    }
    /// The flags both sets hold.
    friend constexpr OptionFlag operator&(OptionFlag lhs, OptionFlag rhs) {
        return static_cast<OptionFlag>(static_cast<std::int32_t>(lhs) & static_cast<std::int32_t>(rhs));
    }

    /// Marks a property as an option of the debug menu.
    class OptionAttribute : public Engine::Attribute {
        ENGINE_REFLECTED(OptionAttribute, Engine::Attribute)

    public:
        explicit OptionAttribute(std::string optionName, OptionFlag optionFlags = OptionFlag::None, std::string optionToggleName = {},
                                 std::string displayFormat = {}, int order = 0);

        /// The option's label.
        const std::string& Name() const { return name_; }
        /// How the option is presented.
        OptionFlag Flags() const { return flags_; }
        /// The label of the option's toggle.
        const std::string& ToggleName() const { return toggleName_; }
        /// The format of the shown value.
        const std::string& DisplayFormat() const { return displayFormat_; }
        /// The option's place among its siblings.
        int Order() const { return order_; }

    private:
        static void Reflect(Engine::TypeBuilder<OptionAttribute>& builder);

        std::string name_;
        OptionFlag flags_;
        std::string toggleName_;
        std::string displayFormat_;
        int order_;
    };

    /// Limits a numeric option to a range.
    class RangeAttribute : public Engine::Attribute {
        ENGINE_REFLECTED(RangeAttribute, Engine::Attribute)

    public:
        RangeAttribute(float rangeMinimum, float rangeMaximum);

        /// The lowest value.
        float Minimum() const { return minimum_; }
        /// The highest value.
        float Maximum() const { return maximum_; }

    private:
        static void Reflect(Engine::TypeBuilder<RangeAttribute>& builder);

        float minimum_;
        float maximum_;
    };

    /// Presents a text option as an edit field.
    class EditFieldAttribute : public Engine::Attribute {
        ENGINE_REFLECTED(EditFieldAttribute, Engine::Attribute)

    public:
        EditFieldAttribute(std::string fieldTitle, int fieldMaximumCharacters);

        /// The field's title.
        const std::string& Title() const { return title_; }
        /// The longest text the field takes.
        int MaximumCharacters() const { return maximumCharacters_; }

    private:
        static void Reflect(Engine::TypeBuilder<EditFieldAttribute>& builder);

        std::string title_;
        int maximumCharacters_;
    };

    DebugManager();
    ~DebugManager() override;

    /// The menu's title; null until set.
    const std::optional<std::string>& Title() const { return title_; }
    /// Sets the menu's title.
    void SetTitle(std::optional<std::string> title) { title_ = std::move(title); }
    /// Sets the watermark shown in place of the default one (write-only from outside).
    void SetCustomWatermark(std::optional<std::string> watermark) { customWatermark_ = std::move(watermark); }

    /// Would list the object's options in the menu; no effect.
    void RegisterObject(const Engine::Value& debugObject, const std::string& debugObjectName = {});
    /// Would remove the object's options from the menu; no effect.
    void UnregisterObject(const Engine::Value& debugObject);
    /// Would reset the game (and the preference store when asked); no effect.
    void CompleteReset(bool clearPreferences = false);
    /// Would quit the game; no effect.
    void Quit();

private:
    static void Reflect(Engine::TypeBuilder<DebugManager>& builder);

    const std::optional<std::string>& CustomWatermark() const { return customWatermark_; }
    /// The manager's initialiser as a scene initialiser; empty for any other initialiser.
    Engine::Ref<Kestrune::SceneInitialiser> SceneInitialiser() const;
    /// The save game manager of the scene initialiser.
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const;

    std::optional<std::string> title_;
    std::optional<std::string> customWatermark_;
};

} // namespace Kestrune
