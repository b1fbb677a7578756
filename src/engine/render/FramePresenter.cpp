/*
 * Keeps the installed factory and the pending screenshot paths in function-local statics, so both
 * exist from their first use.
 */
#include "engine/render/FramePresenter.h"

#include <utility>

namespace Engine
{
namespace
{
FramePresenter::Factory& Installed()
{
    static FramePresenter::Factory factory;
    return factory;
}
std::vector<std::filesystem::path>& Requests()
{
    static std::vector<std::filesystem::path> requests;
    return requests;
}
} // namespace

void FramePresenter::RequestScreenshot(std::filesystem::path path) { Requests().push_back(std::move(path)); }

// The exchange leaves an empty list behind, so each request is handed out once.
std::vector<std::filesystem::path> FramePresenter::TakeScreenshotRequests() { return std::exchange(Requests(), {}); }

void FramePresenter::SetFactory(Factory factory)
{
    Installed() = std::move(factory);
}

std::unique_ptr<FramePresenter> FramePresenter::Create()
{
    // Calling an empty std::function would throw, so no factory gives a null presenter.
    return Installed() ? Installed()() : nullptr;
}

} // namespace Engine
