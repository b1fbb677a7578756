/*
 * Encrypts and decrypts whole buffers with AES-256 in ECB mode through OpenSSL's EVP calls. Both
 * directions share Run and differ only in a flag and in the length check made before decryption.
 * The key is copied at construction and only read afterwards.
 */
#include "engine/crypto/OpenSslAes256Ecb.h"

#include <openssl/evp.h>

#include <climits>
#include <cstring>
#include <memory>

namespace Engine
{
namespace
{

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

OpenSslAes256Ecb::OpenSslAes256Ecb(std::string_view key)
{
    std::memcpy(key_.data(), key.data(), std::min(key.size(), key_.size()));
}

std::optional<std::string> OpenSslAes256Ecb::Encrypt(std::string_view plain) const
{
    return Run(plain, true);
}

std::optional<std::string> OpenSslAes256Ecb::Decrypt(std::string_view cipher) const
{
    // Padding makes even an empty plaintext one full block, so valid ciphertext is never empty.
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        return std::nullopt;
    return Run(cipher, false);
}

// One context per call keeps the cipher object free of shared state; setting up the key
// schedule costs far less than a save's JSON work.
std::optional<std::string> OpenSslAes256Ecb::Run(std::string_view input, bool encrypt) const
{
    // EVP takes lengths as int, and the output may be one block longer than the input.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - BlockSize)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key_.data(), nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 1) != 1)
        return std::nullopt;

    // Encrypting 16 bytes gives 32, because a full block of padding is added to input that already
    // fits.
    std::string output(input.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int last = 0;
    // When decrypting, this step checks and strips the padding, so a wrong key or damaged data
    // usually fails here.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace Engine
