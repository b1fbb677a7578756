/*
 * Checks the key length, then builds a cipher with the installed provider or, when none is set,
 * with OpenSSL.
 */
#include "engine/crypto/Aes256Ecb.h"

#include "engine/core/Log.h"
#include "engine/crypto/OpenSslAes256Ecb.h"

#include <mutex>

namespace Engine
{
namespace
{

std::mutex providerMutex;
Aes256Ecb::Provider installedProvider;

} // namespace

std::unique_ptr<Aes256Ecb> Aes256Ecb::Create(std::string_view key)
{
    if (key.size() != KeySize)
    {
        Log::Error("Aes256Ecb: the key must be {} bytes, not {}", KeySize, key.size());
        return nullptr;
    }
    // Copied under the lock and called outside it, so a provider may itself call SetProvider
    // without deadlock.
    Provider provider;
    {
        std::lock_guard lock(providerMutex);
        provider = installedProvider;
    }
    // A null result goes to the caller without falling back to OpenSSL.
    if (provider)
        return provider(key);
    return std::make_unique<OpenSslAes256Ecb>(key);
}

void Aes256Ecb::SetProvider(Provider provider)
{
    std::lock_guard lock(providerMutex);
    installedProvider = std::move(provider);
}

} // namespace Engine
