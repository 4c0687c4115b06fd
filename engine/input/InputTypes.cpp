/*
 * Lists the input types for the type registry. RegisterInputTypes adds two touch enumerations, the
 * Touch struct and the keyboard layout kinds, while Touch::Reflect names the struct's fields for a
 * builder.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/input/TouchPhase.h"
#include "engine/input/TouchType.h"
#include "engine/lang/Registry.h"

namespace Engine {

// A plain value type keeps its Reflect beside the list: its header stays free of the registry.
void Touch::Reflect(TypeBuilder<Touch>& builder) {
    // The text and the member pointer are tied together only by this line. Renaming a member does
    // not change the text, and a member added to Touch stays out of the list until it gets a line
    // here.
    builder.Field("fingerId", &Touch::fingerId);
    builder.Field("position", &Touch::position);
    builder.Field("rawPosition", &Touch::rawPosition);
    builder.Field("deltaPosition", &Touch::deltaPosition);
    builder.Field("deltaTime", &Touch::deltaTime);
    builder.Field("tapCount", &Touch::tapCount);
    builder.Field("phase", &Touch::phase);
    builder.Field("pressure", &Touch::pressure);
    builder.Field("maximumPossiblePressure", &Touch::maximumPossiblePressure);
    builder.Field("radius", &Touch::radius);
    builder.Field("radiusVariance", &Touch::radiusVariance);
    builder.Field("altitudeAngle", &Touch::altitudeAngle);
    builder.Field("azimuthAngle", &Touch::azimuthAngle);
    builder.Field("type", &Touch::type);
}

// The names are written out by hand, so an enumerator added to one of these enumerations needs its
// name added here too.
void RegisterInputTypes(Registry& registry) {
    registry.Enum<TouchPhase>(ENGINE_ENUM_NAMES(Began, Moved, Stationary, Ended, Cancelled));
    registry.Enum<TouchType>(ENGINE_ENUM_NAMES(Direct, Indirect, Stylus));
    registry.Struct<Touch>();
    registry.Enum<TouchScreenKeyboard::KeyboardType>(ENGINE_ENUM_NAMES(Default, Ascii, NumbersAndPunctuation, Url, NumberPad, PhonePad,
                                                                       NamePhonePad, EmailAddress, Social, Search, DecimalPad));
}

} // namespace Engine
