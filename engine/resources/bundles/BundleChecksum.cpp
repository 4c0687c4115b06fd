/*
 * Computes the MD5 content hash and the CRC-32 of bytes in memory, and the CRC's text form used in
 * cache file names and messages.
 */
#include "engine/resources/bundles/BundleChecksum.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Engine {

Hash128 BundleChecksum::ContentHash(std::string_view bytes) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size())
        throw InvalidOperationException("The MD5 digest is not available.");
    return Hash128(digest);
}

std::uint32_t BundleChecksum::Crc(std::string_view bytes) {
    // crc32_z takes a size_t length, where crc32 takes a 32-bit one on common platforms. Empty
    // input gives 0.
    const uLong crc = crc32_z(0L, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return static_cast<std::uint32_t>(crc);
}

std::string BundleChecksum::CrcText(std::uint32_t crc) { return Text::Format(crc, "x8"); }

} // namespace Engine
