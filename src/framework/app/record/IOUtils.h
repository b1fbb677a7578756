#pragma once

#include "framework/app/record/RecordData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane
{

// The file and cipher layer under RecordManager. A save file is Base64 text (standard alphabet,
// '=' padding, no line breaks) of the AES-256-ECB / PKCS #7 encryption of the UTF-8 bytes of the
// record's indented JSON. The key is the build's SaveKey setting: 32 hexadecimal characters whose
// UTF-8 bytes are the 32 key bytes.
//
// Nothing here throws: writes answer false, reads answer none, each with a log line. The key
// itself is never logged.
class IOUtils
{
public:
    static bool CreateDirectory(const std::filesystem::path& dirName);
    static bool IsDirectoryExists(const std::filesystem::path& path);
    static bool IsFileExists(const std::filesystem::path& path);

    // Replaces the file's content atomically (temporary file, flush, sync, rename, folder sync);
    // on failure the old file is untouched.
    static bool SaveData(const std::filesystem::path& path, std::string_view text);
    // Serialise, encrypt, write. With BuildConfig.Debug the plain JSON is first written beside
    // it, ".sav" replaced by ".json"; that copy is never read.
    static bool SaveData(const std::filesystem::path& path, const RecordData& record);

    static std::string SerializeObject(const RecordData& record);

    // The empty text stays empty both ways. None when the key setting is unusable, and for
    // decryption also when the text is not Base64 or does not decrypt.
    static std::optional<std::string> RijndaelEncrypt(std::string_view text);
    static std::optional<std::string> RijndaelDecrypt(std::string_view text);

    static std::optional<std::string> ReadData(const std::filesystem::path& path);
    // Reads, decrypts and parses a save file; none, with the reason in error, when the file cannot
    // be read or its content is not a record.
    static std::optional<RecordData> ReadData(const std::filesystem::path& path, std::string* error);
    // The same for the file's content: an empty text, one that is not Base64, does not decrypt,
    // is not JSON or does not read as a record is none.
    static std::optional<RecordData> ReadRecordText(std::string_view fileText, std::string* error);

    static std::optional<RecordData> DeserializeObject(std::string_view text, std::string* error);

    // Whether the key setting gives a usable cipher (read from BuildConfig on first use).
    static bool HasCipher();
    // Uses this key instead of the BuildConfig setting; an empty key goes back to the setting.
    // The cipher is rebuilt on next use.
    static void UseKey(std::string key);

    // The debug copy's path: ".sav" replaced by ".json" (appended when there is no ".sav").
    static std::filesystem::path PlainCopyPath(const std::filesystem::path& savePath);
};

} // namespace Corvane
