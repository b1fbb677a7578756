/*
 * Runs the seed files of the save fuzzer through IOUtils::ReadRecordText and compares what comes
 * back with a table of file names and expected error fragments. RecordTestWorld puts the test key
 * in force, so it has to be alive before the first read. The names used are collected on the way
 * and matched against the directory at the end, so a seed without a case fails.
 */
#include "RecordTestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using Corvane::IOUtils;

namespace
{

// The fuzzer's seed corpus of save files, encrypted with the test key.
std::filesystem::path CorpusDir()
{
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz" / "corpus" / "save";
}

std::string ReadFile(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty string here, not an error; binary mode keeps the
    // bytes as they are on disk.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SaveCorpus, EveryDamagedFileIsRejectedWithItsReasonAndTheGoodOnesRead)
{
    RecordTestWorld world;
    struct Case
    {
        const char* file;
        const char* reason; // nullptr: reads
    };
    const Case cases[] = {
        {"valid.sav", nullptr},
        {"empty.sav", "empty"},
        {"garbage.sav", "not Base64"},
        {"truncated.sav", "does not decrypt"},
        {"truncated-blocks.sav", "does not decrypt"},
        {"wrong-key.sav", "does not decrypt"},
        {"not-json.sav", "not JSON"},
        {"not-an-object.sav", "object expected"},
        {"wrong-kinds.sav", "Assistants: array expected"},
        {"huge-numbers.sav", "GameHour: number beyond 32 bits"},
    };
    std::set<std::string> covered;
    for (const Case& c : cases)
    {
        covered.insert(c.file);
        std::string error;
        std::optional<Corvane::RecordData> record = IOUtils::ReadRecordText(ReadFile(CorpusDir() / c.file), &error);
        if (c.reason == nullptr)
        {
            ASSERT_TRUE(record) << c.file << ": " << error;
            EXPECT_EQ(record->Cash(), 123456);
            EXPECT_EQ(record->MovieRecordData.at(3001).Clock, 9);
        }
        else
        {
            EXPECT_FALSE(record) << c.file;
            // The reason is matched as a fragment, so the reader may put more detail around it.
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << " gave: " << error;
        }
    }

    // The plain seed is the valid save's text; a new seed file must be given its case here.
    EXPECT_EQ(IOUtils::RijndaelDecrypt(ReadFile(CorpusDir() / "valid.sav")), ReadFile(CorpusDir() / "valid-plain.json"));
    covered.insert("valid-plain.json");
    for (const auto& entry : std::filesystem::directory_iterator(CorpusDir()))
        EXPECT_TRUE(covered.count(entry.path().filename().string())) << entry.path().filename();
}

} // namespace
