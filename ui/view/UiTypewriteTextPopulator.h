#pragma once
// A localised text typed onto the engine's plain text one character (a whole UTF-8 code point) at a
// time: a text that is not empty and differs from the one being typed replaces the typewriter,
// clears the label and is typed by one routine that advances it by the scaled frame time every
// frame (at most one character a frame, after more than letterPause seconds). A negative pause
// shows the whole text at once. An empty text stops the typing and clears the label. A routine
// ended by the object's deactivation resumes the unfinished text at the next refresh.

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "framework/services/animation/AnimationTypewrite.h"
#include "ui/view/UiTextPopulator.h"

namespace Kestrune::Ui {

/// A typewriter on a plain text (see the top of this header).
class UiTypewriteTextPopulator : public UiTextPopulator {
    ENGINE_COMPONENT(UiTypewriteTextPopulator, UiTextPopulator)

public:
    float letterPause = 0.05f;
    /// The running typewriter (none before the first text and after an empty one).
    std::unique_ptr<AnimationTypewrite> typewrite;

    void SetText(const std::string& value) override;

private:
    Engine::Routine Typewrite();
    static void Reflect(Engine::TypeBuilder<UiTypewriteTextPopulator>& builder);

    Engine::RoutineHandle routine;
};

} // namespace Kestrune::Ui
