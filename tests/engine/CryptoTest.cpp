/*
 * Checks AES-256-ECB and Base64 against fixed answers and against each other. Encrypted bytes are
 * turned into Base64 so that they compare with printable text, and the same text is decoded and
 * decrypted again, so one table row covers both directions of both codecs. Bad input is expected
 * to give an empty result, not an exception. The provider set through SetProvider stays in force
 * for later Create calls, so the test that replaces it puts the default back before it ends.
 */
#include "engine/core/Log.h"
#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Aes256Ecb;
using Engine::Base64;
using namespace std::string_view_literals;

// The save key is the UTF-8 bytes of a 32-character hexadecimal text.
constexpr std::string_view Key = "3f9a1c7e5b2d8f4a6c0e9b1d7f3a5c8e";

// Known answers from `openssl enc -aes-256-ecb -K <hex of Key's bytes> | base64 -w0`.
struct Vector
{
    std::string_view plain;
    std::string_view base64;
};
// The plain texts are 0, 16 and 38 bytes long: nothing at all, exactly one block, and two blocks
// with a partial third.
constexpr Vector Vectors[] = {
    {"", "p+QxzIEETynp8vFzMDRs5w=="},
    {"0123456789abcdef", "v5Ap8vV2gWNNyV9QLwTq6KfkMcyBBE8p6fLxczA0bOc="},
    {"{\n  \"cash\": 1200,\n  \"name\": \"Lumora\"\n}",
     "McgqTLtriHPVPL7pFWY+9Jtrr7Ae8fmT6xHKQKhSvH8boUqgn4I6aXyKaCfVk3m8"},
};

TEST(Aes256Ecb, MatchesTheOpenSslCommandLine)
{
    const auto cipher = Aes256Ecb::Create(Key);
    ASSERT_TRUE(cipher);
    for (const Vector& v : Vectors)
    {
        const auto encrypted = cipher->Encrypt(v.plain);
        ASSERT_TRUE(encrypted);
        // Padding adds 1 to 16 bytes, so a full block still gains another: 16 / 16 + 1 = 2 blocks
        // or 32 bytes, and 38 bytes give 3 blocks or 48.
        EXPECT_EQ(encrypted->size(), (v.plain.size() / 16 + 1) * 16);
        EXPECT_EQ(Base64::Encode(*encrypted), v.base64);
        const auto decoded = Base64::Decode(v.base64);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(cipher->Decrypt(*decoded), std::string(v.plain));
    }
}

TEST(Aes256Ecb, DamagedCiphertextAnswersNone)
{
    const auto cipher = Aes256Ecb::Create(Key);
    const std::string good = *cipher->Encrypt("a record of some length, two blocks");
    // The 35-byte text encrypts to 48 bytes, so the cuts below leave 47 and 15, neither a whole
    // number of blocks. Even an empty text encrypts to one block, so zero bytes are no ciphertext
    // either.
    EXPECT_FALSE(cipher->Decrypt(""));
    EXPECT_FALSE(cipher->Decrypt(good.substr(0, good.size() - 1)));
    EXPECT_FALSE(cipher->Decrypt(good.substr(0, 15)));
    std::string flipped = good;
    // ECB decrypts each block by itself, so the changed bit garbles just the last block, which is
    // where the padding sits.
    flipped.back() ^= 0x01;
    EXPECT_FALSE(cipher->Decrypt(flipped));
}

TEST(Aes256Ecb, WrongKeyDoesNotGiveThePlainText)
{
    const auto writer = Aes256Ecb::Create(Key);
    const auto reader = Aes256Ecb::Create("0000000000000000000000000000000f");
    const std::string plain = "{\"cash\": 1}";
    const auto read = reader->Decrypt(*writer->Encrypt(plain));
    // The padding check catches most wrong keys; when it passes by chance the bytes still differ.
    EXPECT_TRUE(!read || *read != plain);
}

TEST(Aes256Ecb, KeyMustBe32Bytes)
{
    // The lengths tried are 0, 31 and 33 bytes, and each refusal must log exactly one error.
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(Aes256Ecb::Create(""));
    EXPECT_FALSE(Aes256Ecb::Create(Key.substr(0, 31)));
    EXPECT_FALSE(Aes256Ecb::Create(std::string(Key) + "0"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}

TEST(Aes256Ecb, AnotherProviderCanBeInstalled)
{
    class Plain final : public Aes256Ecb
    {
    public:
        std::optional<std::string> Encrypt(std::string_view plain) const override { return std::string(plain); }
        std::optional<std::string> Decrypt(std::string_view cipher) const override { return std::string(cipher); }
    };
    Aes256Ecb::SetProvider([](std::string_view) { return std::make_unique<Plain>(); });
    EXPECT_EQ(Aes256Ecb::Create(Key)->Encrypt("x"), "x");
    // An empty function brings back the built-in cipher: "x" then gives a padded block of 16
    // bytes, where Plain would give 1.
    Aes256Ecb::SetProvider({});
    EXPECT_EQ(Aes256Ecb::Create(Key)->Encrypt("x")->size(), 16u);
}

TEST(Base64, EncodesAndDecodesEveryPaddingLength)
{
    // The sv suffix keeps the trailing zero byte, which a plain literal would lose on its way to a
    // string_view. With it the input is three bytes, which encode to four characters without
    // padding.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00"sv, "//4A"},
    };
    for (const auto& [bytes, text] : cases)
    {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), std::string(bytes));
    }
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RejectsWhatIsNotStrictBase64)
{
    // Covers missing or surplus padding, padding before the end, joined texts, white space and the
    // URL alphabet's "-" and "_".
    for (const char* text : {"Zg", "Zg=", "Zm9vY", "Zg==Zg==", "Z===", "====", "Zm9=v", "Zm9v\n", " Zm9v", "Zm-v",
                             "Zm_v", "Zm9v====", "Zg=a"})
        EXPECT_FALSE(Base64::Decode(text)) << '"' << text << '"';
}

} // namespace
