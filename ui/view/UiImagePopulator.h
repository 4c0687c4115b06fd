#pragma once
// Shows an image node on the framework's own image (preferred when both are set) or on the
// engine's image: base sprite, colour, enabled (= not disabled), material and fill amount, in that
// order, on every change of one of the node's five values. Defaults are the image's authored look
// at set-up; on the own image that is its base colour and assigned material, not the effective
// ones, which already carry the alpha factor and overrides.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

/// The image node's populator (see the top of this header).
class UiImagePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiImagePopulator, UiPopulator)

public:
    /// Used when `kestruneImage` is not set.
    Engine::Ref<Engine::UI::Image> image;
    /// Used in preference when set.
    Engine::Ref<KestruneImage> kestruneImage;
    Engine::Ref<UiDataStorageNodeImage> imageData;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return imageData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { imageData = node.As<UiDataStorageNodeImage>(); }
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Reflect(Engine::TypeBuilder<UiImagePopulator>& builder);

    std::unique_ptr<SpriteValue> sprite;
    std::unique_ptr<ColourValue> colour;
    std::unique_ptr<BooleanValue> disabled;
    std::unique_ptr<MaterialValue> material;
    std::unique_ptr<FloatValue> fillAmount;
};

} // namespace Kestrune::Ui
