#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The identifier under which an onboarding guide knows the bound view element.
class UiDataStorageNodeOnboarding : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeOnboarding, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeOnboarding>& builder) {
        builder.Field("onboardingElementId", &UiDataStorageNodeOnboarding::onboardingElementId);
    }

public:
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        onboardingElementId.RemapReference(map);
    }

    StringValue onboardingElementId;
};

} // namespace Kestrune::Ui
