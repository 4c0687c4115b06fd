#pragma once
// The platform the application runs on. The headless build runs on Linux; tests and the device
// stand-ins may name another.

namespace Engine {

/// The platforms the application can run on.
enum class RuntimePlatform { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2, WindowsPlayer = 3, OSXPlayer = 4 };

/// The running platform.
class RuntimePlatformInfo {
public:
    static RuntimePlatform Current() { return current_; }
    static void SetCurrent(RuntimePlatform platform) { current_ = platform; }
    static void Reset() { current_ = RuntimePlatform::LinuxPlayer; }

private:
    static inline RuntimePlatform current_ = RuntimePlatform::LinuxPlayer;
};

} // namespace Engine
