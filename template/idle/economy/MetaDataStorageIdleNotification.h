#pragma once
// A local notification and the messages it picks from.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include <random>
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// A local notification (see the top of this header).
class MetaDataStorageIdleNotification : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleNotification, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleNotification>& builder);

public:
    /// When the notification is sent.
    enum class Type : std::int32_t { Offline = 0, Multiplier = 1 };

    /// One message.
    class Message {
    public:
        std::string id;
        /// A localisation key.
        std::string key;

        static void Reflect(Engine::TypeBuilder<Message>& builder);
    };

    /// The id.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// Shuffles messageList in place (each position swapped with a uniformly random one) and answers
    /// the key of the first message with a key; empty when no message has one.
    std::string GetRandomMessage();
    /// The same with the caller's generator.
    std::string GetRandomMessage(std::mt19937& generator);

    std::vector<Message> messageList;
    std::string id;
    Type type = Type::Offline;
    /// Seconds.
    std::int32_t delay = 0;
};

std::string ToString(MetaDataStorageIdleNotification::Type value);

} // namespace Template
