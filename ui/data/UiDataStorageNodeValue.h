#pragma once
// A node that holds one authored value of type T for data values, also in other panels, to share.
// Game code may override the value at run time; the override is run-time state, so a clone starts
// without one. Value nodes raise no events: readers see a change the next time they read.

#include <type_traits>
#include <utility>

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
        overrideValue = std::move(newValue);
        overridden = true;
    }
    /// Readers see the authored value again; the override value stays stored but unread.
    void CancelOverride() { overridden = false; }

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
};

/// The base of the enumeration-valued nodes.
template <typename T>
class UiDataStorageNodeEnumerationValue : public UiDataStorageNodeValue<T> {
    static_assert(std::is_enum_v<T>, "UiDataStorageNodeEnumerationValue needs an enumeration");

protected:
    UiDataStorageNodeEnumerationValue() = default;
};

} // namespace Kestrune::Ui
