#pragma once

namespace Kestrune::Helper {

/// Cancels a handle variable's object in one step.
class HandleHelper {
public:
    HandleHelper() = delete;

    /// Cancels the handle unless it is null; the result is dropped.
    template <typename T>
        requires requires(const T& handle) {
            static_cast<bool>(handle);
            handle->Cancel();
        }
    static void Cancel(const T& handle) {
        if (handle) static_cast<void>(handle->Cancel());
    }

    /// Unless the variable is null: cancels its handle, then clears the variable.
    template <typename T>
        requires requires(T& handle) {
            static_cast<bool>(handle);
            handle->Cancel();
            handle = T();
        }
    static void CancelAndMakeDefault(T& handle) {
        if (!handle) return;
        static_cast<void>(handle->Cancel());
        handle = T();
    }
};

} // namespace Kestrune::Helper
