#pragma once
// The settable value inside a UI data node. It reads, first match wins: the current value set by
// code, the shared value node it refers to (while that gives a value), the authored constant.
// Setting raises onAssigned on every assignment, onChanged (and the changed flag views poll) only
// when the value really changed, onSet on the step from not set to set, and Unset raises onUnset.
// Every change of what the value answers (Assigned, Value) from its own side also advances its
// version and raises onChanged or, where onChanged says nothing (a first set or an unset that keeps
// the held value), onStateChanged; Version() adds the shared value node's version, so each reader
// can keep its own last-seen version instead of sharing the one changed flag.
//
// Copying a data value copies its authored data only (constant and reference); the copy starts
// with no current value, no subscribers and its changed flag up. A node clone copies its values
// this way, so run-time state never reaches a clone.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Colour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/TextAnchor.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextOptions.h"
#include "framework/services/cache/CacheUrl.h"
#include "engine/object/Ref.h"
#include "framework/services/localisation/LocalisationString.h"
#include "ui/widgets/RectTransformInset.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// How a data value of T compares two values and what Unset assigns.
template <typename T>
struct DataValueTraits {
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<std::underlying_type_t<T>>(a) == static_cast<std::underlying_type_t<T>>(b);
        else
            return a == b;
    }
    static T Default() { return T{}; }
};

template <>
struct DataValueTraits<float> {
    // Two NaN values count as equal, so setting NaN again is no change.
    static bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    static float Default() { return 0.0f; }
};

template <>
struct DataValueTraits<Engine::Colour> {
    static bool Same(const Engine::Colour& a, const Engine::Colour& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
    static Engine::Colour Default() { return Engine::Colour(0.0f, 0.0f, 0.0f, 0.0f); }
};

template <>
struct DataValueTraits<Engine::Vector3> {
    // Exact components, not the engine's approximate vector comparison.
    static bool Same(const Engine::Vector3& a, const Engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static Engine::Vector3 Default() { return Engine::Vector3(0.0f, 0.0f, 0.0f); }
};

/// Object references compare by identity (a destroyed engine object counts as null).
template <typename U>
struct DataValueTraits<std::shared_ptr<U>> {
    static bool Same(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b) { return a.get() == b.get(); }
    static std::shared_ptr<U> Default() { return nullptr; }
};

template <typename U>
struct DataValueTraits<Engine::Ref<U>> {
    static bool Same(const Engine::Ref<U>& a, const Engine::Ref<U>& b) { return (!a && !b) || a.TryGet() == b.TryGet(); }
    static Engine::Ref<U> Default() { return Engine::Ref<U>(); }
};

/// The settable value inside a node (see the top of this header).
template <typename T>
class UiDataStorageNode::DataValue : public UiDataStorageNode::IDataValue {
public:
    using Traits = DataValueTraits<T>;

    DataValue() = default;
    DataValue(const DataValue& other) : constantValue(other.constantValue), constantValueSet(other.constantValueSet) {}
    DataValue& operator=(const DataValue& other) {
        constantValue = other.constantValue;
        constantValueSet = other.constantValueSet;
        return *this;
    }
    ~DataValue() override = default;

    /// The shared value node this value reads from, or null.
    virtual const UiDataStorageNodeValue<T>* Reference() const = 0;
    /// Points the shared reference at its clone when the map holds one.
    void RemapReference(const ReferenceMap& map) override = 0;

    /// Whether any source gives a value.
    bool Assigned() const override {
        if (currentValueSet || constantValueSet) return true;
        const UiDataStorageNodeValue<T>* reference = Reference();
        return reference != nullptr && reference->Assigned();
    }
    /// The changed flag, cleared.
    bool AcquireChanged() override { return std::exchange(changed, false); }
    /// The winning source; InvalidOperationException when none gives a value.
    virtual const T& Value() const {
        if (currentValueSet) return currentValue;
        const UiDataStorageNodeValue<T>* reference = Reference();
        if (reference != nullptr && reference->Assigned()) return reference->AssignedValue();
        if (constantValueSet) return constantValue;
        throw Engine::InvalidOperationException(
            "Value has not been set. Either use the element's default value or check the value of 'Assigned' to see is a value is set");
    }
    /// Sets the current value.
    virtual void SetValue(T value) {
        const bool wasSet = currentValueSet;
        currentValueSet = true;
        const bool reported = Assign(value);
        if (wasSet) return;
        if (!reported) {
            // Now assigned, with the value it held: no onChanged, yet readers must look again.
            ++version;
            if (onStateChanged) onStateChanged.Raise();
        }
        if (onSet) onSet.Raise(value);
    }
    /// Clears the current value: the value counts as not set and T's default is assigned. The mark
    /// is cleared first, so the unset's onChanged subscribers read what the value answers now.
    void Unset() {
        if (!currentValueSet) return;
        currentValueSet = false;
        if (!Assign(Traits::Default())) {
            ++version;
            if (onStateChanged) onStateChanged.Raise();
        }
        if (onUnset) onUnset.Raise();
    }
    /// Advances with every change of what the value answers: its own changes and those of the
    /// shared value node it reads from.
    std::uint64_t Version() const {
        const UiDataStorageNodeValue<T>* reference = Reference();
        return version + (reference != nullptr ? reference->Version() : 0);
    }

    /// Raised by every assignment of the current value (old, new).
    Engine::Event<const T&, const T&> onAssigned;
    /// Raised by an assignment that changes the current value (old, new).
    Engine::Event<const T&, const T&> onChanged;
    /// Raised when the value goes from not set to set.
    Engine::Event<const T&> onSet;
    /// Raised when a set value is cleared.
    Engine::Event<> onUnset;
    /// Raised when Assigned or Value changed without onChanged: a first set or an unset that keeps
    /// the held value.
    Engine::Event<> onStateChanged;

    /// The authored constant.
    T constantValue = Traits::Default();
    /// Whether the authored constant is in use.
    bool constantValueSet = false;

protected:
    /// Stores the value; true when it changed (and onChanged was raised).
    bool Assign(T value) {
        T old = std::exchange(currentValue, std::move(value));
        if (onAssigned) onAssigned.Raise(old, currentValue);
        // Compared after the subscribers ran: one of them may have assigned again.
        if (Traits::Same(old, currentValue)) return false;
        changed = true;
        ++version;
        if (onChanged) onChanged.Raise(old, currentValue);
        return true;
    }

    T currentValue = Traits::Default();
    bool currentValueSet = false;
    bool changed = true;
    std::uint64_t version = 0;
};

/// A data value with its shared value node in `referenceValue`; a node of another kind reads as none.
template <typename T>
class UiDataStorageNode::ReferencedValue : public UiDataStorageNode::DataValue<T> {
public:
    ReferencedValue() = default;
    ReferencedValue(const ReferencedValue& other) : DataValue<T>(other), referenceValue(other.referenceValue) {}
    ReferencedValue& operator=(const ReferencedValue& other) {
        DataValue<T>::operator=(other);
        referenceValue = other.referenceValue;
        return *this;
    }

    const UiDataStorageNodeValue<T>* Reference() const override {
        return dynamic_cast<const UiDataStorageNodeValue<T>*>(referenceValue.TryGet());
    }
    void RemapReference(const ReferenceMap& map) override { map.TryRemap(referenceValue); }

    /// The stored fields of every typed value: the constant and the shared reference.
    template <typename Self>
    static void Reflect(Engine::TypeBuilder<Self>& builder) {
        builder.Field("constantValue", &DataValue<T>::constantValue);
        builder.Field("constantValueSet", &DataValue<T>::constantValueSet);
        builder.Field("referenceValue", &ReferencedValue::referenceValue);
        if constexpr (std::is_base_of_v<IShaderName, Self>) builder.Field("shaderName", &Self::shaderName);
    }

    /// The shared value node, or null.
    Engine::Ref<UiDataStorageNode> referenceValue;
};

/// The base of the enumeration-valued data values.
template <typename T>
class UiDataStorageNode::EnumerationValue : public UiDataStorageNode::ReferencedValue<T> {
    static_assert(std::is_enum_v<T>, "EnumerationValue needs an enumeration");
};

/// A data value that drives the material property named by `shaderName`.
template <typename T>
class UiDataStorageNode::ShaderValue : public UiDataStorageNode::ReferencedValue<T>, public UiDataStorageNode::IShaderName {
public:
    const std::string& ShaderName() const override { return shaderName; }

    /// The material property's name.
    std::string shaderName;
};

class UiDataStorageNode::BooleanValue : public UiDataStorageNode::ReferencedValue<bool> {};
class UiDataStorageNode::IntegerValue : public UiDataStorageNode::ReferencedValue<std::int32_t> {};
class UiDataStorageNode::FloatValue : public UiDataStorageNode::ReferencedValue<float> {};
class UiDataStorageNode::ColourValue : public UiDataStorageNode::ReferencedValue<Engine::Colour> {};
class UiDataStorageNode::RectangleValue : public UiDataStorageNode::ReferencedValue<Engine::Rect> {};
class UiDataStorageNode::Vector3Value : public UiDataStorageNode::ReferencedValue<Engine::Vector3> {};
class UiDataStorageNode::ColourShaderValue : public UiDataStorageNode::ShaderValue<Engine::Colour> {};
class UiDataStorageNode::FloatShaderValue : public UiDataStorageNode::ShaderValue<float> {};

class UiDataStorageNode::StringValue : public UiDataStorageNode::ReferencedValue<std::string> {
public:
    /// Sets the empty string (a set: Assigned becomes true).
    void SetEmpty() { SetValue(std::string()); }
};

class UiDataStorageNode::StringBoolPairValue : public UiDataStorageNode::ReferencedValue<UiDataStorageNode::StringBoolPair> {
public:
    /// Sets (empty, false).
    void SetEmpty() { SetValue(StringBoolPair{}); }
};

class UiDataStorageNode::StringFloatPairValue : public UiDataStorageNode::ReferencedValue<UiDataStorageNode::StringFloatPair> {
public:
    /// Sets (empty, 0).
    void SetEmpty() { SetValue(StringFloatPair{}); }
};

class UiDataStorageNode::StringIntPairValue : public UiDataStorageNode::ReferencedValue<UiDataStorageNode::StringIntPair> {
public:
    /// Sets (empty, 0).
    void SetEmpty() { SetValue(StringIntPair{}); }
};

class UiDataStorageNode::SpriteValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::UI::Sprite>> {};
class UiDataStorageNode::SpriteArrayValue : public UiDataStorageNode::ReferencedValue<std::vector<Engine::Ref<Engine::UI::Sprite>>> {};
class UiDataStorageNode::TextureValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::Texture>> {};
class UiDataStorageNode::MaterialValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::Material>> {};
class UiDataStorageNode::ArchetypeValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::SceneObjectTemplate>> {};
class UiDataStorageNode::RectTransformValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::UI::RectTransform>> {};
class UiDataStorageNode::RectTransformChildValue : public UiDataStorageNode::ReferencedValue<UiDataStorageNode::RectTransformChild> {};
// The legacy text and the rich text read the same font assets.
class UiDataStorageNode::FontValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::UI::FontAsset>> {};
class UiDataStorageNode::RichTextFontValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::UI::FontAsset>> {};
class UiDataStorageNode::FontStyleValue : public UiDataStorageNode::EnumerationValue<Engine::UI::FontStyle> {};
class UiDataStorageNode::RichTextFontStyleValue : public UiDataStorageNode::EnumerationValue<Engine::UI::FontStyles> {};
class UiDataStorageNode::TextAnchorValue : public UiDataStorageNode::EnumerationValue<Engine::UI::TextAnchor> {};

class UiDataStorageNode::CacheUrlValue : public UiDataStorageNode::ReferencedValue<std::shared_ptr<Kestrune::CacheUrl>> {
public:
    /// Sets a new, empty URL.
    void SetEmpty() { SetValue(std::make_shared<Kestrune::CacheUrl>()); }
};

class UiDataStorageNode::TransformInsetValue : public UiDataStorageNode::ReferencedValue<std::shared_ptr<RectTransformInset>> {};

/// A localised text: the held string objects keep the converter, and a set copies the key into
/// the held current string, so views holding it see the new key. A set that changes the key
/// counts as a change (changed flag and onChanged, with the held string as old and new).
class UiDataStorageNode::LocalisationValue : public UiDataStorageNode::ReferencedValue<std::shared_ptr<Kestrune::LocalisationString>> {
public:
    using Held = std::shared_ptr<Kestrune::LocalisationString>;

    LocalisationValue();
    /// Copies the authored constant into a string object of its own.
    LocalisationValue(const LocalisationValue& other);
    LocalisationValue& operator=(const LocalisationValue& other);

    /// The converter given by Initialise.
    const Engine::Ref<ILocalisationConverter>& Converter() const { return converter; }
    /// Gives the converter to the value and its held strings.
    void Initialise(const Engine::Ref<ILocalisationConverter>& localisationConverter);
    /// Drops the held strings' cached translations (after a change of language).
    void Refresh();
    /// Takes the key of `value` (see the class comment). ArgumentNullException for null.
    void SetValue(Held value) override;

private:
    Engine::Ref<ILocalisationConverter> converter;
};

} // namespace Kestrune::Ui
