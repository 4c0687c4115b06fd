#pragma once
// A shared colour chosen by the current language. An entry for the language decides alone
// (assigned or not); without one, the node's shared colour reference, then the node's own colour.
// Entries are found by their language in lower case; the language asked for is used as it stands.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "ui/data/UiDataStorageNodeColourValue.h"

namespace Kestrune::Ui {

/// A shared colour chosen by language (see the top of this header).
class UiDataStorageNodeLocalisedColourValue : public UiDataStorageNodeColourValue, public Engine::ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(UiDataStorageNodeLocalisedColourValue, UiDataStorageNodeColourValue)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeLocalisedColourValue>& builder);

public:
    /// The colour of one language.
    class Entry {
    public:
        /// The reference's value while it is present and assigned, else `used`.
        bool Assigned() const;
        /// The reference's value while it is present and assigned, else `value`.
        Engine::Colour AssignedColour() const;

        static void Reflect(Engine::TypeBuilder<Entry>& builder);

        std::string language;
        Engine::Colour value;
        bool used = false;
        Engine::Ref<UiDataStorageNodeColourValue> reference;
    };

    /// The colour of the language's entry, the reference's, the override, the authored colour.
    const Engine::Colour& Value() const override;
    bool Assigned() const override;
    /// The UI manager's language once the asset is initialised, else the framework's locale language.
    std::string Language() const;

    void OnBeforeSerialise() override {}
    /// Files the entries by lower-case language; a later entry replaces an earlier one.
    void OnAfterDeserialise() override;

    /// The shared colour used when no entry applies; may be null.
    Engine::Ref<UiDataStorageNodeColourValue> reference;
    std::vector<Entry> entryList;

private:
    const Entry* FindEntry() const;

    std::unordered_map<std::string, Entry> map;
    mutable Engine::Colour chosen;
};

} // namespace Kestrune::Ui
