#pragma once
// A shared video clip that data values of many nodes read, and the data value that reads one
// (declared with the other data values in UiDataStorageNode, defined here with its node kind).

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/render/VideoClip.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared video clip (see the top of this header).
class UiDataStorageNodeVideoClipValue : public UiDataStorageNodeValue<Engine::Ref<Engine::VideoClip>> {
    ENGINE_REFLECTED(UiDataStorageNodeVideoClipValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeVideoClipValue>& builder) { ReflectValue(builder); }
};

/// A video clip value; its shared reference is a UiDataStorageNodeVideoClipValue.
class UiDataStorageNode::VideoClipValue : public UiDataStorageNode::ReferencedValue<Engine::Ref<Engine::VideoClip>> {};

} // namespace Kestrune::Ui
