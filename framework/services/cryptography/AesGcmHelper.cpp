/*
 * Encrypts and decrypts a message in place with AES-GCM through OpenSSL's EVP interface. The
 * object holds the key, the nonce and the message; the text, hexadecimal and Base64 accessors are
 * other views of those same bytes. A caller sets the key and message, then calls Encrypt or
 * Decrypt, which replaces the message with its result only after every cipher step has succeeded.
 * Encrypt writes associated data, nonce, cipher text and tag one after another, and Decrypt cuts
 * its input up by the configured sizes. Both directions share Start and Associate, whose calls
 * must come in that order before any message bytes.
 */
#include "framework/services/cryptography/AesGcmHelper.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/core/utilities/Base64String.h"
#include "framework/services/cryptography/CryptographicException.h"

namespace Kestrune {

namespace {

using Bytes = AesGcmHelper::Bytes;

std::string Number(int value) { return Engine::Text::ToString(static_cast<std::int64_t>(value)); }

// Lets the context be released on every way out, including when Check throws halfway through.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The EVP calls used here return 1 on success; zero and negative results both count as failure.
void Check(int result, const char* what) {
    if (result != 1) throw Cryptography::CryptographicException(std::string("The cipher failed: ") + what + ".");
}

// The default case serves 32-byte keys: the constructor allows only 128, 192 and 256 bits, and
// SetKey holds the key to the chosen size.
const EVP_CIPHER* GcmCipher(std::size_t keyBytes) {
    switch (keyBytes) {
    case 16: return EVP_aes_128_gcm();
    case 24: return EVP_aes_192_gcm();
    default: return EVP_aes_256_gcm();
    }
}

// OpenSSL takes lengths as int, so a size is checked before it is narrowed. The largest accepted
// is 1073741823 bytes.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX / 2)) throw Engine::ArgumentException("Message is too long for the cipher.", "Message");
    return static_cast<int>(size);
}

/// Starts a GCM context for the key and nonce (either direction).
Context Start(bool encrypt, const Bytes& key, std::span<const std::uint8_t> nonce) {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) throw Cryptography::CryptographicException("The cipher failed: no context.");
    const auto init = encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    // The cipher is chosen first without a key or nonce, because the nonce length belongs to the
    // chosen cipher and must be set before the nonce is read. Passing both at once would read the
    // nonce at GCM's default length of 12 bytes.
    Check(init(context.get(), GcmCipher(key.size()), nullptr, nullptr, nullptr), "init");
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, Length(nonce.size()), nullptr), "nonce length");
    Check(init(context.get(), nullptr, nullptr, key.data(), nonce.data()), "key");
    return context;
}

/// Feeds the associated data.
void Associate(EVP_CIPHER_CTX* context, bool encrypt, std::span<const std::uint8_t> data) {
    if (data.empty()) return;
    int written = 0;
    const auto update = encrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    // A null output pointer tells GCM that these bytes are associated data: covered by the tag,
    // but not encrypted. They must go in before any message bytes.
    Check(update(context, nullptr, &written, data.data(), Length(data.size())), "associated data");
}

} // namespace

void AesGcmHelper::SecureRandom::NextBytes(std::span<std::uint8_t> bytes) {
    if (bytes.empty()) return;
    if (RAND_bytes(bytes.data(), Length(bytes.size())) != 1)
        throw Cryptography::CryptographicException("The system random source failed.");
}

AesGcmHelper::AesGcmHelper() : AesGcmHelper(DefaultKeyBitSize, DefaultMacBitSize, DefaultNonceBitSize) {}

AesGcmHelper::AesGcmHelper(int keyBitSize) : AesGcmHelper(keyBitSize, DefaultMacBitSize, DefaultNonceBitSize) {}

// All sizes are in bits and are whole bytes once accepted, so the later divisions by 8 are exact.
// For the tag, 104 passes, while 48 and 100 are refused.
AesGcmHelper::AesGcmHelper(int keyBitSize, int macBitSize, int nonceBitSize)
    : keySize_(keyBitSize), macSize_(macBitSize), nonceSize_(nonceBitSize) {
    if (keyBitSize != 128 && keyBitSize != 192 && keyBitSize != 256)
        throw Engine::ArgumentOutOfRangeException("keyBitSize", "Key size must be 128, 192 or 256 bits: " + Number(keyBitSize));
    const bool tagFits = macBitSize == 32 || macBitSize == 64 || (macBitSize >= 96 && macBitSize <= 128 && macBitSize % 8 == 0);
    if (!tagFits)
        throw Engine::ArgumentOutOfRangeException("macBitSize",
                                                  "Tag size must be 32, 64 or 96 to 128 bits in steps of 8: " + Number(macBitSize));
    if (nonceBitSize < 8 || nonceBitSize % 8 != 0)
        throw Engine::ArgumentOutOfRangeException("nonceBitSize", "Nonce size must be a whole number of bytes, at least 8 bits: " +
                                                                      Number(nonceBitSize));
}

void AesGcmHelper::SetKey(std::optional<Bytes> value) {
    if (!value) throw Engine::ArgumentNullException("value", "Key cannot be null");
    // A 256-bit helper takes exactly 32 bytes. The hexadecimal, Base64 and random setters come
    // through here too, and a refused key leaves the previous one in place.
    if (value->size() * 8 != static_cast<std::size_t>(keySize_))
        throw Engine::ArgumentException("Key needs to be {" + Number(keySize_) + "} bits: Length: " +
                                            Engine::Text::ToString(static_cast<std::int64_t>(value->size() * 8)),
                                        "value");
    key = std::move(value);
}

// Clearing the flag marks the nonce as the caller's, so Encrypt uses it as given. Setting no value
// makes Encrypt generate one and Decrypt read it from the message.
void AesGcmHelper::SetNonce(std::optional<Bytes> value) {
    nonce_ = std::move(value);
    nonceGenerated_ = false;
}

std::string AesGcmHelper::TextMessage() const { return message_ ? std::string(message_->begin(), message_->end()) : std::string(); }

// Copies the bytes without any change of encoding. Empty text gives a message that is set but
// empty, which Encrypt and Decrypt refuse.
void AesGcmHelper::SetTextMessage(std::string_view text) { message_ = Bytes(text.begin(), text.end()); }

std::string AesGcmHelper::HexKey() const { return key ? ToHex(*key) : std::string(); }
std::string AesGcmHelper::HexMessage() const { return message_ ? ToHex(*message_) : std::string(); }
std::string AesGcmHelper::HexNonce() const { return nonce_ ? ToHex(*nonce_) : std::string(); }
void AesGcmHelper::SetHexKey(std::string_view text) { SetKey(FromHex(text)); }
void AesGcmHelper::SetHexMessage(std::string_view text) { message_ = FromHex(text); }
void AesGcmHelper::SetHexNonce(std::string_view text) { SetNonce(FromHex(text)); }

std::string AesGcmHelper::Base64Key() const { return key ? Base64String::FromBytes(*key).text : std::string(); }
std::string AesGcmHelper::Base64Message() const { return message_ ? Base64String::FromBytes(*message_).text : std::string(); }
std::string AesGcmHelper::Base64Nonce() const { return nonce_ ? Base64String::FromBytes(*nonce_).text : std::string(); }
void AesGcmHelper::SetBase64Key(const std::string& text) { SetKey(Base64String::FromString(text).ToBytes()); }
void AesGcmHelper::SetBase64Message(const std::string& text) { message_ = Base64String::FromString(text).ToBytes(); }
void AesGcmHelper::SetBase64Nonce(const std::string& text) { SetNonce(Base64String::FromString(text).ToBytes()); }

void AesGcmHelper::SetRandomKey() {
    Bytes bytes(static_cast<std::size_t>(keySize_ / 8));
    Random.NextBytes(bytes);
    SetKey(std::move(bytes));
}

void AesGcmHelper::RequireKeyAndMessage() const {
    if (!key || key->empty()) throw Engine::InvalidOperationException("No key set");
    if (!message_ || message_->empty()) throw Engine::InvalidOperationException("No message set");
}

void AesGcmHelper::Encrypt(const std::optional<Bytes>& nonSecretPayload) {
    RequireKeyAndMessage();
    // GCM needs a different nonce for each message under one key, so a generated nonce is replaced
    // on every call. A nonce from SetNonce is kept, and supplying a new one for the next message
    // is up to the caller.
    if (!nonce_ || nonceGenerated_) {
        Bytes fresh(static_cast<std::size_t>(nonceSize_ / 8));
        Random.NextBytes(fresh);
        nonce_ = std::move(fresh);
        nonceGenerated_ = true;
    }
    const Bytes& nonce = *nonce_;
    const std::span<const std::uint8_t> payload = nonSecretPayload ? std::span<const std::uint8_t>(*nonSecretPayload) : std::span<const std::uint8_t>();
    const std::size_t tagBytes = static_cast<std::size_t>(macSize_ / 8);

    Bytes output;
    output.reserve(payload.size() + nonce.size() + message_->size() + tagBytes);
    output.insert(output.end(), payload.begin(), payload.end());
    output.insert(output.end(), nonce.begin(), nonce.end());
    const std::size_t cipherStart = output.size();
    // With 4 bytes of associated data, a 12-byte nonce, a 10-byte message and a 16-byte tag, the
    // cipher text starts at 16, the tag at 26, and the whole is 42 bytes.
    output.resize(cipherStart + message_->size() + tagBytes);

    Context context = Start(true, *key, nonce);
    Associate(context.get(), true, payload);
    int written = 0;
    Check(EVP_EncryptUpdate(context.get(), output.data() + cipherStart, &written, message_->data(), Length(message_->size())), "encrypt");
    int finalWritten = 0;
    // GCM adds no padding, so the cipher text is as long as the message and this call writes no
    // more bytes. It completes the tag, which can be read only afterwards.
    Check(EVP_EncryptFinal_ex(context.get(), output.data() + cipherStart + written, &finalWritten), "final");
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagBytes), output.data() + cipherStart + message_->size()),
          "tag");
    message_ = std::move(output);
}

void AesGcmHelper::Decrypt() {
    RequireKeyAndMessage();
    const Bytes& encrypted = *message_;
    // Tested before the cast below, which would turn a negative length into a huge unsigned one.
    if (nonSecretPayloadLength_ < 0)
        throw Engine::ArgumentException("NonSecretPayloadLength cannot be negative: " + Number(nonSecretPayloadLength_), "Message");
    const std::size_t payloadBytes = static_cast<std::size_t>(nonSecretPayloadLength_);
    // When a nonce is set, the message is read as having none inside, so the cipher text follows
    // the associated data directly.
    const std::size_t nonceBytes = nonce_ ? 0 : static_cast<std::size_t>(nonceSize_ / 8);
    const std::size_t tagBytes = static_cast<std::size_t>(macSize_ / 8);
    // Keeps the slices below within the message. An exact fit is allowed and means empty cipher
    // text: 4 + 12 + 16 needs at least 32 bytes.
    if (encrypted.size() < payloadBytes + nonceBytes + tagBytes)
        throw Engine::ArgumentException("Message is shorter than its parts: " + Engine::Text::ToString(static_cast<std::int64_t>(encrypted.size())) +
                                            " bytes for " + Engine::Text::ToString(static_cast<std::int64_t>(payloadBytes)) +
                                            " of associated data, " + Engine::Text::ToString(static_cast<std::int64_t>(nonceBytes)) +
                                            " of nonce and " + Engine::Text::ToString(static_cast<std::int64_t>(tagBytes)) + " of tag",
                                        "Message");
    const std::span<const std::uint8_t> all(encrypted);
    const std::span<const std::uint8_t> payload = all.subspan(0, payloadBytes);
    const std::span<const std::uint8_t> nonce = nonce_ ? std::span<const std::uint8_t>(*nonce_) : all.subspan(payloadBytes, nonceBytes);
    // In a 42-byte message with those sizes, the body is the last 26 bytes: 10 of cipher text,
    // then 16 of tag.
    const std::span<const std::uint8_t> body = all.subspan(payloadBytes + nonceBytes);
    const std::span<const std::uint8_t> cipherText = body.first(body.size() - tagBytes);
    // Copied because the control call that receives it takes a pointer to non-const data.
    Bytes tag(body.end() - static_cast<std::ptrdiff_t>(tagBytes), body.end());

    Context context = Start(false, *key, nonce);
    Associate(context.get(), false, payload);
    // Into a temporary: Message changes only once the tag has verified.
    Bytes plain(cipherText.size());
    int written = 0;
    if (!cipherText.empty())
        Check(EVP_DecryptUpdate(context.get(), plain.data(), &written, cipherText.data(), Length(cipherText.size())), "decrypt");
    // The expected tag has to be in place before the final call, which does the comparison.
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagBytes), tag.data()), "tag");
    int finalWritten = 0;
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + written, &finalWritten) != 1) {
        // The bytes decrypted so far are unverified, so they are wiped before the throw; the
        // message still holds the encrypted input.
        OPENSSL_cleanse(plain.data(), plain.size());
        throw Cryptography::AuthenticationTagMismatchException();
    }
    // Has to come last: the spans above look into the old message. Only the plain text remains;
    // associated data, nonce and tag are dropped.
    message_ = std::move(plain);
}

// Accepts both letter cases but no prefix or spaces. Empty text gives no bytes.
Bytes AesGcmHelper::FromHex(std::string_view text) {
    if (text.size() % 2 != 0) throw Engine::Exception("Hex string cannot have an odd number of digits");
    const auto digit = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
        if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
        throw Engine::ArgumentException(std::string("Invalid hex character '") + c + "'", "hexCharacter");
    };
    Bytes bytes(text.size() / 2);
    // The first digit of a pair is the high half: "a7" is 10 * 16 + 7 = 167.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((digit(text[2 * i]) << 4) | digit(text[2 * i + 1]));
    return bytes;
}

std::string AesGcmHelper::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

} // namespace Kestrune
