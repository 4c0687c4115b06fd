/*
 * Keeps a count and mirrors it in a text and in the object's active state. The public methods
 * change the count and then call Refresh; writing the field directly updates nothing on screen.
 */
#include "ui/widgets/Badge.h"

#include <string>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/text/RichText.h"

namespace Template {

void Badge::SetCount(std::int32_t value) {
    count = value;
    Refresh();
}

void Badge::Increment() {
    // Saturates rather than wrapping round to a negative count.
    if (count < INT32_MAX) ++count;
    Refresh();
}

void Badge::Reset() {
    count = 0;
    Refresh();
}

void Badge::Refresh() {
    const Engine::Ref<Engine::SceneObject> object = sceneObject();
    if (count == 0) {
        if (object) object->SetActive(false);
        return;
    }
    // The text is set before the object is shown, so it never appears with the previous number. A
    // negative count is shown too.
    if (Engine::UI::RichText* shown = text.TryGet()) shown->SetText(std::to_string(count));
    if (object) object->SetActive(true);
}

void Badge::Reflect(Engine::TypeBuilder<Badge>& builder) {
    builder.Field("text", &Badge::text);
    builder.Field("count", &Badge::count);
}

} // namespace Template
