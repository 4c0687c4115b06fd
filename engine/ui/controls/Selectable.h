#pragma once
// The base of the controls a player presses: an interactable flag (also off while a canvas group
// above is not interactable), a state from the pointer and the selection (disabled, pressed,
// selected, highlighted, normal, in that precedence) and a transition that shows the state:
//   - ColorTint: the target graphic is drawn in its own colour times the state's colour times the
//     multiplier, faded over `fadeDuration` seconds of unscaled time (at once when enabled);
//   - SpriteSwap: the target image shows the state's sprite (its own sprite for normal or an empty one);
//   - Animation: the state's trigger is set on the animator of the object (the others reset).
// The target graphic defaults to the graphic on the object.

#include <vector>

#include "engine/math/Colour.h"
#include "engine/ui/controls/AnimationTriggers.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/SpriteState.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Animator;
}

namespace Engine::UI {

class Graphic;
class Image;

/// The base of pressable controls (see the top of this header).
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable, UIBehaviour)
    static void Reflect(::Engine::TypeBuilder<Selectable>& builder);

public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;

    /// The enabled selectables, in the order they were enabled.
    static std::vector<Ref<Selectable>> allSelectablesArray();

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    /// Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return m_Colors; }
    /// ArgumentOutOfRangeException for a negative fade duration or multiplier.
    void SetColors(const ColorBlock& value);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(const SpriteState& value);
    const AnimationTriggers& animationTriggers() const { return m_AnimationTriggers; }
    void SetAnimationTriggers(const AnimationTriggers& value);
    Ref<Graphic> targetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& value);
    /// The target graphic as an image (empty when it is another kind).
    Ref<Image> image() const;
    Ref<Animator> animator() const;

    SelectionState currentSelectionState() const;
    /// The tint now applied (the colour transition's current value; white without one).
    Colour currentTint() const { return tint_; }
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    /// Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnCanvasGroupChanged() override;

protected:
    void CreationStep() override;
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

    /// Shows a state (instantly, or by the transition's fade).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    AnimationTriggers m_AnimationTriggers;
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;

private:
    void StartColorTween(const Colour& target, bool instant);
    void ApplyTint();
    void DoSpriteSwap(const Ref<Sprite>& sprite);
    void TriggerAnimation(const std::string& trigger);

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    bool groupsAllowInteraction_ = true;

    // The colour fade, and the graphic's own colour it multiplies.
    Ref<Graphic> tinted_;
    Colour baseColour_ = Colour::white();
    Colour tint_ = Colour::white();
    Colour tweenFrom_ = Colour::white();
    Colour tweenTo_ = Colour::white();
    float tweenElapsed_ = 0.0f;
    float tweenDuration_ = 0.0f;
    bool tweening_ = false;

    // The image's own sprite while a state's sprite is shown.
    Ref<Image> swapped_;
    Ref<Sprite> baseSprite_;
};

} // namespace Engine::UI
