#pragma once
// The asset of a timeline clip: the values authored on the clip, from which it builds the clip's
// behaviour (PlayableBehaviour) when the director builds the timeline. Exposed references resolve
// through the director (it is an IExposedPropertyTable). A null behaviour leaves the clip inert.

#include <memory>

#include "engine/object/DataObject.h"

namespace Engine {

class PlayableBehaviour;
class PlayableDirector;

/// Base of timeline clip assets (see the top of this header).
class PlayableAsset : public DataObject {
    ENGINE_REFLECTED(PlayableAsset, DataObject)

public:
    /// The behaviour of one clip of this asset, played by `director`.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director) = 0;

protected:
    PlayableAsset() = default;
};

} // namespace Engine
