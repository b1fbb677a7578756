/*
 * Turns a record into an encrypted text file and back. Saving runs SerializeObject,
 * RijndaelEncrypt and the atomic write; loading reads the raw text, then ReadRecordText undoes
 * Base64 and encryption and hands the JSON to DeserializeObject. Both directions share one cipher,
 * held in a function-local static and built by Cipher() at the first need. UseKey discards that
 * cipher, so a key meant for a load or save must be set before it.
 */
#include "framework/app/record/IOUtils.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/io/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/app/debug/MLog.h"
#include "framework/app/record/RecordSerializer.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Corvane
{

namespace
{

// Built on first use and kept for the run; rebuilt only when the key changes.
struct CipherState
{
    // Set by UseKey; while it is empty, Cipher() takes the key from BuildConfig.
    std::string explicitKey;
    bool built = false;
    std::unique_ptr<Engine::Aes256Ecb> cipher;
};

CipherState& State()
{
    static CipherState state;
    return state;
}

// The characters themselves serve as the key bytes, so the length is compared with KeySize
// directly. The lambda takes unsigned char because isxdigit is undefined for negative values.
bool IsHexKey(std::string_view key)
{
    return key.size() == Engine::Aes256Ecb::KeySize &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// The pointer is owned by CipherState and dies at the next UseKey, so callers fetch it for each
// operation and do not store it.
Engine::Aes256Ecb* Cipher()
{
    CipherState& state = State();
    if (!state.built)
    {
        // Set before the key is checked: a bad key is logged once, and later calls return null at
        // once until UseKey clears the flag. BuildConfig must therefore be loaded before the first
        // use, unless a key was given.
        state.built = true;
        std::string key = state.explicitKey;
        if (key.empty())
        {
            if (const BuildConfig* config = BuildConfig::Instance())
                key = config->SaveKey;
        }
        if (!IsHexKey(key))
            Engine::Log::Error("IOUtils: the save key setting is missing or not 32 hexadecimal characters; "
                               "the game cannot be saved or loaded");
        else
            state.cipher = Engine::Aes256Ecb::Create(key);
    }
    return state.cipher.get();
}

} // namespace

bool IOUtils::CreateDirectory(const std::filesystem::path& dirName)
{
    return Engine::Files::DirectoryExists(dirName) || Engine::Files::CreateDirectories(dirName);
}

bool IOUtils::IsDirectoryExists(const std::filesystem::path& path)
{
    return Engine::Files::DirectoryExists(path);
}

bool IOUtils::IsFileExists(const std::filesystem::path& path)
{
    return Engine::Files::FileExists(path);
}

bool IOUtils::SaveData(const std::filesystem::path& path, std::string_view text)
{
    return Engine::Files::WriteAtomic(path, text);
}

bool IOUtils::SaveData(const std::filesystem::path& path, const RecordData& record)
{
    std::string json = SerializeObject(record);
    // A failed plain copy only warns, since loading does not depend on it.
    if (BuildConfig::IsDebug() && !SaveData(PlainCopyPath(path), json))
        Engine::Log::Warning("IOUtils: the plain copy of the save could not be written");
    std::optional<std::string> encrypted = RijndaelEncrypt(json);
    if (!encrypted)
    {
        Engine::Log::Error("IOUtils: the save could not be encrypted; nothing was written");
        return false;
    }
    return SaveData(path, *encrypted);
}

std::string IOUtils::SerializeObject(const RecordData& record)
{
    return RecordSerializer::Serialize(record);
}

std::optional<std::string> IOUtils::RijndaelEncrypt(std::string_view text)
{
    // Answered before the cipher is asked for, so empty text works without a key; padding would
    // otherwise turn it into a full 16-byte block.
    if (text.empty())
        return std::string();
    Engine::Aes256Ecb* cipher = Cipher();
    if (!cipher)
        return std::nullopt;
    std::optional<std::string> bytes = cipher->Encrypt(text);
    if (!bytes)
        return std::nullopt;
    // Base64 makes the cipher bytes text: 100 bytes of JSON pad to 112 and encode to 152
    // characters.
    return Engine::Base64::Encode(*bytes);
}

std::optional<std::string> IOUtils::RijndaelDecrypt(std::string_view text)
{
    if (text.empty())
        return std::string();
    Engine::Aes256Ecb* cipher = Cipher();
    if (!cipher)
        return std::nullopt;
    std::optional<std::string> bytes = Engine::Base64::Decode(text);
    if (!bytes)
        return std::nullopt;
    return cipher->Decrypt(*bytes);
}

std::optional<std::string> IOUtils::ReadData(const std::filesystem::path& path)
{
    return Engine::Files::ReadAll(path);
}

std::optional<RecordData> IOUtils::ReadData(const std::filesystem::path& path, std::string* error)
{
    std::optional<std::string> text = ReadData(path);
    if (!text)
    {
        if (error)
            *error = "the file cannot be read";
        return std::nullopt;
    }
    return ReadRecordText(*text, error);
}

// Repeats the steps of RijndaelDecrypt so that each failure gets its own reason, and so that empty
// text is an error here instead of an empty result.
std::optional<RecordData> IOUtils::ReadRecordText(std::string_view fileText, std::string* error)
{
    auto fail = [error](const char* reason) -> std::optional<RecordData> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (fileText.empty())
        return fail("the file is empty");
    Engine::Aes256Ecb* cipher = Cipher();
    if (!cipher)
        return fail("no usable save key");
    std::optional<std::string> bytes = Engine::Base64::Decode(fileText);
    if (!bytes)
        return fail("the file is not Base64 text");
    std::optional<std::string> json = cipher->Decrypt(*bytes);
    if (!json)
        return fail("the file does not decrypt with this build's key");
    // The whole save text is formatted only when the debug log will take it.
    if (BuildConfig::IsDebug())
        MLog::Log("IOUtils", fmt::format(" ReadData --- data:{} --- ", *json));
    return DeserializeObject(*json, error);
}

std::optional<RecordData> IOUtils::DeserializeObject(std::string_view text, std::string* error)
{
    return RecordSerializer::Deserialize(text, error);
}

bool IOUtils::HasCipher()
{
    return Cipher() != nullptr;
}

void IOUtils::UseKey(std::string key)
{
    CipherState& state = State();
    state.explicitKey = std::move(key);
    state.built = false;
    state.cipher.reset();
}

// The extension is compared by exact case: slot.sav gives slot.json, while slot.SAV gives
// slot.SAV.json and slot.dat gives slot.dat.json.
std::filesystem::path IOUtils::PlainCopyPath(const std::filesystem::path& savePath)
{
    std::filesystem::path plain = savePath;
    if (plain.extension() == ".sav")
        plain.replace_extension(".json");
    else
        plain += ".json";
    return plain;
}

} // namespace Corvane
