#include "engine/render/FramePresenter.h"

namespace Engine
{
namespace
{
FramePresenter::Factory& Installed()
{
    static FramePresenter::Factory factory;
    return factory;
}
} // namespace

void FramePresenter::SetFactory(Factory factory)
{
    Installed() = std::move(factory);
}

std::unique_ptr<FramePresenter> FramePresenter::Create()
{
    return Installed() ? Installed()() : nullptr;
}

} // namespace Engine
