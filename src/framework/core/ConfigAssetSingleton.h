#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/core/ResourcesManager.h"

namespace Corvane
{

// Base of the configuration assets: one loaded document per class T, loaded on first use and kept
// for the run. A lookup that finds nothing is not remembered, so a later access tries again.
// A document that is there but unreadable raises ConfigAssetError to the caller.
template <typename T>
class ConfigAssetSingleton
{
public:
    // None when the asset is in neither place.
    static T* Instance()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (!m_Instance)
            m_Instance = ResourcesManager::GetAsset<T>();
        return m_Instance.get();
    }

    // Drops the loaded asset so the next access reads the resources again (tests only).
    static void UnloadForTests()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Instance.reset();
    }

protected:
    ConfigAssetSingleton() = default;

private:
    static inline std::unique_ptr<T> m_Instance;
    static inline std::mutex m_Lock;
};

// Loads each asset once and answers what is wrong, one line per asset: "GameConfig is missing"
// or the read error. Empty when every asset is present and readable. Start-up calls it with all
// six assets before anything reads them, so a missing file stops the game with its name instead
// of failing later wherever the asset is first used.
template <typename... Assets>
std::vector<std::string> FindConfigAssetProblems()
{
    std::vector<std::string> problems;
    auto check = [&problems]<typename A>() {
        try
        {
            if (A::Instance() == nullptr)
                problems.push_back(std::string(A::ClassName) + " is missing (looked for GooglePlay/" +
                                   std::string(A::ClassName) + " and " + std::string(A::ClassName) + ")");
        }
        catch (const ConfigAssetError& error)
        {
            problems.push_back(error.what());
        }
    };
    (check.template operator()<Assets>(), ...);
    return problems;
}

} // namespace Corvane
