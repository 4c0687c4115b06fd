#pragma once
// A node that holds one authored value of type T for data values, also in other panels, to share.
// Game code may override the value at run time; the override is run-time state, so a clone starts
// without one. An override or its cancellation that changes what readers see advances Version()
// and raises onValueChanged, so views that only listen (rather than read every frame) see it too.

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/lang/Event.h"
#include "engine/lang/Registry.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// A node holding one shared value of type T (see the top of this header).
template <typename T>
class UiDataStorageNodeValue : public UiDataStorageNode {
public:
    /// The authored value.
    virtual const T& Value() const { return value; }
    /// Whether the node gives a value: the authored one is used, or an override is in force.
    virtual bool Assigned() const { return used || overridden; }
    /// The override while overridden, else Value(); meaningful only while Assigned().
    const T& AssignedValue() const { return overridden ? overrideValue : Value(); }
    /// Every reader without a current value of its own sees `newValue` until CancelOverride.
    void Override(T newValue) {
        const bool wasAssigned = Assigned();
        const bool same = overridden && SameValue(overrideValue, newValue);
        overrideValue = std::move(newValue);
        overridden = true;
        if (same && wasAssigned) return;
        Changed();
    }
    /// Readers see the authored value again; the override value stays stored but unread.
    void CancelOverride() {
        if (!overridden) return;
        overridden = false;
        Changed();
    }
    /// Advances with every override or cancellation that changes what readers see.
    std::uint64_t Version() const { return version; }

    /// Raised after an override or cancellation changed what readers see. Subscribing does not
    /// change the value, so readers holding the node as const may subscribe.
    mutable Engine::Event<> onValueChanged;

    /// The stored fields of every value node: the authored value and its `used` flag.
    template <typename Self>
    static void ReflectValue(Engine::TypeBuilder<Self>& builder) {
        builder.Field("value", &UiDataStorageNodeValue::value);
        builder.Field("used", &UiDataStorageNodeValue::used);
    }

    /// The authored value.
    T value{};
    /// Whether the authored value counts as a value.
    bool used = true;

protected:
    UiDataStorageNodeValue() = default;

    T overrideValue{};
    bool overridden = false;

private:
    static bool SameValue(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) return a == b;
        else return false;
    }
    void Changed() {
        ++version;
        if (onValueChanged) onValueChanged.Raise();
    }

    std::uint64_t version = 0;
};

/// The base of the enumeration-valued nodes.
template <typename T>
class UiDataStorageNodeEnumerationValue : public UiDataStorageNodeValue<T> {
    static_assert(std::is_enum_v<T>, "UiDataStorageNodeEnumerationValue needs an enumeration");

protected:
    UiDataStorageNodeEnumerationValue() = default;
};

} // namespace Kestrune::Ui
