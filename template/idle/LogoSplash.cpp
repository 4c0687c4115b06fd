#include "template/idle/LogoSplash.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace Template {

void LogoSplash::CreationStep() {
    Behaviour::CreationStep();
    if (bootError) bootError->SetActive(false);
}

void LogoSplash::BootError(const Engine::Action<>& onButtonPressed) {
    if (bootError) bootError->SetActive(true);
    if (bootErrorButton && onButtonPressed) bootErrorButton->onClick().AddListener(onButtonPressed);
}

} // namespace Template
