#pragma once

namespace Kestrune::Helper {

/// Disposes a variable's object and clears the variable in one step.
class DisposableHelper {
public:
    DisposableHelper() = delete;

    /// Unless the variable is null: disposes its object, then clears the variable.
    template <typename T>
        requires requires(T& disposable) {
            static_cast<bool>(disposable);
            disposable->Dispose();
            disposable = T();
        }
    static void DisposeAndMakeDefault(T& disposable) {
        if (!disposable) return;
        disposable->Dispose();
        disposable = T();
    }
};

} // namespace Kestrune::Helper
