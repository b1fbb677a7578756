// The world's draws come out in the order that shades the fewest pixels (floors after what stands
// on them, what can be seen through last), and the picture must not change for it: a rug lying on
// its floor and a sign on a box's top still show over the surface they share, the floor shows
// around the box and the ground around the floor, and a glass pane submitted before the box inside
// it still lets the box show through. The shadows of what stands still, pressed onto the ground
// once after a while, darken the same pixels as when they were drawn with their models.
//
// Run under SDL's offscreen video driver; exits 0 when every place shows its surface.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderQueue.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/Window.h"

namespace
{

using namespace Engine;

struct Pixel
{
    int r, g, b;
};

struct Place
{
    const char* what;
    glm::vec3 at;
    std::function<bool(const Pixel&)> shows;
};

glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); }

// The ground, a floor with a rug, a box on it with a sign on its top (boxes stand centred on
// their position), and a glass pane over a
// second box, submitted glass first, the way a scene lists them.
RenderQueue Scene()
{
    RenderQueue queue;
    MaterialPtr glass = std::make_shared<Material>("Glass");
    glass->Values().SetColor("_Color", {0.55f, 0.75f, 1.0f, 0.3f});
    queue.Add(MeshDraw{MeshBuilder::Box({2.0f, 2.0f, 2.0f}, Color::White()), glass, At(3.0f, 1.1f, 0.0f), 0});
    queue.Add(MeshDraw{MeshBuilder::Quad(40.0f, 40.0f, {0.1f, 0.1f, 0.55f, 1.0f}), nullptr, glm::mat4(1.0f), 0});
    MeshData district;
    MeshBuilder::AppendBox(district, {10.0f, 0.1f, 10.0f}, {0.6f, 0.6f, 0.6f, 1.0f}, At(0.0f, 0.05f, 0.0f));
    MeshBuilder::AppendQuad(district, 2.0f, 2.0f, {0.9f, 0.1f, 0.1f, 1.0f}, At(-3.0f, 0.1f, -3.0f));
    MeshBuilder::AppendBox(district, {1.0f, 3.0f, 1.0f}, {0.1f, 0.8f, 0.1f, 1.0f}, At(-1.0f, 1.6f, 2.0f));
    MeshBuilder::AppendQuad(district, 0.4f, 0.4f, {0.95f, 0.9f, 0.1f, 1.0f}, At(-1.0f, 3.1f, 2.0f));
    queue.Add(MeshDraw{district.Build("District"), nullptr, glm::mat4(1.0f), 0});
    queue.Add(MeshDraw{MeshBuilder::Box({1.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.0f, 1.0f}), nullptr, At(3.0f, 0.6f, 0.0f), 0});
    return queue;
}

// On the floor behind the tall box, away from the light, where the box itself does not stand.
constexpr glm::vec3 ShadowedFloor{-1.5f, 0.1f, 2.85f};

Pixel PixelAt(const Image& picture, const Camera& camera, const glm::vec3& at)
{
    const glm::vec3 screen = camera.WorldToScreenPoint(at);
    const int x = std::clamp(static_cast<int>(screen.x), 0, picture.width - 1);
    const int y = std::clamp(static_cast<int>(screen.y), 0, picture.height - 1);
    const std::size_t index = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[index], picture.pixels[index + 1], picture.pixels[index + 2]};
}

// Pixels whose colour moved by more than rounding, edges drawn a hair apart included.
int ChangedPixels(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height)
        return a.width * a.height;
    int changed = 0;
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(static_cast<int>(a.pixels[i + channel]) - static_cast<int>(b.pixels[i + channel])) > 2)
            {
                ++changed;
                break;
            }
    return changed;
}

} // namespace

int main()
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Sdl::Window> window = Sdl::Window::Open({});
    if (!window)
    {
        std::printf("no GL window can be opened here\n");
        return 1;
    }
    int result = 0;
    {
        Sdl::GlRenderer renderer(window->Gl(), window->IsEs());
        renderer.SetSize(window->DrawableWidth(), window->DrawableHeight());
        Camera camera;
        camera.eulerAngles = {30, 45, 0};
        camera.position = -camera.Forward() * 40.0f;
        camera.orthographicSize = 9.0f;
        camera.pixelWidth = renderer.Width();
        camera.pixelHeight = renderer.Height();
        const RenderQueue queue = Scene();
        Image picture;
        renderer.RenderFrame(&camera, queue, nullptr);
        renderer.ReadPixels(picture);

        const Place places[] = {
            {"the rug on its floor", {-3.0f, 0.1f, -3.0f}, [](const Pixel& p) { return p.r > p.g + 60; }},
            {"the sign on the box's top", {-1.0f, 3.1f, 2.0f},
             [](const Pixel& p) { return p.r > 120 && p.g > 120 && p.b < p.r - 60; }},
            {"the box's top beside its sign", {-1.35f, 3.1f, 1.65f}, [](const Pixel& p) { return p.g > p.r + 60; }},
            {"the floor", {2.0f, 0.1f, -3.0f},
             [](const Pixel& p) { return p.r > 60 && std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 20; }},
            {"the ground around the floor", {5.8f, 0.0f, 5.8f}, [](const Pixel& p) { return p.b > p.r + 40; }},
            {"the box behind the glass", {3.0f, 1.1f, 0.0f}, [](const Pixel& p) { return p.r > p.b + 40; }},
        };
        for (const Place& place : places)
        {
            const glm::vec3 screen = camera.WorldToScreenPoint(place.at);
            const int x = static_cast<int>(screen.x);
            const int y = static_cast<int>(screen.y);
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
            {
                std::printf("%s lies off screen\n", place.what);
                result = 1;
                continue;
            }
            const std::size_t index = (static_cast<std::size_t>(y) * picture.width + x) * 4;
            const Pixel pixel{picture.pixels[index], picture.pixels[index + 1], picture.pixels[index + 2]};
            const bool shows = place.shows(pixel);
            std::printf("%s at (%d, %d): (%d, %d, %d)%s\n", place.what, x, y, pixel.r, pixel.g, pixel.b,
                        shows ? "" : " -- not what lies there");
            if (!shows)
                result = 1;
        }

        const Pixel floor = PixelAt(picture, camera, {2.0f, 0.1f, -3.0f});
        const Pixel shadow = PixelAt(picture, camera, ShadowedFloor);
        std::printf("the tall box's shadow on the floor: (%d, %d, %d) beside (%d, %d, %d)\n", shadow.r, shadow.g,
                    shadow.b, floor.r, floor.g, floor.b);
        if (!(shadow.r < floor.r - 20 && shadow.g < floor.g - 20))
        {
            std::printf("-- the floor is not darkened there\n");
            result = 1;
        }
        Image still;
        for (std::uint32_t frame = 0; frame <= WorldDrawPlan::StillFrames + 1; ++frame)
            renderer.RenderFrame(&camera, queue, nullptr);
        renderer.ReadPixels(still);
        const int changed = ChangedPixels(picture, still);
        std::printf("pixels changed once the shadows stand still: %d of %d\n", changed,
                    picture.width * picture.height);
        if (changed > picture.width * picture.height / 500)
        {
            std::printf("-- the still shadows draw a different picture\n");
            result = 1;
        }
    }
    return result;
}
