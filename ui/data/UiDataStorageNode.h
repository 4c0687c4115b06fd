#pragma once
// The base of every UI data node. A node lives in a UiDataStorageAsset and is brought to life and
// retired by the asset's owner through these hooks, in this order:
//   OnAddNode(map)        a run-time clone was filed in the asset (a cell clones its parts here)
//   OnInitialise(source)  the asset initialises (source null) or a clone is made (source: its original)
//   RemapReferences(map)  a clone's references to nodes cloned with it are pointed at their clones
//   OnRemoveNode()        a run-time clone is being retired
//   OnShutdown()          the asset shuts down, or a clone is retired
// Stored fields are the authored data and are what a clone copies; every other field starts fresh
// in each node object, a clone included.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/services/datastorage/DataStorageNode.h"
#include "framework/services/localisation/ILocalisationConverter.h"

namespace Kestrune::Ui {

class UiDataStorageAsset;
class UiDataStorageNodeAnimate;
class UiManager;

/// The base of every UI data node (see the top of this header).
class UiDataStorageNode : public Kestrune::DataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNode, Kestrune::DataStorageNode)

public:
    /// The answer of a completion callback: whether it wants to be called again.
    enum class ActionState : std::int32_t { Continue = 0, Stop = 1 };

    /// Source nodes and their clones, made during one cloning operation.
    class ReferenceMap {
    public:
        /// Adds the pair; ArgumentException (the map unchanged) when the source is already mapped.
        void AddMapping(const Engine::Ref<UiDataStorageNode>& source, const Engine::Ref<UiDataStorageNode>& clone);
        /// The clones, in the order they were added.
        std::vector<Engine::Ref<UiDataStorageNode>> RemappedNodes() const;
        /// The clone of `node`, or `node` itself when it is null or not mapped. InvalidCastException
        /// when the clone is not a T.
        template <typename T>
        Engine::Ref<T> Remap(const Engine::Ref<T>& node) const {
            const Engine::Ref<UiDataStorageNode>* clone = Find(node.TryGet());
            if (clone == nullptr) return node;
            return Cast<T>(*clone);
        }
        /// Replaces a mapped non-null `node` by its clone and answers true; otherwise false.
        template <typename T>
        bool TryRemap(Engine::Ref<T>& node) const {
            const Engine::Ref<UiDataStorageNode>* clone = Find(node.TryGet());
            if (clone == nullptr) return false;
            node = Cast<T>(*clone);
            return true;
        }

        /// Source and clone pairs in the order they were added.
        std::vector<std::pair<Engine::Ref<UiDataStorageNode>, Engine::Ref<UiDataStorageNode>>> map;

    private:
        const Engine::Ref<UiDataStorageNode>* Find(const UiDataStorageNode* source) const;
        template <typename T>
        static Engine::Ref<T> Cast(const Engine::Ref<UiDataStorageNode>& clone) {
            UiDataStorageNode* raw = clone.TryGet();
            if (raw == nullptr) return Engine::Ref<T>();
            T* typed = dynamic_cast<T*>(raw);
            if (typed == nullptr) ThrowInvalidCast(*raw, Engine::TypeOf<T>());
            return Engine::Ref<T>(typed);
        }
        [[noreturn]] static void ThrowInvalidCast(const UiDataStorageNode& clone, const Engine::Type& target);
    };

    /// What a node can ask of each of its data values alike.
    class IDataValue {
    public:
        virtual ~IDataValue() = default;
        /// Points a shared value reference at its clone when the map holds one.
        virtual void RemapReference(const ReferenceMap& map) = 0;
        /// Whether the current value changed since the last call; clears the flag.
        virtual bool AcquireChanged() = 0;
        /// Whether any source gives a value.
        virtual bool Assigned() const = 0;
    };

    /// A material property name driven by a value.
    class IShaderName {
    public:
        virtual ~IShaderName() = default;
        virtual const std::string& ShaderName() const = 0;
    };

    /// A named animator parameter and its value.
    struct StringBoolPair {
        std::string Key;
        bool Value = false;
        bool operator==(const StringBoolPair&) const = default;
        static void Reflect(Engine::TypeBuilder<StringBoolPair>& builder) {
            builder.Field("Key", &StringBoolPair::Key);
            builder.Field("Value", &StringBoolPair::Value);
        }
    };
    struct StringFloatPair {
        std::string Key;
        float Value = 0.0f;
        bool operator==(const StringFloatPair&) const = default;
        static void Reflect(Engine::TypeBuilder<StringFloatPair>& builder) {
            builder.Field("Key", &StringFloatPair::Key);
            builder.Field("Value", &StringFloatPair::Value);
        }
    };
    struct StringIntPair {
        std::string Key;
        std::int32_t Value = 0;
        bool operator==(const StringIntPair&) const = default;
        static void Reflect(Engine::TypeBuilder<StringIntPair>& builder) {
            builder.Field("Key", &StringIntPair::Key);
            builder.Field("Value", &StringIntPair::Value);
        }
    };

    /// A rect transform named as a root and the object name of one of its descendants.
    class RectTransformChild {
    public:
        RectTransformChild() = default;
        RectTransformChild(Engine::Ref<Engine::UI::RectTransform> root, std::string child) : RootRectTransform(std::move(root)), Child(std::move(child)) {}

        /// The root when Child is empty; else the first rect transform named Child, depth first
        /// with inactive objects and the root itself included; the root when none is.
        Engine::Ref<Engine::UI::RectTransform> RectTransform() const;
        bool operator==(const RectTransformChild& other) const { return RootRectTransform == other.RootRectTransform && Child == other.Child; }
        static void Reflect(Engine::TypeBuilder<RectTransformChild>& builder) {
            builder.Field("RootRectTransform", &RectTransformChild::RootRectTransform);
            builder.Field("Child", &RectTransformChild::Child);
        }

        Engine::Ref<Engine::UI::RectTransform> RootRectTransform;
        std::string Child;
    };

    // The data values (UiDataStorageNodeDataValue.h).
    template <typename T>
    class DataValue;
    template <typename T>
    class ReferencedValue;
    template <typename T>
    class EnumerationValue;
    template <typename T>
    class ShaderValue;
    class BooleanValue;
    class IntegerValue;
    class FloatValue;
    class StringValue;
    class LocalisationValue;
    class ColourValue;
    class RectangleValue;
    class Vector3Value;
    class StringBoolPairValue;
    class StringFloatPairValue;
    class StringIntPairValue;
    class SpriteValue;
    class SpriteArrayValue;
    class TransformInsetValue;
    class TextureValue;
    class VideoClipValue;
    class MaterialValue;
    class ArchetypeValue;
    class RectTransformValue;
    class RectTransformChildValue;
    class FontValue;
    class RichTextFontValue;
    class CacheUrlValue;
    class FontStyleValue;
    class RichTextFontStyleValue;
    class TextAnchorValue;
    class ColourShaderValue;
    class FloatShaderValue;

    /// Raised once by OnShutdown, then cleared.
    Engine::Event<> shutdownEvent;
    /// The authored name: the identity of every lookup.
    std::string identifier;
    /// The animate nodes that drive this node.
    std::vector<Engine::Ref<UiDataStorageNodeAnimate>> animatorList;
    /// Set on a run-time clone (for example the key of a list entry); empty on authored nodes.
    std::string customIdentifier;

    /// The identifier, followed by "[" custom identifier "]" on a clone that has one.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<DataStorageNode>>& nodeList) const override;
    /// The identifier.
    std::string StorageIdentifier() const override;
    /// The owning asset's globalData.
    virtual bool AllowArchetypeReferences() const;
    /// Registers with the animate nodes of animatorList. Overrides call the base first.
    virtual void OnInitialise(const Engine::Ref<UiDataStorageNode>& source);
    /// Unregisters from the animate nodes, then raises shutdownEvent once. Overrides call the base last.
    virtual void OnShutdown();
    /// A run-time clone was filed in its asset; nothing in the base.
    virtual void OnAddNode(ReferenceMap& map);
    /// A run-time clone is being retired; nothing in the base.
    virtual void OnRemoveNode();
    /// Points animatorList at the clones the map holds. Overrides call the base first.
    virtual void RemapReferences(const ReferenceMap& map);

    /// The owning asset.
    Engine::Ref<UiDataStorageAsset> DataStorageAsset() const;
    /// The owning asset's manager; null unless the asset is initialised.
    Engine::Ref<UiManager> Manager() const;
    /// The manager's localisation converter; InvalidOperationException unless the asset is initialised.
    Engine::Ref<ILocalisationConverter> LocalisationConverter() const;
    /// The number of running animate nodes that drive this node.
    std::int32_t AnimatorReferenceCount() const { return animatorReferenceCount; }
    void SetAnimatorReferenceCount(std::int32_t count) { animatorReferenceCount = count; }
    void StartAnimator() { ++animatorReferenceCount; }
    void StopAnimator() { --animatorReferenceCount; }
    /// Whether both identifiers are equal (ordinal).
    bool Matches(const UiDataStorageNode& other) const { return identifier == other.identifier; }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNode>& builder);

    std::int32_t animatorReferenceCount = 0;
    /// Between OnInitialise and OnShutdown: the node is registered with its animate nodes, so a
    /// remap moves the registrations along with the references.
    bool registeredWithAnimators = false;
};

} // namespace Kestrune::Ui
