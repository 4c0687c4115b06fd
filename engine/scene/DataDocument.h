#pragma once
// A parsed data file: its JSON text as a tree that keeps the members' order, and the name of the
// file for messages. Made by DataFileReader::Parse; object templates keep theirs to decode again at
// every instantiation.

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

/// A parsed data file (see the top of this header).
struct DataDocument {
    /// The file as messages name it ("assets/resources/Managers/Audio.json"); "<memory>" for copies.
    std::string file;
    /// The document, members in file order.
    nlohmann::ordered_json json;
};

} // namespace Engine
