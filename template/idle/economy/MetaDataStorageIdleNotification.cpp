/*
 * Picks a random message key for a local notification by shuffling the message list and taking the
 * first usable entry. The shuffle changes the stored list, so message positions do not stay the
 * same between calls.
 */
#include "template/idle/economy/MetaDataStorageIdleNotification.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include <utility>

namespace Template {

std::string MetaDataStorageIdleNotification::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const { return id; }

std::string MetaDataStorageIdleNotification::GetRandomMessage() {
    // Each thread seeds its own generator once, on its first call, and keeps it for later calls.
    static thread_local std::mt19937 generator{std::random_device{}()};
    return GetRandomMessage(generator);
}

std::string MetaDataStorageIdleNotification::GetRandomMessage(std::mt19937& generator) {
    // Without this return, size() - 1 would wrap around to the largest size_t and the swaps would
    // index outside the list.
    if (messageList.empty()) return {};
    std::uniform_int_distribution<std::size_t> position(0, messageList.size() - 1);
    for (std::size_t index = 0; index < messageList.size(); ++index) std::swap(messageList[index], messageList[position(generator)]);
    // Messages without a key are passed over: shuffled keys "", "a", "b" give "a".
    for (const Message& message : messageList)
        if (!message.key.empty()) return message.key;
    return {};
}

std::string ToString(MetaDataStorageIdleNotification::Type value) {
    switch (value) {
    case MetaDataStorageIdleNotification::Type::Offline: return "Offline";
    case MetaDataStorageIdleNotification::Type::Multiplier: return "Multiplier";
    }
    // A number outside the enumeration is printed as digits, so 5 gives "5".
    return Engine::Text::ToString(static_cast<std::int32_t>(value));
}

void MetaDataStorageIdleNotification::Message::Reflect(Engine::TypeBuilder<MetaDataStorageIdleNotification::Message>& builder) {
    builder.Field("id", &MetaDataStorageIdleNotification::Message::id);
    builder.Field("key", &MetaDataStorageIdleNotification::Message::key);
}

void MetaDataStorageIdleNotification::Reflect(Engine::TypeBuilder<MetaDataStorageIdleNotification>& builder) {
    builder.Field("messageList", &MetaDataStorageIdleNotification::messageList);
    builder.Field("id", &MetaDataStorageIdleNotification::id);
    builder.Field("type", &MetaDataStorageIdleNotification::type);
    builder.Field("delay", &MetaDataStorageIdleNotification::delay);
}

} // namespace Template
