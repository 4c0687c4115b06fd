#pragma once
// A selector over the values of an enumeration T. `state` is stored: it is the authored initial
// state and, at run time, the current one, so a clone starts in the state its template has. Views
// read the state string on every refresh, so it is cached: built when an assignment changes the
// state, or on the first read.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/TypeOf.h"
#include "ui/data/UiDataStorageNodeSelector.h"

namespace Kestrune::Ui {

namespace SelectorDetail {

/// The name of an enumeration value, or its number when it has none.
template <typename T>
std::string EnumText(std::int64_t value) {
    if (const std::string* name = Engine::TypeOf<T>().EnumName(value)) return *name;
    return Engine::Text::ToString(value);
}

/// T's value names, in order of their numeric values (made once per T).
template <typename T>
const std::vector<std::string>& EnumNamesByValue() {
    static const std::vector<std::string> names = [] {
        std::vector<std::pair<std::string, std::int64_t>> members = Engine::TypeOf<T>().EnumMembers();
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        std::vector<std::string> list;
        list.reserve(members.size());
        for (const auto& member : members) list.push_back(member.first);
        return list;
    }();
    return names;
}

} // namespace SelectorDetail

/// A selector over an enumeration (see the top of this header).
template <typename T>
class UiDataStorageNodeSelectorEnumeration : public UiDataStorageNodeSelector {
    static_assert(std::is_enum_v<T> && sizeof(std::underlying_type_t<T>) == 4, "the selector needs a 32-bit enumeration");

public:
    /// The current state.
    T CurrentState() const { return state; }
    /// Assigns the state (rebuilding the cached string when it changed), then StateSet(), also
    /// when the state was already `value`.
    void SetCurrentState(T value) {
        if (Underlying(value) != Underlying(state)) {
            state = value;
            cachedStateString = SelectorDetail::EnumText<T>(Underlying(value));
            cached = true;
        }
        StateSet();
    }

    const std::string& CurrentStateString() const override {
        if (!cached) {
            cachedStateString = SelectorDetail::EnumText<T>(Underlying(state));
            cached = true;
        }
        return cachedStateString;
    }
    /// InvalidOperationException: the state is set with SetCurrentState.
    void SetCurrentStateString(const std::string&) override { throw Engine::InvalidOperationException("Set the state with 'CurrentState'"); }
    const std::vector<std::string>& StateStringList() const override { return SelectorDetail::EnumNamesByValue<T>(); }

    /// The value of a name (case-sensitive); ArgumentException for a name T does not define.
    static T GetState(const std::string& name) {
        const std::optional<std::int64_t> value = Engine::TypeOf<T>().EnumValue(name);
        if (!value) throw Engine::ArgumentException("Requested value '" + name + "' was not found.", "value");
        return static_cast<T>(*value);
    }

    /// The authored initial state and, at run time, the current one.
    T state{};

    /// The stored state, for the concrete selectors' Reflect.
    template <typename Self>
    static void ReflectEnumeration(Engine::TypeBuilder<Self>& builder) {
        builder.Field("state", &UiDataStorageNodeSelectorEnumeration::state);
    }

protected:
    UiDataStorageNodeSelectorEnumeration() = default;

    static std::int64_t Underlying(T value) { return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)); }

private:
    mutable std::string cachedStateString;
    mutable bool cached = false;
};

} // namespace Kestrune::Ui
