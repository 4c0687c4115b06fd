/*
 * Turns text into AES-CBC cipher text and back through OpenSSL's EVP interface. The public methods
 * reject empty arguments first, and then both directions meet in one routine, which checks sizes,
 * runs the cipher and trims the output to the bytes written. The Base64 pair only converts at the
 * edges and leaves every check to the byte versions. No state is kept between calls, since each
 * one makes its own cipher context.
 */
#include "framework/services/cryptography/AesHelper.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/lang/Exception.h"
#include "framework/services/cryptography/CryptographicException.h"

namespace Kestrune::Cryptography {

namespace {

using Bytes = AesHelper::Bytes;

// AES works on 16-byte blocks whatever the key length, so this is the vector's length as well as
// the most that padding can add.
constexpr std::size_t BlockSize = 16;

// Lets unique_ptr free the OpenSSL context on every way out of Run, including the throws.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The key's length in bytes alone picks the variant: 16 gives AES-128, 24 AES-192 and 32 AES-256.
const EVP_CIPHER* CbcCipher(const Bytes& key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptographicException("Specified key is not a valid size for this algorithm.");
    }
}

/// Runs the whole input through CBC with PKCS#7 padding in one direction.
Bytes Run(bool encrypt, const unsigned char* input, std::size_t size, const Bytes& key, const Bytes& initialisationVector) {
    const EVP_CIPHER* cipher = CbcCipher(key);
    // OpenSSL is handed only a pointer to the vector and reads a full block from it, so the length
    // has to be checked here.
    if (initialisationVector.size() != BlockSize)
        throw CryptographicException("Specified initialization vector (IV) does not match the block size for this algorithm.");
    if (!encrypt && size % BlockSize != 0) throw CryptographicException("The input data is not a complete block.");
    // EVP counts in int. Leaving one block of room keeps both the cast of size and the sum of the
    // two written counts within range.
    if (size > static_cast<std::size_t>(INT32_MAX) - BlockSize) throw Engine::ArgumentException("The text is too long for the cipher.");
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), initialisationVector.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicException("The cipher could not be set up.");
    // Padding always adds 1 to 16 bytes when encrypting, so one extra block is enough: 16 bytes of
    // text become 32, while 5 bytes become 16.
    Bytes output(size + BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) != 1)
        throw CryptographicException("The cipher failed.");
    int finalWritten = 0;
    // The final call writes the padded last block when encrypting. When decrypting it checks and
    // strips the padding, so a failure there is reported as bad padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        if (encrypt) throw CryptographicException("The cipher failed.");
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    // Cuts the buffer to what was really produced. For 5 bytes of text it starts at 21 bytes, the
    // update writes 0, the final call 16, and 16 remain.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace

Bytes AesHelper::EncryptStringToBytes(const std::string& plainText, const Bytes& key, const Bytes& initialisationVector) {
    if (plainText.empty()) throw Engine::ArgumentNullException("plainText");
    if (key.empty()) throw Engine::ArgumentNullException("key");
    if (initialisationVector.empty()) throw Engine::ArgumentNullException("initialisationVector");
    return Run(true, reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size(), key, initialisationVector);
}

std::string AesHelper::DecryptStringFromBytes(const Bytes& encryptedBytes, const Bytes& key, const Bytes& initialisationVector) {
    if (encryptedBytes.empty()) throw Engine::ArgumentNullException("encryptedBytes");
    if (key.empty()) throw Engine::ArgumentNullException("key");
    if (initialisationVector.empty()) throw Engine::ArgumentNullException("initialisationVector");
    const Bytes plain = Run(false, encryptedBytes.data(), encryptedBytes.size(), key, initialisationVector);
    // The bytes are copied as they are, with no check that they form valid UTF-8.
    return std::string(plain.begin(), plain.end());
}

Base64String AesHelper::EncryptStringToBase64(const std::string& plainText, const Bytes& key, const Bytes& initialisationVector) {
    return Base64String::FromBytes(EncryptStringToBytes(plainText, key, initialisationVector));
}

std::string AesHelper::DecryptStringFromBase64(const Base64String& text, const Bytes& key, const Bytes& initialisationVector) {
    return DecryptStringFromBytes(text.ToBytes(), key, initialisationVector);
}

} // namespace Kestrune::Cryptography
