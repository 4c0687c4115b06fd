#pragma once
// A multicast list of Action delegates with C# event semantics.
//
// The handlers live in an immutable, reference-counted list that Add and Remove replace (copy on
// write). A raise holds a reference to the list current when it starts and walks that, so
// handlers added during the raise wait for the next one, handlers removed during it are still
// called in it, and a handler may even destroy the event itself. A handler bound to a member of an
// engine object that has been destroyed (by an earlier handler of the same raise, say) is skipped:
// the object reads as null and its memory may already be gone. Raising allocates nothing.
//
// Not thread-safe: use an event from one thread, as the engine's callbacks are. The count is
// therefore a plain integer (an atomic one would cost more than the call of a handler); copying
// an event copies its list, so no two events share a count.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"

namespace Engine {

/// C# `event Action<Args...>`: handlers called in the order they were added.
template <typename... Args>
class Event {
public:
    /// The delegate type of one handler.
    using Handler = Action<Args...>;

    Event() noexcept = default;
    /// A copy with the same handlers in its own list.
    Event(const Event& other) : list_(other.list_ ? new List{1, other.list_->handlers} : nullptr) {}
    Event(Event&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
    Event& operator=(const Event& other) {
        if (this != &other) Replace(other.list_ ? new List{1, other.list_->handlers} : nullptr);
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) Replace(std::exchange(other.list_, nullptr));
        return *this;
    }
    ~Event() { Release(list_); }

    /// Appends a handler, duplicates included; an empty delegate is ignored (C# `+= null`).
    void Add(Handler handler) {
        if (!handler) return;
        auto next = std::make_unique<List>();
        next->handlers.reserve(Count() + 1);
        if (list_) next->handlers = list_->handlers;
        next->handlers.push_back(std::move(handler));
        Replace(next.release());
    }

    /// Removes the last handler equal to `handler`; nothing happens when there is none.
    void Remove(const Handler& handler) {
        if (!list_ || !handler) return;
        const std::vector<Handler>& current = list_->handlers;
        std::size_t index = current.size();
        while (index > 0 && !(current[index - 1] == handler)) --index;
        if (index == 0) return;
        if (current.size() == 1) {
            Replace(nullptr);
            return;
        }
        auto next = std::make_unique<List>();
        next->handlers.reserve(current.size() - 1);
        const auto removed = current.begin() + static_cast<std::ptrdiff_t>(index - 1);
        next->handlers.insert(next->handlers.end(), current.begin(), removed);
        next->handlers.insert(next->handlers.end(), removed + 1, current.end());
        Replace(next.release());
    }

    /// `Add`, as C# writes it.
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    /// `Remove`, as C# writes it.
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    /// Calls every handler of the list as it stands now, except those whose engine object target
    /// is destroyed. A handler's exception leaves the raise and the handlers after it are not called.
    void Raise(Args... args) const {
        List* const snapshot = list_;
        if (snapshot == nullptr) return;
        ++snapshot->references;
        const Hold hold{snapshot};
        for (const Handler& handler : snapshot->handlers)
            if (handler.TargetAlive()) handler(args...);
    }
    /// `Raise`, as C# writes it.
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    /// Removes every handler.
    void Clear() noexcept { Replace(nullptr); }
    /// The number of handlers, duplicates included.
    std::size_t Count() const noexcept { return list_ ? list_->handlers.size() : 0; }
    /// True when no handler is registered (C# `event == null`).
    bool IsEmpty() const noexcept { return list_ == nullptr; }
    /// True when at least one handler is registered.
    explicit operator bool() const noexcept { return list_ != nullptr; }
    /// True when a handler equal to `handler` is registered.
    bool Contains(const Handler& handler) const noexcept {
        if (!list_) return false;
        for (const Handler& h : list_->handlers)
            if (h == handler) return true;
        return false;
    }

private:
    // Held by the event and by each raise walking it; never changed once published.
    struct List {
        std::size_t references = 1;
        std::vector<Handler> handlers;
    };
    struct Hold {
        List* list;
        ~Hold() { Release(list); }
    };

    static void Release(List* list) noexcept {
        if (list != nullptr && --list->references == 0) delete list;
    }
    // Publishes the new list before dropping the old one, whose handlers' destructors may run
    // arbitrary code.
    void Replace(List* next) noexcept { Release(std::exchange(list_, next)); }

    // Null when empty.
    List* list_ = nullptr;
};

} // namespace Engine
