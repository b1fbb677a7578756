#pragma once

#include "engine/crypto/Aes256Ecb.h"

#include <array>

namespace Engine
{

// The desktop provider, on OpenSSL's EVP interface.
class OpenSslAes256Ecb final : public Aes256Ecb
{
public:
    // The key must be KeySize bytes.
    explicit OpenSslAes256Ecb(std::string_view key);

    std::optional<std::string> Encrypt(std::string_view plain) const override;
    std::optional<std::string> Decrypt(std::string_view cipher) const override;

private:
    std::optional<std::string> Run(std::string_view input, bool encrypt) const;

    std::array<unsigned char, KeySize> key_{};
};

} // namespace Engine
