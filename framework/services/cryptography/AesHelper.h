#pragma once
// Text encryption with AES in CBC mode and PKCS#7 padding, under the caller's key (16, 24 or 32
// bytes) and initialisation vector (16 bytes). The text goes in as UTF-8 and comes back as it went in.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/utilities/Base64String.h"

namespace Kestrune::Cryptography {

/// AES text ciphers (static; see the top of this header).
class AesHelper {
public:
    using Bytes = std::vector<std::uint8_t>;

    AesHelper() = delete;

    /// ArgumentNullException for an empty argument ("plainText", then "key", then
    /// "initialisationVector"); CryptographicException for a key or vector of the wrong size.
    static Bytes EncryptStringToBytes(const std::string& plainText, const Bytes& key, const Bytes& initialisationVector);
    /// ArgumentNullException for an empty argument ("encryptedBytes", "key", "initialisationVector");
    /// CryptographicException for a wrong size, a cipher-text that is not whole blocks or bad padding.
    static std::string DecryptStringFromBytes(const Bytes& encryptedBytes, const Bytes& key, const Bytes& initialisationVector);
    /// Base64String::FromBytes of EncryptStringToBytes.
    static Base64String EncryptStringToBase64(const std::string& plainText, const Bytes& key, const Bytes& initialisationVector);
    /// DecryptStringFromBytes of the text's bytes (FormatException when it is not Base64).
    static std::string DecryptStringFromBase64(const Base64String& text, const Bytes& key, const Bytes& initialisationVector);
};

} // namespace Kestrune::Cryptography
