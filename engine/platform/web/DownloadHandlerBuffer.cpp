/*
 * Appends each received piece to one string, in the order they arrive.
 */
#include "engine/platform/web/DownloadHandlerBuffer.h"

namespace Engine {

bool DownloadHandlerBuffer::OnReceive(std::string_view chunk, std::string& error) {
    (void)error;
    data_.append(chunk);
    return true;
}

} // namespace Engine
