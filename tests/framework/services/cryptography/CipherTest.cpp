// AES-GCM against the published GCM test vectors (both directions, through the helper's message
// layout), round trips, tampering and the argument checks; AES-CBC text encryption against the
// published CBC vector and its own round trip.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/services/cryptography/AesGcmHelper.h"
#include "framework/services/cryptography/AesHelper.h"
#include "framework/services/cryptography/CryptographicException.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"

namespace {

using Kestrune::AesGcmHelper;
using Kestrune::Cryptography::AesHelper;
using Kestrune::Cryptography::AuthenticationTagMismatchException;
using Kestrune::Cryptography::CryptographicException;
using Bytes = AesGcmHelper::Bytes;

// The argument type picks the direction: text is parsed into bytes, bytes are written as text. Two
// digits make one byte.
Bytes Hex(const std::string& text) { return AesGcmHelper::FromHex(text); }
std::string Hex(const Bytes& bytes) { return AesGcmHelper::ToHex(bytes); }

// 60 bytes, three full AES blocks and one of 12, so the rows using it also cover a partial last
// block. It and the associated data must stay defined above the table, since the table copies them
// during static initialisation, which runs in order of definition.
const std::string kVectorPlain =
    "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39";
// 20 bytes, so in the sealed messages of the rows that use it the nonce starts at byte 20.
const std::string kVectorData = "feedfacedeadbeeffeedfacedeadbeefabaddad2";

// All fields but the name are hex text, so half a field's size is its length in bytes and four
// times its size is its length in bits. The cipher text is as long as the plain text, because GCM
// adds no padding.
struct GcmVector {
    std::string name;
    std::string key, nonce, plain, associated, cipher, tag;
};

void PrintTo(const GcmVector& row, std::ostream* out) { *out << row.name; }

// The published GCM test cases 2, 4, 5 (64-bit nonce), 6 (480-bit nonce), 14 and 16 (256-bit keys).
const GcmVector kGcmVectors[] = {
    {"Case2Aes128NoData", std::string(32, '0'), std::string(24, '0'), std::string(32, '0'), "", "0388dace60b6a392f328c2b971b2fe78",
     "ab6e47d42cec13bdf53a67b21257bddf"},
    {"Case4Aes128WithData", "feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888", kVectorPlain, kVectorData,
     "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d58e091",
     "5bc94fbc3221a5db94fae95ae7121a47"},
    {"Case5ShortNonce", "feffe9928665731c6d6a8f9467308308", "cafebabefacedbad", kVectorPlain, kVectorData,
     "61353b4c2806934a777ff51fa22a4755699b2a714fcdc6f83766e5f97b6c742373806900e49f24b22b097544d4896b424989b5e1ebac0f07c23f4598",
     "3612d2e79e3b0785561be14aaca2fccb"},
    {"Case6LongNonce", "feffe9928665731c6d6a8f9467308308",
     "9313225df88406e555909c5aff5269aa6a7a9538534f7da1e4c303d2a318a728c3c0c95156809539fcf0e2429a6b525416aedbf5a0de6a57a637b39b",
     kVectorPlain, kVectorData,
     "8ce24998625615b603a033aca13fb894be9112a5c3a211a8ba262a3cca7e2ca701e4a9a4fba43c90ccdcb281d48c7c6fd62875d2aca417034c34aee5",
     "619cc5aefffe0bfa462af43c1699d050"},
    {"Case14Aes256NoData", std::string(64, '0'), std::string(24, '0'), std::string(32, '0'), "", "cea7403d4d606b6e074ec5d3baf39d18",
     "d0d1c8a799996bf0265b98b5d48ab919"},
    {"Case16Aes256WithData", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888", kVectorPlain,
     kVectorData,
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662",
     "76fc6ece0f4e1768cddf8853bb2d551b"},
};

class GcmVectors : public ::testing::TestWithParam<GcmVector> {
protected:
    // Takes the sizes from the row itself: a key of 32 digits gives 128 bits, and nonces of 24, 16
    // and 120 digits give 96, 64 and 480 bits. The tag is 128 bits in all rows.
    static AesGcmHelper Helper(const GcmVector& row) {
        return AesGcmHelper(static_cast<int>(row.key.size() * 4), 128, static_cast<int>(row.nonce.size() * 4));
    }
};

TEST_P(GcmVectors, EncryptWritesDataNonceCipherTextAndTag) {
    const GcmVector& row = GetParam();
    AesGcmHelper helper = Helper(row);
    helper.SetHexKey(row.key);
    // A nonce set by the caller makes the output repeatable, which a comparison with fixed vectors
    // needs.
    helper.SetHexNonce(row.nonce);
    helper.SetHexMessage(row.plain);
    helper.Encrypt(Hex(row.associated));
    // Encrypt replaces the message with data, nonce, cipher text and tag in that order. For Case4
    // that is 20 + 12 + 60 + 16 = 108 bytes.
    EXPECT_EQ(helper.HexMessage(), row.associated + row.nonce + row.cipher + row.tag);
}

TEST_P(GcmVectors, AFreshHelperReadsTheNonceFromTheMessageAndDecrypts) {
    const GcmVector& row = GetParam();
    AesGcmHelper helper = Helper(row);
    helper.SetHexKey(row.key);
    // The length of the associated data is not recorded in the message, so the receiver has to
    // know it. For Case4, 40 digits give 20 bytes; the nonce is then bytes 20 to 31, the cipher
    // text 32 to 91 and the tag the last 16.
    helper.SetNonSecretPayloadLength(static_cast<int>(row.associated.size() / 2));
    helper.SetHexMessage(row.associated + row.nonce + row.cipher + row.tag);
    helper.Decrypt();
    // Only the plain text is left: decrypting drops the associated data along with the nonce and
    // the tag.
    EXPECT_EQ(helper.HexMessage(), row.plain);
    // Since it stays unset, the next Decrypt on this helper would again look for a nonce in the
    // message.
    EXPECT_FALSE(helper.Nonce()) << "the nonce read from the message is not stored";
}

TEST_P(GcmVectors, AGivenNonceMakesTheRestAfterTheDataCipherTextAndTag) {
    const GcmVector& row = GetParam();
    AesGcmHelper helper = Helper(row);
    helper.SetHexKey(row.key);
    // Setting the nonce also changes how Decrypt cuts up the message: it expects none inside, and
    // the cipher text starts right after the associated data.
    helper.SetHexNonce(row.nonce);
    helper.SetNonSecretPayloadLength(static_cast<int>(row.associated.size() / 2));
    helper.SetHexMessage(row.associated + row.cipher + row.tag);
    helper.Decrypt();
    EXPECT_EQ(helper.HexMessage(), row.plain);
}

TEST_P(GcmVectors, AnyChangedByteFailsAuthenticationAndKeepsTheMessage) {
    const GcmVector& row = GetParam();
    // The positions below are byte offsets into this: for Case4, 20 is the first byte of the
    // nonce, 32 the first of the cipher text and 107 the last of the tag.
    const Bytes sealed = Hex(row.associated + row.nonce + row.cipher + row.tag);
    // A byte of the associated data (when there is any), of the nonce, of the cipher text and of the tag.
    std::vector<std::size_t> positions{row.associated.size() / 2, row.associated.size() / 2 + row.nonce.size() / 2, sealed.size() - 1};
    // Without associated data byte 0 already belongs to the nonce and is in the list, so it is
    // added only when there is some.
    if (!row.associated.empty()) positions.push_back(0);
    for (const std::size_t position : positions) {
        SCOPED_TRACE(position);
        // A new helper for each position, so that nothing left by one failed attempt can affect
        // the next.
        AesGcmHelper helper = Helper(row);
        helper.SetHexKey(row.key);
        helper.SetNonSecretPayloadLength(static_cast<int>(row.associated.size() / 2));
        Bytes tampered = sealed;
        // Flipping a bit changes the byte whatever its value, which writing a fixed value would
        // not.
        tampered[position] ^= 0x01;
        helper.SetMessage(tampered);
        TestSupport::ExpectThrows<AuthenticationTagMismatchException>([&] { helper.Decrypt(); },
                                                                      "The computed authentication tag did not match the input authentication tag.");
        // A failed Decrypt leaves the message as it was set and gives out no unauthenticated plain
        // text.
        EXPECT_EQ(helper.Message(), tampered);
    }
}

INSTANTIATE_TEST_SUITE_P(Published, GcmVectors, ::testing::ValuesIn(kGcmVectors), TestSupport::RowName{});

TEST(AesGcmHelper, RoundTripsThroughAFreshHelperWithTheSameKey) {
    for (const int keyBits : {128, 192, 256}) {
        SCOPED_TRACE(keyBits);
        AesGcmHelper sender(keyBits);
        sender.SetRandomKey();
        sender.SetTextMessage("Gate 12 boards at 14:05 \xe2\x9c\x88");
        sender.Encrypt(Bytes{1, 2, 3});
        // 3 bytes of data, 16 of nonce from the default size, 27 of text and 16 of tag, 62 in all.
        // The text is counted in UTF-8 bytes: 24 plain characters and one symbol of three bytes.
        EXPECT_EQ(sender.Message()->size(), 3u + 16u + 27u + 16u);

        AesGcmHelper receiver(keyBits);
        receiver.SetKey(sender.Key());
        // The key and this length have to reach the receiver separately; the nonce travels in the
        // message.
        receiver.SetNonSecretPayloadLength(3);
        receiver.SetMessage(sender.Message());
        receiver.Decrypt();
        EXPECT_EQ(receiver.TextMessage(), "Gate 12 boards at 14:05 \xe2\x9c\x88");
    }
}

TEST(AesGcmHelper, AMadeNonceIsUsedOnceAndAGivenOneKept) {
    AesGcmHelper helper;
    helper.SetRandomKey();
    helper.SetTextMessage("same text");
    helper.Encrypt();
    const Bytes firstNonce = *helper.Nonce();
    const Bytes first = *helper.Message();
    // The text has to be set again, because Encrypt left the sealed bytes as the message and a
    // second call would encrypt those.
    helper.SetTextMessage("same text");
    helper.Encrypt();
    // Using a GCM nonce twice under one key exposes how the two plain texts differ and undermines
    // the tags, so a nonce made by the helper is replaced at the next Encrypt.
    EXPECT_NE(*helper.Nonce(), firstNonce) << "a second encryption never reuses a nonce it made";
    EXPECT_NE(*helper.Message(), first);
    // With no associated data the nonce is at the very front.
    EXPECT_EQ(Bytes(helper.Message()->begin(), helper.Message()->begin() + 16), *helper.Nonce());

    // From here on the nonce counts as the caller's and Encrypt keeps it, which leaves it to the
    // caller to change it between messages.
    helper.SetNonce(Bytes(16, 0x42));
    // Two rounds, because the first alone would not show that Encrypt leaves the nonce marked as
    // the caller's.
    for (int round = 0; round < 2; ++round) {
        helper.SetTextMessage("same text");
        helper.Encrypt();
        EXPECT_EQ(*helper.Nonce(), Bytes(16, 0x42)) << "a nonce the caller set is the caller's";
    }
}

// The sealed message has 16 + 5 + 16 = 37 bytes. As the nonce is still set, Decrypt expects none
// inside and takes the first 21 bytes as cipher text, so the tag cannot match. A helper that has
// just encrypted therefore cannot simply open its own message; the tests above use a fresh one.
TEST(AesGcmHelper, DecryptingWithTheNonceStillSetTakesTheNonceBytesAsCipherText) {
    AesGcmHelper helper;
    helper.SetRandomKey();
    helper.SetNonce(Bytes(16, 7));
    helper.SetTextMessage("hello");
    helper.Encrypt();
    const Bytes sealed = *helper.Message();
    TestSupport::ExpectThrows<AuthenticationTagMismatchException>([&] { helper.Decrypt(); },
                                                                  "The computed authentication tag did not match the input authentication tag.");
    EXPECT_EQ(*helper.Message(), sealed);
}

TEST(AesGcmHelper, SizesAreCheckedAtConstruction) {
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([] { AesGcmHelper(100); }, "Key size must be 128, 192 or 256 bits: 100",
                                                                   "keyBitSize");
    // 136 is a multiple of 8 but above the upper limit of 128.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([] { AesGcmHelper(256, 136, 96); },
                                                                   "Tag size must be 32, 64 or 96 to 128 bits in steps of 8: 136", "macBitSize");
    // 80 is a multiple of 8 as well, but falls in the gap between 64 and 96.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([] { AesGcmHelper(256, 80, 96); },
                                                                   "Tag size must be 32, 64 or 96 to 128 bits in steps of 8: 80", "macBitSize");
    // Each value breaks the rule differently: 0 gives no bytes, 12 is no whole number of bytes,
    // and -8 divides by 8 but is negative, so a check for divisibility alone would let it through.
    for (const int nonceBits : {0, 12, -8}) {
        SCOPED_TRACE(nonceBits);
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
            [&] { AesGcmHelper(256, 128, nonceBits); },
            "Nonce size must be a whole number of bytes, at least 8 bits: " + std::to_string(nonceBits), "nonceBitSize");
    }
    // 32 is the smallest tag size accepted. The getters report bits, like the constructor's
    // arguments.
    const AesGcmHelper shortTag(128, 32, 64);
    EXPECT_EQ(shortTag.MacSize(), 32);
    const AesGcmHelper defaults;
    EXPECT_EQ(defaults.KeySize(), 256);
    EXPECT_EQ(defaults.MacSize(), 128);
    EXPECT_EQ(defaults.NonceSize(), 128);
}

TEST(AesGcmHelper, AShortTagRoundTripsAndIsWrittenAtItsLength) {
    AesGcmHelper sender(128, 64, 96);
    sender.SetRandomKey();
    sender.SetTextMessage("abc");
    sender.Encrypt();
    // 12 bytes of nonce, 3 of text and 8 of tag: the 64-bit tag takes up only its own length.
    EXPECT_EQ(sender.Message()->size(), 12u + 3u + 8u);
    // Built with the same sizes as the sender, because the message does not record them. A
    // receiver set for a 128-bit tag would take the last 16 bytes as the tag and cut the cipher
    // text short.
    AesGcmHelper receiver(128, 64, 96);
    receiver.SetKey(sender.Key());
    receiver.SetMessage(sender.Message());
    receiver.Decrypt();
    EXPECT_EQ(receiver.TextMessage(), "abc");
}

TEST(AesGcmHelper, KeysAreChecked) {
    AesGcmHelper helper;
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { helper.SetKey(std::nullopt); }, "Key cannot be null", "value");
    // 16 bytes are 128 bits, while a default helper wants 256. The braces are part of the message
    // text and are compared literally.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { helper.SetKey(Bytes(16)); }, "Key needs to be {256} bits: Length: 128", "value");
    // The hex setter goes through the same length check: 32 digits are again 16 bytes.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { helper.SetHexKey(std::string(32, 'a')); },
                                                         "Key needs to be {256} bits: Length: 128", "value");
    helper.SetHexKey(std::string(64, 'a'));
    EXPECT_EQ(helper.Key()->size(), 32u);
}

TEST(AesGcmHelper, MissingKeyOrMessageAndShortMessagesAreRefusedBeforeAnyRead) {
    AesGcmHelper helper(128, 128, 96);
    // Neither key nor message is set yet, and the key is the one reported, so it is checked first.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { helper.Encrypt(); }, "No key set");
    helper.SetRandomKey();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { helper.Decrypt(); }, "No message set");
    // An empty message counts as none set, so empty text cannot be encrypted.
    helper.SetMessage(Bytes{});
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { helper.Encrypt(); }, "No message set");

    // 27 bytes: 12 of nonce and 16 of tag do not fit, nor 4 of data, 12 of nonce and 16 of tag.
    helper.SetMessage(Bytes(27, 1));
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { helper.Decrypt(); }, "Message is shorter than its parts: 27 bytes for 0 of associated data, 12 of nonce and 16 of tag", "Message");
    helper.SetNonSecretPayloadLength(4);
    // With the nonce set, the message needs no room for one: 4 of data and 16 of tag make 20, one
    // more than the 19 bytes given. The error text accordingly counts 0 for the nonce.
    helper.SetNonce(Bytes(12, 0));
    helper.SetMessage(Bytes(19, 1));
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { helper.Decrypt(); }, "Message is shorter than its parts: 19 bytes for 4 of associated data, 0 of nonce and 16 of tag", "Message");
    // A negative length needs a check of its own: -1 + 0 + 16 is 15, which would fit into 19 bytes
    // and pass the comparison of lengths.
    helper.SetNonSecretPayloadLength(-1);
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { helper.Decrypt(); }, "NonSecretPayloadLength cannot be negative: -1", "Message");
    EXPECT_EQ(helper.Message(), Bytes(19, 1));
}

TEST(AesGcmHelper, HexAndBase64Views) {
    AesGcmHelper helper(128);
    // Bytes below 0x10 show that each is written as two digits, with its leading zero kept.
    helper.SetKey(Bytes{0x00, 0x0F, 0xA0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10});
    EXPECT_EQ(helper.HexKey(), "000fa0ff000000000000000000000010");
    // Capital digits are read, but the text given back is in lower case.
    helper.SetHexKey("000FA0FF000000000000000000000010");
    EXPECT_EQ(helper.Key()->at(2), 0xA0);
    EXPECT_EQ(helper.HexKey(), "000fa0ff000000000000000000000010");
    helper.SetBase64Nonce("AAECAw==");
    EXPECT_EQ(helper.Base64Nonce(), "AAECAw==");
    EXPECT_EQ(helper.HexNonce(), "00010203");
    helper.SetTextMessage("hi");
    EXPECT_EQ(helper.Base64Message(), "aGk=");
    // The plus and the slash show the standard Base64 alphabet, not the URL one, with padding
    // kept.
    EXPECT_EQ(helper.Base64Key(), "AA+g/wAAAAAAAAAAAAAAEA==");

    TestSupport::ExpectThrows<Engine::Exception>([&] { helper.SetHexMessage("abc"); }, "Hex string cannot have an odd number of digits");
    // All of these have two characters, so they pass the check for an odd count and reach the one
    // for each character. A 0x prefix is refused too, at its x.
    for (const char* bad : {"0x", "a ", "g0", "-1"}) {
        SCOPED_TRACE(bad);
        // Picks the first character that is no hex digit, which works only because each text has
        // exactly two: in "g0" it is at index 0, in "0x" at index 1.
        const char offending = std::string(bad).find_first_not_of("0123456789abcdefABCDEF") == 0 ? bad[0] : bad[1];
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { helper.SetHexMessage(bad); },
                                                             std::string("Invalid hex character '") + offending + "'", "hexCharacter");
    }
    // The text is checked before it is stored, so the message set earlier survives all the
    // refusals.
    EXPECT_EQ(helper.TextMessage(), "hi") << "a refused text changes nothing";
}

TEST(AesHelper, MatchesThePublishedCbcVectorAndRoundTrips) {
    const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes vector = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes block = Hex("6bc1bee22e409f96e93d7e117393172a");
    // The block is raw bytes, not readable text. Building the string from iterators keeps its
    // length at exactly 16.
    const Bytes sealed = AesHelper::EncryptStringToBytes(std::string(block.begin(), block.end()), key, vector);
    // The padding always adds at least one byte, so 16 bytes become 32. This is an ASSERT because
    // the next line reads the first 16.
    ASSERT_EQ(sealed.size(), 32u) << "a whole block of text gains a whole block of padding";
    // Only the first block is compared, since the second holds nothing but encrypted padding.
    EXPECT_EQ(Hex(Bytes(sealed.begin(), sealed.begin() + 16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(AesHelper::DecryptStringFromBytes(sealed, key, vector), std::string(block.begin(), block.end()));

    for (const std::size_t keyBytes : {16u, 24u, 32u}) {
        const Bytes otherKey(keyBytes, 0x5A);
        // The accented letter takes two bytes in UTF-8, so the text has 17 and runs just past one
        // block. Its escape ends before the t because that is no hex digit.
        const std::string text = "Terminal 2 \xc3\xa9tage";
        const Kestrune::Base64String base64 = AesHelper::EncryptStringToBase64(text, otherKey, vector);
        EXPECT_EQ(AesHelper::DecryptStringFromBase64(base64, otherKey, vector), text) << keyBytes;
    }
}

TEST(AesHelper, RefusesEmptyArgumentsInOrderAndReportsCipherErrors) {
    const Bytes key(16, 1);
    const Bytes vector(16, 2);
    // All three arguments are empty and the text is the one named. The next two calls fill in one
    // more argument each, which shows the order: text, key, vector.
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { AesHelper::EncryptStringToBytes("", Bytes{}, Bytes{}); }, "Value cannot be null.",
                                                             "plainText");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { AesHelper::EncryptStringToBytes("x", Bytes{}, Bytes{}); },
                                                             "Value cannot be null.", "key");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { AesHelper::EncryptStringToBytes("x", key, Bytes{}); }, "Value cannot be null.",
                                                             "initialisationVector");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { AesHelper::DecryptStringFromBytes(Bytes{}, key, vector); },
                                                             "Value cannot be null.", "encryptedBytes");
    // 20 bytes are not empty, so the argument check passes and the cipher refuses the size; AES
    // takes 16, 24 or 32.
    TestSupport::ExpectThrows<CryptographicException>([&] { AesHelper::EncryptStringToBytes("x", Bytes(20, 1), vector); },
                                                      "Specified key is not a valid size for this algorithm.");
    // The vector has to match the block of 16 bytes, whatever the key size.
    TestSupport::ExpectThrows<CryptographicException>([&] { AesHelper::EncryptStringToBytes("x", key, Bytes(8, 1)); },
                                                      "Specified initialization vector (IV) does not match the block size for this algorithm.");
    TestSupport::ExpectThrows<CryptographicException>([&] { AesHelper::DecryptStringFromBytes(Bytes(15, 1), key, vector); },
                                                      "The input data is not a complete block.");
    Bytes sealed = AesHelper::EncryptStringToBytes("x", key, vector);
    // CBC carries no tag, so a wrong key shows up only when the padding comes out malformed, and
    // by chance some wrong keys leave it valid. The fixed key, vector and text keep this outcome
    // the same in each run; changing them may change it.
    TestSupport::ExpectThrows<CryptographicException>([&] { AesHelper::DecryptStringFromBytes(sealed, Bytes(16, 9), vector); },
                                                      "Padding is invalid and cannot be removed.");
}

} // namespace
