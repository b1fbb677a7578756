#pragma once

#include <memory>
#include <string_view>

namespace Lumora
{

// Logs once per seam and call that a subsystem above the simulation has not installed its
// implementation yet, so a running game leaves one line per missing call instead of silence or an
// ever-growing record.
void NoteStandIn(std::string_view seam, std::string_view call);

// The slot through which the simulation reaches one higher subsystem. The default instance is the
// seam's own base class, whose operations log their first call once and answer neutrally; start-up
// installs the subsystem's implementation.
template <typename Service>
class Seam
{
public:
    static Service& Get() { return *Slot(); }
    // nullptr puts the default back.
    static void Install(std::shared_ptr<Service> service)
    {
        Installed() = service != nullptr;
        Slot() = service != nullptr ? std::move(service) : std::make_shared<Service>();
    }
    static bool IsInstalled() { return Installed(); }

private:
    static std::shared_ptr<Service>& Slot()
    {
        static std::shared_ptr<Service> service = std::make_shared<Service>();
        return service;
    }
    static bool& Installed()
    {
        static bool installed = false;
        return installed;
    }
};

} // namespace Lumora
