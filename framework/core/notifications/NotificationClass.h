#pragma once
// Dense integer ids of notification classes, so that the notification manager finds a class's
// registrations in a flat table instead of hashing a std::type_index (which hashes the mangled
// name). An id is handed out the first time a class is seen and stays for the process; the static
// form Of<T>() remembers it per class, the run-time form Of(typeid(object)) finds it through a
// small table keyed by the address of the std::type_info, which only falls back to comparing
// names the first time an address is seen. Main thread only, as notifications are.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <typeindex>
#include <typeinfo>

namespace Kestrune::NotificationManagement {

namespace Detail {
/// One address of a class's std::type_info and the class's id.
struct NotificationClassEntry {
    const std::type_info* type = nullptr;
    std::uint32_t id = 0;
};
} // namespace Detail

/// The ids of notification classes (see the top of this header).
class NotificationClass {
public:
    using Id = std::uint32_t;
    /// Above every id handed out.
    static constexpr Id kNone = ~Id{0};

    /// The id of the class T.
    template <typename T>
    static Id Of() {
        // A plain static rather than a guarded local one: the guard's check costs a trigger more
        // than the rest of its look-up. Main thread only, so no race on the first fill.
        Id known = Known<T>::id;
        if (known == kNone) [[unlikely]] known = Known<T>::id = Of(typeid(T));
        return known;
    }
    /// The id of the class T when it has been asked for in this form before, else kNone (so that a
    /// bounds check of a table by id also sees it as unknown).
    template <typename T>
    static Id Remembered() noexcept {
        return Known<T>::id;
    }
    /// The id of a run-time class.
    static Id Of(const std::type_info& type) {
        for (std::size_t index = Hash(&type) & mask_;; index = (index + 1) & mask_) {
            const Entry& entry = entries_[index];
            if (entry.type == &type) return entry.id;
            if (entry.type == nullptr) return Enter(type);
        }
    }
    /// The id of a class seen before, without handing out a new one.
    static std::optional<Id> Find(std::type_index type);

private:
    using Entry = Detail::NotificationClassEntry;

    template <typename T>
    struct Known {
        static inline Id id = kNone;
    };

    static std::size_t Hash(const std::type_info* type) noexcept {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9e3779b97f4a7c15ull >> 32);
    }
    // Finds or hands out the id by the class's name and records this address for it.
    static Id Enter(const std::type_info& type);

    // Starts as one empty entry, so the first lookup goes to Enter, which makes the real table.
    static inline Entry none_[1] = {};
    static inline Entry* entries_ = none_;
    static inline std::size_t mask_ = 0;
};

} // namespace Kestrune::NotificationManagement
