/*
 * Tells the layout passes which layout interfaces a component has and whether it takes part,
 * paying for dynamic_cast once per class and afterwards only adding byte offsets. ClassOf finds or
 * builds the record of a class with OffsetOf, and FacetsOf turns that record back into pointers
 * into the given object with At. CollectFacets does this for the live components of one object.
 * Only facts that hold for a whole class are cached; the active state is read again on each call.
 */
#include "engine/ui/layout/LayoutFacets.h"

#include <cstddef>
#include <typeinfo>

#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/ILayoutIgnorer.h"

namespace Engine::UI::Detail {

namespace {

// Zero cannot mean "absent", because an interface may sit at the very start of the object.
constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

/// Where each interface sits inside an object of one class, from the component's address.
struct ClassFacets {
    const std::type_info* type = nullptr;
    std::ptrdiff_t element = kNone;
    std::ptrdiff_t controller = kNone;
    std::ptrdiff_t ignorer = kNone;
    std::ptrdiff_t behaviour = kNone;
    bool group = false;
    bool selfController = false;
};

template <typename T>
std::ptrdiff_t OffsetOf(Component& component) {
    T* cast = dynamic_cast<T*>(&component);
    if (cast == nullptr) return kNone;
    return reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component);
}

// The cast is unchecked, so the offset must have been measured on an object of the same dynamic
// type. An offset of 24 yields the address 24 bytes into the component.
template <typename T>
T* At(Component& component, std::ptrdiff_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

// The reference points into a growing vector: the next class seen for the first time may move the
// entries, so use it up before calling again.
const ClassFacets& ClassOf(Component& component) {
    // A handful of component classes meet the layout passes: a flat list is the fastest lookup.
    static std::vector<ClassFacets> known;
    // Taken through a reference to a polymorphic object, typeid gives the most derived class,
    // which is what fixes the offsets.
    const std::type_info& type = typeid(component);
    for (const ClassFacets& entry : known)
        if (entry.type == &type) return entry;
    ClassFacets facets;
    facets.type = &type;
    facets.element = OffsetOf<ILayoutElement>(component);
    facets.controller = OffsetOf<ILayoutController>(component);
    facets.ignorer = OffsetOf<ILayoutIgnorer>(component);
    facets.behaviour = OffsetOf<Behaviour>(component);
    facets.group = dynamic_cast<ILayoutGroup*>(&component) != nullptr;
    facets.selfController = dynamic_cast<ILayoutSelfController*>(&component) != nullptr;
    known.push_back(facets);
    return known.back();
}

} // namespace

LayoutFacets FacetsOf(Component& component) {
    const ClassFacets& facets = ClassOf(component);
    LayoutFacets result;
    result.element = At<ILayoutElement>(component, facets.element);
    result.controller = At<ILayoutController>(component, facets.controller);
    result.ignorer = At<ILayoutIgnorer>(component, facets.ignorer);
    result.group = facets.group;
    result.selfController = facets.selfController;
    // A component that is not a behaviour has no such offset and keeps the default, usable.
    if (const Behaviour* behaviour = At<Behaviour>(component, facets.behaviour)) result.usable = behaviour->isActiveAndEnabled();
    return result;
}

void CollectFacets(const RectTransform& rect, std::vector<LayoutFacets>& out) {
    out.clear();
    for (const Ref<Component>& component : rect.GetComponents<Component>())
        if (Component* live = component.TryGet()) out.push_back(FacetsOf(*live));
}

} // namespace Engine::UI::Detail
