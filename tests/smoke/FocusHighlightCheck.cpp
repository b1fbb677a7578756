// A focused facility on screen: the shipped game starts in a window as it does for players, one
// district focuses one of its facilities, and once the camera has settled the picture around the
// facility is read with the highlight and again right after the focus is let go. The highlight
// must change a clear share of those pixels (letting go leaves the camera where it is).
//
// Run under SDL's offscreen video driver; exits 0 when the highlight shows, 1 when it does not.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "WindowedCheck.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Time.h"
#include "simulation/DistrictController.h"
#include "simulation/FacilityController.h"
#include "simulation/FacilityHighlight.h"

namespace
{

using Engine::Image;

constexpr double SettleSeconds = 4.0;    // the focus camera's flight and the pages' opening
constexpr double ChangedShareWanted = 0.05; // of the facility's rectangle on screen

// The check's steps between the frames the game draws.
class FocusCheckPresenter final : public WindowedCheckPresenter
{
private:
    const char* WaitingFor() const override { return waitingFor; }

    void Step(std::int64_t frame) override
    {
        const double now = Engine::Time::RealtimeSinceStartup();
        if (focused == nullptr)
        {
            waitingFor = "a district with a facility besides its main body";
            // Past the first frames, so the start-up pages have opened.
            if (frame < 60)
                return;
            for (Lumora::DistrictController* district : Engine::SceneManager::FindObjectsOfType<Lumora::DistrictController>())
                for (const auto& [id, facility] : district->FacilityControllers())
                    if (facility != nullptr && !facility->IsMainBody())
                    {
                        district->FocusTo(id);
                        focusedDistrict = district;
                        focused = facility;
                        focusedAt = now;
                        std::printf("focused facility %d of district %s at frame %lld\n", id,
                                    district->Owner().Name().c_str(), static_cast<long long>(frame));
                        return;
                    }
            return;
        }
        if (withFocus.Empty())
        {
            waitingFor = "the camera to settle on the focused facility";
            if (now - focusedAt < SettleSeconds)
                return;
            Lumora::FacilityHighlight* highlight = Lumora::FacilityHighlight::Find(*focused);
            Engine::CameraComponent* camera = Engine::CameraComponent::Main();
            if (highlight == nullptr || highlight->FocusModel() == nullptr || camera == nullptr)
                return Finish(1, "the focused facility shows no highlight");
            renderer->ReadPixels(withFocus);
            rect = ScreenRectOf(Engine::RecursiveRendererBounds(*highlight->FocusModel()), camera->View(),
                                withFocus.width, withFocus.height);
            focusedDistrict->DeFocusCurrent();
            return;
        }
        // The frame after the focus was let go.
        Image without;
        renderer->ReadPixels(without);
        Save(withFocus, "focus-highlight-on.png");
        Save(without, "focus-highlight-off.png");
        if (rect.Empty())
            return Finish(1, "the focused facility is off the screen");
        const double share = ChangedShare(withFocus, without, rect);
        std::printf("facility on screen at (%d, %d)-(%d, %d); %.1f%% of it changed\n", rect.left, rect.top, rect.right,
                    rect.bottom, share * 100.0);
        if (share < ChangedShareWanted)
            return Finish(1, "the highlight does not show around the focused facility");
        Finish(0, nullptr);
    }

    Lumora::DistrictController* focusedDistrict = nullptr;
    Lumora::FacilityController* focused = nullptr;
    double focusedAt = 0.0;
    Image withFocus;
    PixelRect rect;
    const char* waitingFor = "the game scene";
};

} // namespace

// lumora_focus_check OUT_FOLDER: plays a fresh record and leaves the two pictures in OUT_FOLDER.
int main(int argc, char** argv)
{
    return RunWindowedCheck("lumora_focus_check", argc, argv,
                            [] { return std::make_unique<FocusCheckPresenter>(); });
}
