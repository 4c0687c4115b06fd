#pragma once
// The two checks a downloaded asset bundle must pass before it is cached or loaded, both over the
// whole bundle file as it lies on the server:
//   content hash  the MD5 digest of the file (OpenSSL), as a Hash128; the manifest lists it per bundle
//   CRC           the CRC-32 of the file as zlib's crc32 computes it (the common polynomial
//                 0xEDB88320, initial value 0); the manifest bundle is checked by one given at set-up
// Safe on any thread.

#include <cstdint>
#include <string_view>

#include "engine/resources/bundles/Hash128.h"

namespace Engine {

/// The content hash and CRC of bundle files (see the top of this header).
class BundleChecksum {
public:
    /// The MD5 digest of the bytes.
    static Hash128 ContentHash(std::string_view bytes);
    /// The CRC-32 of the bytes (zlib's crc32).
    static std::uint32_t Crc(std::string_view bytes);
    /// A CRC as text: 8 lower-case hexadecimal digits.
    static std::string CrcText(std::uint32_t crc);
};

} // namespace Engine
