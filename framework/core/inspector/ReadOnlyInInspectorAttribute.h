#pragma once

#include "framework/core/inspector/PropertyAttribute.h"

namespace Kestrune {

/// Shows the field read-only; while the scene plays it stays editable only with allowPlayingScene.
class ReadOnlyInInspectorAttribute : public PropertyAttribute {
    ENGINE_REFLECTED(ReadOnlyInInspectorAttribute, PropertyAttribute)
    static void Reflect(::Engine::TypeBuilder<ReadOnlyInInspectorAttribute>& builder);

public:
    explicit ReadOnlyInInspectorAttribute(bool allowPlayingSceneEdit = false) : allowPlayingScene(allowPlayingSceneEdit) {}

    bool allowPlayingScene = false;
};

} // namespace Kestrune
