/*
 * Takes the eight stored settings of a layout element as defaults, pairs each with a member of the
 * bound node, and writes the resolved values back to the element. Setup builds the eight value
 * objects, Refresh applies them, and the two observer methods hand over those same objects. Setup
 * must have returned true before observers are registered, because the value pointers are followed
 * there without a test.
 */
#include "ui/view/UiLayoutElementPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

namespace {

/// Reads a layout element's stored (authored, unconverted) sizes, which the getters of elements
/// deriving from it do not answer.
struct StoredLayout : Engine::UI::LayoutElement {
    using Element = Engine::UI::LayoutElement;
    // Naming the members through StoredLayout gives access to fields that the engine class keeps
    // from outsiders. The resulting member pointer still belongs to LayoutElement, so it applies
    // to a plain element reference and no StoredLayout object is ever made. The seven readers
    // below work the same way.
    static bool IgnoreLayout(const Element& element) { return element.*(&StoredLayout::m_IgnoreLayout); }
    static float MinWidth(const Element& element) { return element.*(&StoredLayout::m_MinWidth); }
    static float MinHeight(const Element& element) { return element.*(&StoredLayout::m_MinHeight); }
    static float PreferredWidth(const Element& element) { return element.*(&StoredLayout::m_PreferredWidth); }
    static float PreferredHeight(const Element& element) { return element.*(&StoredLayout::m_PreferredHeight); }
    static float FlexibleWidth(const Element& element) { return element.*(&StoredLayout::m_FlexibleWidth); }
    static float FlexibleHeight(const Element& element) { return element.*(&StoredLayout::m_FlexibleHeight); }
    static std::int32_t Priority(const Element& element) { return element.*(&StoredLayout::m_LayoutPriority); }
};

} // namespace

// Tests both references before building anything, so a failed set-up leaves the value objects as
// they were.
bool UiLayoutElementPopulator::Setup() {
    if (!layoutElement) return MissingReference("layoutElement");
    if (!layoutElementData) return MissingReference("layoutElementData");
    const Engine::UI::LayoutElement& element = *layoutElement;
    using Node = UiDataStorageNodeLayoutElement;
    // Each value joins a node member with the element's own setting as the default. With a stored
    // minimum width of 120 and nothing assigned in the node, Refresh writes 120 back. The defaults
    // are whatever the element holds at this moment, including sizes written by an earlier
    // Refresh.
    ignoreLayout = std::make_unique<BooleanValue>(layoutElementData, &Node::ignoreLayout, StoredLayout::IgnoreLayout(element));
    minimumWidth = std::make_unique<FloatValue>(layoutElementData, &Node::minimumWidth, StoredLayout::MinWidth(element));
    minimumHeight = std::make_unique<FloatValue>(layoutElementData, &Node::minimumHeight, StoredLayout::MinHeight(element));
    preferredWidth = std::make_unique<FloatValue>(layoutElementData, &Node::preferredWidth, StoredLayout::PreferredWidth(element));
    preferredHeight = std::make_unique<FloatValue>(layoutElementData, &Node::preferredHeight, StoredLayout::PreferredHeight(element));
    flexibleWidth = std::make_unique<FloatValue>(layoutElementData, &Node::flexibleWidth, StoredLayout::FlexibleWidth(element));
    flexibleHeight = std::make_unique<FloatValue>(layoutElementData, &Node::flexibleHeight, StoredLayout::FlexibleHeight(element));
    layoutPriority = std::make_unique<IntegerValue>(layoutElementData, &Node::layoutPriority, StoredLayout::Priority(element));
    return true;
}

void UiLayoutElementPopulator::Refresh() {
    Engine::UI::LayoutElement* element = layoutElement.TryGet();
    // Setup makes all eight values together, so testing the first one stands for the rest.
    if (element == nullptr || !ignoreLayout) return;
    element->SetIgnoreLayout(ignoreLayout->Value());
    element->SetMinWidth(minimumWidth->Value());
    element->SetMinHeight(minimumHeight->Value());
    element->SetPreferredWidth(preferredWidth->Value());
    element->SetPreferredHeight(preferredHeight->Value());
    element->SetFlexibleWidth(flexibleWidth->Value());
    element->SetFlexibleHeight(flexibleHeight->Value());
    element->SetLayoutPriority(layoutPriority->Value());
}

// Covers the same eight values that Refresh writes. A value left out here would change in the node
// without prompting a refresh by itself.
void UiLayoutElementPopulator::RegisterObservers() {
    RegisterForObservation(*ignoreLayout);
    RegisterForObservation(*minimumWidth);
    RegisterForObservation(*minimumHeight);
    RegisterForObservation(*preferredWidth);
    RegisterForObservation(*preferredHeight);
    RegisterForObservation(*flexibleWidth);
    RegisterForObservation(*flexibleHeight);
    RegisterForObservation(*layoutPriority);
}

// Must mirror RegisterObservers value for value. Setup replaces the objects, so the ones to
// unregister are those still held from the matching registration.
void UiLayoutElementPopulator::UnregisterObservers() {
    UnregisterForObservation(*ignoreLayout);
    UnregisterForObservation(*minimumWidth);
    UnregisterForObservation(*minimumHeight);
    UnregisterForObservation(*preferredWidth);
    UnregisterForObservation(*preferredHeight);
    UnregisterForObservation(*flexibleWidth);
    UnregisterForObservation(*flexibleHeight);
    UnregisterForObservation(*layoutPriority);
}

// Only the two references are reflected; the value objects are rebuilt from them at set-up.
void UiLayoutElementPopulator::Reflect(Engine::TypeBuilder<UiLayoutElementPopulator>& builder) {
    builder.Field("layoutElement", &UiLayoutElementPopulator::layoutElement);
    builder.Field("layoutElementData", &UiLayoutElementPopulator::layoutElementData);
}

} // namespace Kestrune::Ui
