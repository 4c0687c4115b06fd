#pragma once
// The base of every view binding: a behaviour that shows one UI data node on scene components and
// hands input on them back to the node. A member keeps its node in an authored field of the exact
// node type and answers Node() from it; Register(node) rebinds it (cloned list elements).
//
// Lifecycle (the steps act only once set-up succeeded, WasSetup):
//   start    Setup(); false disables the behaviour with one warning naming the object and the
//            missing reference, and nothing else ever runs. Then RegisterObservers() (observer
//            mode) or RegisterForUpdate() (per-frame mode), WasSetup, one Refresh().
//   enable   (later enables) per-frame mode registers again; both modes Refresh() once.
//   frame    per-frame mode: OnAnimate() while the node is animated, then Refresh().
//   disable  per-frame mode unregisters; observers stay subscribed, so a disabled observer-mode
//            populator still follows its values.
//   destroy  observer mode UnregisterObservers(); then Shutdown().
//
// Element values pair a node value with the component's authored default (ElementValue<T>). In
// observer mode a populator hears every change of what an observed value answers: a changed value
// (onChanged), a first set to the value it already held and an unset (onStateChanged), and an
// override on the shared value node it reads from (onValueChanged). Change tests are per reader: two
// element values over one node value each see a change once.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/VideoClip.h"
#include "framework/core/enginewrapper/ExtendedSerialisationBehaviour.h"
#include "framework/core/execution/UpdateState.h"
#include "framework/services/localisation/LocalisationString.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/widgets/RectTransformInset.h"

namespace Kestrune::Ui {

/// The base of every view binding (see the top of this header).
class UiPopulator : public EngineWrapper::ExtendedSerialisationBehaviour {
    ENGINE_COMPONENT(UiPopulator, EngineWrapper::ExtendedSerialisationBehaviour)

public:
    /// How element values compare defaults: exact components, NaN equal to NaN, objects by
    /// identity with a destroyed object equal to none.
    template <typename T>
    static bool SameElement(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, UiDataStorageNode::RectTransformChild>)
            return a.RootRectTransform.TryGet() == b.RootRectTransform.TryGet() && a.Child == b.Child;
        else
            return DataValueTraits<T>::Same(a, b);
    }

    /// A node's value paired with the component's authored default. It owns nothing: the data
    /// value belongs to its node (held here by reference, so a destroyed node reads as absent).
    template <typename T>
    class ElementValue {
    public:
        using Data = UiDataStorageNode::DataValue<T>;
        using ChangeHandler = Engine::Action<const T&, const T&>;
        using AssignHandler = Engine::Action<const T&, const T&>;
        using SetHandler = Engine::Action<const T&>;
        using StateHandler = Engine::Action<>;

        /// `value` is a member of `node`; either may be null (no data value).
        ElementValue(const Engine::Ref<UiDataStorageNode>& node, Data* value, T defaultValue)
            : owner(value != nullptr ? node : Engine::Ref<UiDataStorageNode>()), data(node ? value : nullptr), defaultValue_(std::move(defaultValue)) {}
        /// The node's member `member`; a null node gives no data value.
        template <typename TNode, typename TMember>
            requires std::is_base_of_v<Data, TMember>
        ElementValue(const Engine::Ref<TNode>& node, TMember TNode::*member, T defaultValue)
            : ElementValue(Engine::Ref<UiDataStorageNode>(node.TryGet()), node ? static_cast<Data*>(&(node.TryGet()->*member)) : nullptr,
                           std::move(defaultValue)) {}
        virtual ~ElementValue() = default;
        ElementValue(const ElementValue&) = delete;
        ElementValue& operator=(const ElementValue&) = delete;

        /// The node's value object; null when there is none or its node is gone.
        Data* DataValue() const { return owner ? data : nullptr; }
        /// The component's value captured at set-up, or the last one given to UpdateDefault.
        const T& Default() const { return defaultValue_; }
        void SetDefault(T value) { defaultValue_ = std::move(value); }
        /// Whether the node side decides Value.
        bool DataAssigned() const {
            const Data* value = DataValue();
            return value != nullptr && value->Assigned();
        }
        /// The value to show: the node's when assigned, else the default.
        const T& Value() const {
            if (const Data* value = DataValue(); value != nullptr && value->Assigned()) return value->Value();
            return defaultValue_;
        }
        /// Whether what Value answers changed since this element value last asked (true on the
        /// first call). Each element value keeps its own mark, so readers do not take the change
        /// from one another.
        bool AcquireDataChanged() {
            const bool assigned = DataAssigned();
            const std::uint64_t version = assigned ? DataValue()->Version() : defaultVersion;
            const bool changed = !seen || assigned != seenAssigned || version != seenVersion;
            seen = true;
            seenAssigned = assigned;
            seenVersion = version;
            defaultChanged = false;
            return changed;
        }
        /// Follows the component's own value while the node leaves it unassigned.
        void UpdateDefault(T value) {
            if (DataAssigned() || SameElement(value, defaultValue_)) return;
            if (onDefaultChanged) onDefaultChanged.Raise(defaultValue_, value);
            defaultValue_ = std::move(value);
            defaultChanged = true;
            ++defaultVersion;
        }
        /// True after construction and after UpdateDefault changed the default, until the next
        /// AcquireDataChanged.
        bool DefaultChanged() const { return defaultChanged; }

        /// Raised by UpdateDefault with (old, new).
        Engine::Event<const T&, const T&> onDefaultChanged;

        // The node value's events, added to and removed from the data value itself (nothing
        // without a data value).
        void AddDataValueChanged(const ChangeHandler& handler) { With([&](Data& v) { v.onChanged += handler; }); }
        void RemoveDataValueChanged(const ChangeHandler& handler) { With([&](Data& v) { v.onChanged -= handler; }); }
        void AddDataValueAssigned(const AssignHandler& handler) { With([&](Data& v) { v.onAssigned += handler; }); }
        void RemoveDataValueAssigned(const AssignHandler& handler) { With([&](Data& v) { v.onAssigned -= handler; }); }
        void AddDataValueSet(const SetHandler& handler) { With([&](Data& v) { v.onSet += handler; }); }
        void RemoveDataValueSet(const SetHandler& handler) { With([&](Data& v) { v.onSet -= handler; }); }
        void AddDataValueUnset(const StateHandler& handler) { With([&](Data& v) { v.onUnset += handler; }); }
        void RemoveDataValueUnset(const StateHandler& handler) { With([&](Data& v) { v.onUnset -= handler; }); }

        /// Subscribes `state` to the changes onChanged does not report: the data value's state
        /// changes and its shared value node's overrides (the node is remembered for removal).
        void AddStateObserver(const StateHandler& state) {
            With([&](Data& v) {
                v.onStateChanged += state;
                if (const UiDataStorageNodeValue<T>* reference = v.Reference()) {
                    reference->onValueChanged += state;
                    observedReference = Engine::Ref<UiDataStorageNode>(const_cast<UiDataStorageNodeValue<T>*>(reference));
                }
            });
        }
        /// Removes what AddStateObserver added.
        void RemoveStateObserver(const StateHandler& state) {
            With([&](Data& v) { v.onStateChanged -= state; });
            if (auto* reference = dynamic_cast<UiDataStorageNodeValue<T>*>(observedReference.TryGet())) reference->onValueChanged -= state;
            observedReference = nullptr;
        }

    private:
        template <typename F>
        void With(F&& f) {
            if (Data* value = DataValue()) f(*value);
        }

        Engine::Ref<UiDataStorageNode> owner;
        Data* data;
        T defaultValue_;
        bool defaultChanged = true;
        std::uint64_t defaultVersion = 0;
        bool seen = false;
        bool seenAssigned = false;
        std::uint64_t seenVersion = 0;
        Engine::Ref<UiDataStorageNode> observedReference;
    };

    // The named element values: one per node value kind.
    class BooleanValue : public ElementValue<bool> {
    public:
        using ElementValue<bool>::ElementValue;
    };
    class IntegerValue : public ElementValue<std::int32_t> {
    public:
        using ElementValue<std::int32_t>::ElementValue;
    };
    class FloatValue : public ElementValue<float> {
    public:
        using ElementValue<float>::ElementValue;
    };
    class ColourValue : public ElementValue<Engine::Colour> {
    public:
        using ElementValue<Engine::Colour>::ElementValue;
    };
    class RectangleValue : public ElementValue<Engine::Rect> {
    public:
        using ElementValue<Engine::Rect>::ElementValue;
    };
    class Vector3Value : public ElementValue<Engine::Vector3> {
    public:
        using ElementValue<Engine::Vector3>::ElementValue;
    };
    class StringValue : public ElementValue<std::string> {
    public:
        using ElementValue<std::string>::ElementValue;
    };
    class StringBoolPairValue : public ElementValue<UiDataStorageNode::StringBoolPair> {
    public:
        using ElementValue<UiDataStorageNode::StringBoolPair>::ElementValue;
    };
    class StringFloatPairValue : public ElementValue<UiDataStorageNode::StringFloatPair> {
    public:
        using ElementValue<UiDataStorageNode::StringFloatPair>::ElementValue;
    };
    class StringIntPairValue : public ElementValue<UiDataStorageNode::StringIntPair> {
    public:
        using ElementValue<UiDataStorageNode::StringIntPair>::ElementValue;
    };
    class SpriteValue : public ElementValue<Engine::Ref<Engine::UI::Sprite>> {
    public:
        using ElementValue<Engine::Ref<Engine::UI::Sprite>>::ElementValue;
    };
    class SpriteArrayValue : public ElementValue<std::vector<Engine::Ref<Engine::UI::Sprite>>> {
    public:
        using ElementValue<std::vector<Engine::Ref<Engine::UI::Sprite>>>::ElementValue;
    };
    class TextureValue : public ElementValue<Engine::Ref<Engine::Texture>> {
    public:
        using ElementValue<Engine::Ref<Engine::Texture>>::ElementValue;
    };
    class MaterialValue : public ElementValue<Engine::Ref<Engine::Material>> {
    public:
        using ElementValue<Engine::Ref<Engine::Material>>::ElementValue;
    };
    class ArchetypeValue : public ElementValue<Engine::Ref<Engine::SceneObjectTemplate>> {
    public:
        using ElementValue<Engine::Ref<Engine::SceneObjectTemplate>>::ElementValue;
    };
    class RectTransformValue : public ElementValue<Engine::Ref<Engine::UI::RectTransform>> {
    public:
        using ElementValue<Engine::Ref<Engine::UI::RectTransform>>::ElementValue;
    };
    class FontValue : public ElementValue<Engine::Ref<Engine::UI::FontAsset>> {
    public:
        using ElementValue<Engine::Ref<Engine::UI::FontAsset>>::ElementValue;
    };
    class RichTextFontValue : public ElementValue<Engine::Ref<Engine::UI::FontAsset>> {
    public:
        using ElementValue<Engine::Ref<Engine::UI::FontAsset>>::ElementValue;
    };
    class TransformInsetValue : public ElementValue<std::shared_ptr<RectTransformInset>> {
    public:
        using ElementValue<std::shared_ptr<RectTransformInset>>::ElementValue;
    };
    class CacheUrlValue : public ElementValue<std::shared_ptr<Kestrune::CacheUrl>> {
    public:
        using ElementValue<std::shared_ptr<Kestrune::CacheUrl>>::ElementValue;
    };
    class VideoClipValue : public ElementValue<Engine::Ref<Engine::VideoClip>> {
    public:
        using ElementValue<Engine::Ref<Engine::VideoClip>>::ElementValue;
    };
    template <typename TEnumeration>
    class EnumerationValue : public ElementValue<TEnumeration> {
        static_assert(std::is_enum_v<TEnumeration>, "EnumerationValue needs an enumeration");

    public:
        using ElementValue<TEnumeration>::ElementValue;
    };

    /// A localised text: the default is a plain key, translated through the node value's converter.
    class LocalisationValue : public ElementValue<std::shared_ptr<Kestrune::LocalisationString>> {
    public:
        using Held = std::shared_ptr<Kestrune::LocalisationString>;
        LocalisationValue(const Engine::Ref<UiDataStorageNode>& node, UiDataStorageNode::LocalisationValue* value, const std::string& defaultKey)
            : ElementValue<Held>(node, value, MakeDefault(node ? value : nullptr, defaultKey)) {}
        template <typename TNode>
        LocalisationValue(const Engine::Ref<TNode>& node, UiDataStorageNode::LocalisationValue TNode::*member, const std::string& defaultKey)
            : LocalisationValue(Engine::Ref<UiDataStorageNode>(node.TryGet()), node ? &(node.TryGet()->*member) : nullptr, defaultKey) {}

    private:
        static Held MakeDefault(const UiDataStorageNode::LocalisationValue* value, const std::string& key) {
            auto made = std::make_shared<Kestrune::LocalisationString>(key);
            if (value != nullptr && value->Converter()) made->Initialise(value->Converter());
            return made;
        }
    };

    /// A rect transform with an optional child name: the default is the transform itself.
    class RectTransformChildValue : public ElementValue<UiDataStorageNode::RectTransformChild> {
    public:
        RectTransformChildValue(const Engine::Ref<UiDataStorageNode>& node, UiDataStorageNode::RectTransformChildValue* value,
                                const Engine::Ref<Engine::UI::RectTransform>& defaultTransform)
            : ElementValue<UiDataStorageNode::RectTransformChild>(node, value, UiDataStorageNode::RectTransformChild(defaultTransform, std::string())) {}
        template <typename TNode>
        RectTransformChildValue(const Engine::Ref<TNode>& node, UiDataStorageNode::RectTransformChildValue TNode::*member,
                                const Engine::Ref<Engine::UI::RectTransform>& defaultTransform)
            : RectTransformChildValue(Engine::Ref<UiDataStorageNode>(node.TryGet()), node ? &(node.TryGet()->*member) : nullptr, defaultTransform) {}
    };

    /// True once the set-up at start succeeded.
    bool WasSetup() const { return wasSetup; }
    void SetWasSetup(bool value) { wasSetup = value; }

    // The member's operations, in slot order.
    /// False: per-frame mode; true: observer mode.
    virtual bool useObservers() const { return false; }
    /// The bound node, or null.
    virtual Engine::Ref<UiDataStorageNode> Node() const = 0;
    /// Rebinds the populator to `node` (cast to the member's node type).
    virtual void Register(const Engine::Ref<UiDataStorageNode>& node) = 0;
    /// Pushes the node's values to the components.
    virtual void Refresh() = 0;
    /// Run before Refresh in per-frame mode while the node is animated.
    virtual void OnAnimate() {}
    /// Checks the authored references, builds the element values, subscribes to component events;
    /// false when the populator cannot work (report the missing reference with MissingReference).
    virtual bool Setup() = 0;
    /// Undoes what Setup subscribed.
    virtual void Shutdown() {}
    /// Registers the every-frame call.
    virtual void RegisterForUpdate();
    /// Unregisters the every-frame call.
    virtual void UnregisterForUpdate();
    /// Editor-time hook; nothing at run time.
    virtual void OnEditorRefresh() {}
    /// The callback of an observed value's change: OnObservedValueChanged.
    template <typename T>
    void OnDataValueChanged(const T& oldValue, const T& newValue) {
        static_cast<void>(oldValue);
        static_cast<void>(newValue);
        OnObservedValueChanged();
    }
    /// Subscribes in observer mode; empty here.
    virtual void RegisterObservers() {}
    /// Unsubscribes in observer mode; empty here.
    virtual void UnregisterObservers() {}

    /// What every observed change runs: Refresh by default.
    virtual void OnObservedValueChanged() { Refresh(); }

    using EngineBehaviour::RegisterForUpdate;
    using EngineBehaviour::UnregisterForUpdate;

    /// Subscribes this populator to every change of what the element value answers.
    template <typename T>
    void RegisterForObservation(ElementValue<T>& dataValue) {
        dataValue.AddDataValueChanged(ChangeCallback<T>());
        dataValue.AddStateObserver(StateCallback());
    }
    /// Removes what RegisterForObservation added.
    template <typename T>
    void UnregisterForObservation(ElementValue<T>& dataValue) {
        dataValue.RemoveDataValueChanged(ChangeCallback<T>());
        dataValue.RemoveStateObserver(StateCallback());
    }

    /// The every-frame call of per-frame mode.
    Execution::UpdateState OnUpdate() override;

protected:
    UiPopulator() = default;

    /// Records a missing authored reference for the set-up warning; answers false, so Setup can
    /// `return MissingReference("buttonData");`.
    bool MissingReference(const std::string& referenceName);

    Engine::Routine FirstFrameStep() override;
    void EnableStep() override;
    void DisableStep() override;
    void DestructionStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiPopulator>& builder);

    template <typename T>
    Engine::Action<const T&, const T&> ChangeCallback() {
        return Engine::Action<const T&, const T&>::template Bind<&UiPopulator::OnDataValueChanged<T>>(*this);
    }
    Engine::Action<> StateCallback() { return Engine::Action<>::Bind<&UiPopulator::OnObservedStateChanged>(*this); }
    void OnObservedStateChanged() { OnObservedValueChanged(); }

    bool wasSetup = false;
    std::vector<std::string> missingReferences;
};

} // namespace Kestrune::Ui
