#pragma once
// AES in GCM mode over one object that holds a key, a message and a nonce; Encrypt and Decrypt
// work on Message in place. An encrypted message is laid out as
//     associated data | nonce (NonceSize / 8 bytes) | cipher text | tag (MacSize / 8 bytes)
// Encrypt always writes the nonce; Decrypt reads it from the message only while Nonce is absent, so
// a fresh object with the same key decrypts what another encrypted.
//
// A nonce that Encrypt made itself is used once: the next Encrypt makes a new one. A nonce the
// caller set is the caller's to manage. Decrypt leaves Message unchanged unless the tag verifies.
// Sizes are checked at construction: keys of 128, 192 or 256 bits, tags of 32, 64 or 96 to 128
// bits in steps of 8, nonces of whole bytes, at least 8 bits.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune {

/// AES-GCM over a held key, message and nonce (see the top of this header).
class AesGcmHelper {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int DefaultKeyBitSize = 256;
    static constexpr int DefaultMacBitSize = 128;
    static constexpr int DefaultNonceBitSize = 128;

    /// The platform's cryptographically secure random source.
    class SecureRandom {
    public:
        /// Fills the bytes. CryptographicException when the source fails.
        void NextBytes(std::span<std::uint8_t> bytes);
    };

    /// (256, 128, 128).
    AesGcmHelper();
    /// (keyBitSize, 128, 128).
    explicit AesGcmHelper(int keyBitSize);
    /// ArgumentOutOfRangeException for a size outside those at the top of this header.
    AesGcmHelper(int keyBitSize, int macBitSize, int nonceBitSize);

    int KeySize() const { return keySize_; }
    int MacSize() const { return macSize_; }
    int NonceSize() const { return nonceSize_; }

    /// The random source made at construction.
    SecureRandom Random;

    /// The key; absent until set.
    const std::optional<Bytes>& Key() const { return key; }
    /// ArgumentNullException ("Key cannot be null", "value") for an absent key, ArgumentException
    /// ("Key needs to be {<KeySize>} bits: Length: <bits>", "value") for one of another length.
    void SetKey(std::optional<Bytes> value);

    /// The plain text before encryption and after decryption, the encrypted form in between.
    const std::optional<Bytes>& Message() const { return message_; }
    void SetMessage(std::optional<Bytes> value) { message_ = std::move(value); }

    /// The nonce; absent: Encrypt makes one, Decrypt reads it from the message.
    const std::optional<Bytes>& Nonce() const { return nonce_; }
    /// A nonce set here is used as it is by every later Encrypt and Decrypt.
    void SetNonce(std::optional<Bytes> value);

    /// The length of the associated data at the start of an encrypted message (Decrypt).
    int NonSecretPayloadLength() const { return nonSecretPayloadLength_; }
    void SetNonSecretPayloadLength(int value) { nonSecretPayloadLength_ = value; }

    /// Message as UTF-8 text; setting stores the text's bytes.
    std::string TextMessage() const;
    void SetTextMessage(std::string_view text);

    /// Lower-case hexadecimal, two digits per byte, high half first (empty for an absent value).
    std::string HexKey() const;
    std::string HexMessage() const;
    std::string HexNonce() const;
    /// Decodes hexadecimal text (see FromHex); the key goes through SetKey.
    void SetHexKey(std::string_view text);
    void SetHexMessage(std::string_view text);
    void SetHexNonce(std::string_view text);

    /// Standard Base64 (empty for an absent value).
    std::string Base64Key() const;
    std::string Base64Message() const;
    std::string Base64Nonce() const;
    /// Decodes standard Base64 (FormatException for other text); the key goes through SetKey.
    void SetBase64Key(const std::string& text);
    void SetBase64Message(const std::string& text);
    void SetBase64Nonce(const std::string& text);

    /// Sets the key to KeySize / 8 bytes from Random.
    void SetRandomKey();

    /// Encrypts Message in place, with `nonSecretPayload` (absent counts as empty) as associated data
    /// written before the nonce. InvalidOperationException "No key set" / "No message set".
    void Encrypt(const std::optional<Bytes>& nonSecretPayload = std::nullopt);
    /// Decrypts Message in place. InvalidOperationException "No key set" / "No message set";
    /// ArgumentException ("Message") for a message shorter than its associated data, nonce and tag
    /// or a negative NonSecretPayloadLength; AuthenticationTagMismatchException when the tag does
    /// not verify (Message unchanged).
    void Decrypt();

    /// The bytes of hexadecimal text: an even number of characters, each '0'-'9', 'a'-'f' or 'A'-'F'.
    /// Engine::Exception "Hex string cannot have an odd number of digits"; ArgumentException
    /// ("Invalid hex character '<c>'", "hexCharacter").
    static Bytes FromHex(std::string_view text);
    /// Lower-case hexadecimal of the bytes.
    static std::string ToHex(std::span<const std::uint8_t> bytes);

private:
    void RequireKeyAndMessage() const;

    int keySize_;
    int macSize_;
    int nonceSize_;
    std::optional<Bytes> key;
    std::optional<Bytes> message_;
    std::optional<Bytes> nonce_;
    /// Whether nonce_ was made by Encrypt (and so must not be used again).
    bool nonceGenerated_ = false;
    int nonSecretPayloadLength_ = 0;
};

} // namespace Kestrune
