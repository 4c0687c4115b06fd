/*
 * Registers the serialised fields of four text populators with the engine's type builder. The
 * plain and raw text classes share one template, while the two rich text classes share another
 * with three display fields more, so both classes of a pair expose the same field names.
 */
#include "engine/lang/Registry.h"
#include "ui/view/UiRawRichTextPopulator.h"
#include "ui/view/UiRawTextPopulator.h"
#include "ui/view/UiRichTextPopulator.h"
#include "ui/view/UiTextPopulator.h"

namespace Kestrune::Ui {

namespace {

template <typename Self>
void ReflectEngineText(Engine::TypeBuilder<Self>& builder) {
    builder.Field("textData", &Self::textData);
    builder.Field("text", &Self::text);
}

// Self is the concrete class, so a class passed here must own or inherit all five members; one
// that lacks any of them fails to compile.
template <typename Self>
void ReflectRichText(Engine::TypeBuilder<Self>& builder) {
    builder.Field("textData", &Self::textData);
    builder.Field("text", &Self::text);
    builder.Field("displayMode", &Self::displayMode);
    builder.Field("displayRate", &Self::displayRate);
    builder.Field("displayDelay", &Self::displayDelay);
}

} // namespace

void UiTextPopulator::Reflect(Engine::TypeBuilder<UiTextPopulator>& builder) { ReflectEngineText(builder); }
void UiRawTextPopulator::Reflect(Engine::TypeBuilder<UiRawTextPopulator>& builder) { ReflectEngineText(builder); }
void UiRichTextPopulator::Reflect(Engine::TypeBuilder<UiRichTextPopulator>& builder) { ReflectRichText(builder); }
void UiRawRichTextPopulator::Reflect(Engine::TypeBuilder<UiRawRichTextPopulator>& builder) { ReflectRichText(builder); }

} // namespace Kestrune::Ui
