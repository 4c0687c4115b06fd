#pragma once
// A selector over a set of flags of an enumeration T. Its state string names every set bit, lowest
// first, joined by "," (a bit that T does not name by its number); no bit gives the empty string.
// Flags are handled as a non-negative 32-bit value: a flag with the top bit set is refused with an
// OverflowException. The string is rebuilt on every change of bits, on ClearState and on the first
// read, never in between.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/lang/Exception.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Kestrune::Ui {

/// A selector over a set of flags (see the top of this header).
template <typename T>
class UiDataStorageNodeSelectorBitmaskEnumeration : public UiDataStorageNodeSelector {
    static_assert(std::is_enum_v<T> && sizeof(std::underlying_type_t<T>) == 4, "the selector needs a 32-bit enumeration");

public:
    /// Adds the bits of `flags`; false (and nothing happens) when all of them are set already.
    bool SetState(T flags) {
        const std::uint32_t bits = Bits(flags);
        const std::uint32_t current = Bits(bitmask);
        if ((current & bits) == bits) return false;
        Assign(current | bits);
        return true;
    }
    /// Removes the bits of `flags`; false (and nothing happens) when none of them is set.
    bool UnsetState(T flags) {
        const std::uint32_t bits = Bits(flags);
        const std::uint32_t current = Bits(bitmask);
        if ((current & bits) == 0) return false;
        Assign(current & ~bits);
        return true;
    }
    /// SetState when `on`, else UnsetState.
    void SetState(T flags, bool on) {
        if (on)
            SetState(flags);
        else
            UnsetState(flags);
    }
    /// No bit set; StateSet() also when none was.
    void ClearState() { Assign(0); }
    bool StateEmpty() const { return Bits(bitmask) == 0; }
    /// Whether every bit of `flags` is set (so no flags always gives true).
    bool HasState(T flags) const {
        const std::uint32_t bits = Bits(flags);
        return (Bits(bitmask) & bits) == bits;
    }

    const std::string& CurrentStateString() const override {
        if (!cached) Rebuild();
        return cachedStateString;
    }
    /// InvalidOperationException: the bits are set with SetState and UnsetState.
    void SetCurrentStateString(const std::string&) override {
        throw Engine::InvalidOperationException("Set the state with 'AddState() or RemoveState()'");
    }
    const std::vector<std::string>& StateStringList() const override { return SelectorDetail::EnumNamesByValue<T>(); }

    /// The value of a name (case-sensitive); no flags for a name T does not define.
    static T GetState(const std::string& name) {
        const std::optional<std::int64_t> value = Engine::TypeOf<T>().EnumValue(name);
        return value ? static_cast<T>(*value) : T{};
    }

    /// The set flags: the authored initial set and, at run time, the current one.
    T bitmask{};

    /// The stored bitmask, for the concrete selectors' Reflect.
    template <typename Self>
    static void ReflectBitmask(Engine::TypeBuilder<Self>& builder) {
        builder.Field("bitmask", &UiDataStorageNodeSelectorBitmaskEnumeration::bitmask);
    }

protected:
    UiDataStorageNodeSelectorBitmaskEnumeration() = default;

private:
    static std::uint32_t Bits(T flags) {
        const auto raw = static_cast<std::uint32_t>(static_cast<std::underlying_type_t<T>>(flags));
        if ((raw & 0x80000000u) != 0) throw Engine::OverflowException("Value was either too large or too small for an Int32.");
        return raw;
    }
    void Assign(std::uint32_t bits) {
        bitmask = static_cast<T>(static_cast<std::underlying_type_t<T>>(bits));
        Rebuild();
        StateSet();
    }
    void Rebuild() const {
        const std::uint32_t bits = Bits(bitmask);
        cachedStateString.clear();
        for (std::uint32_t bit = 0; bit < 31 && (bits >> bit) != 0; ++bit) {
            if ((bits & (1u << bit)) == 0) continue;
            if (!cachedStateString.empty()) cachedStateString += ',';
            cachedStateString += SelectorDetail::EnumText<T>(static_cast<std::int64_t>(1u << bit));
        }
        cached = true;
    }

    mutable std::string cachedStateString;
    mutable bool cached = false;
};

} // namespace Kestrune::Ui
