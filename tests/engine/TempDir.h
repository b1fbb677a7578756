/*
 * Gives a test its own directory on disk for as long as a TempDir object lives.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh directory under the system's temporary folder, removed with its content at the end.
class TempDir
{
public:
    TempDir()
    {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() / ("lumora-test-" + std::to_string(device()) +
                                                          std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
