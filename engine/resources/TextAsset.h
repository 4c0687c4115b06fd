#pragma once
// A text asset: the contents of a file under assets/resources/ that is not a data file (.txt, .csv,
// .bytes, .xml, ...: every extension but .json), as text, named after the file without its
// extension. A JSON text that is meant to be read as text gets one of those extensions.

#include <string>

#include "engine/object/DataObject.h"

namespace Engine {

namespace Detail {
struct AssetAccess;
} // namespace Detail

/// The contents of a text file of the resources (see the top of this header).
class TextAsset : public DataObject {
    ENGINE_REFLECTED(TextAsset, DataObject)
    static void Reflect(::Engine::TypeBuilder<TextAsset>& builder);

public:
    TextAsset() = default;

    /// The file's contents, byte for byte.
    const std::string& text() const { return text_; }

private:
    friend struct Detail::AssetAccess;
    std::string text_;
};

} // namespace Engine
