#pragma once

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "framework/core/async/IHandle.h"

namespace Kestrune::AudioManagement {

/// One clip bound to one audio source: played, watched until it ends, cancelled.
class IAudioHandle : public IHandle {
    ENGINE_INTERFACES(IHandle);

public:
    virtual void AddOnCancel(Engine::Action<IAudioHandle*> action) = 0;
    virtual void RemoveOnCancel(Engine::Action<IAudioHandle*> action) = 0;
    virtual void AddOnComplete(Engine::Action<IAudioHandle*> action) = 0;
    virtual void RemoveOnComplete(Engine::Action<IAudioHandle*> action) = 0;
    /// Starts the source after `delay` seconds.
    virtual void Play(float delay) = 0;
    /// The source exists and plays.
    virtual bool IsPlaying() const = 0;
};

} // namespace Kestrune::AudioManagement
