#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// AES-256 in ECB mode with PKCS #7 padding, behind an interface so that a platform without
// OpenSSL can supply its own provider. Buffers are bytes held in std::string.
//
// Encrypting n bytes gives (n / 16 + 1) * 16 bytes (the empty input gives 16). Decryption answers
// none for a length that is not a positive multiple of 16 or padding that does not check out,
// which catches a wrong key only about 255 times in 256: callers check what they decrypted.
class Aes256Ecb
{
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    virtual ~Aes256Ecb() = default;
    virtual std::optional<std::string> Encrypt(std::string_view plain) const = 0;
    virtual std::optional<std::string> Decrypt(std::string_view cipher) const = 0;

    // A cipher for the key from the installed provider (OpenSSL unless another is set); none
    // (with a log line) when the key is not 32 bytes.
    static std::unique_ptr<Aes256Ecb> Create(std::string_view key);

    using Provider = std::function<std::unique_ptr<Aes256Ecb>(std::string_view key)>;
    // An empty function restores the OpenSSL provider.
    static void SetProvider(Provider provider);
};

} // namespace Engine
