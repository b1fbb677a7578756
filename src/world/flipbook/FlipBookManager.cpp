/*
 * Merges the registered quads into one batch and animates them by rewriting texture coordinates.
 * Registering and unregistering only mark the mesh dirty; the after-frame step then measures
 * visibility, advances the shared clock, works out each book's frame and refreshes the mesh if
 * anything changed. The batch and the sheet are set up by the first refresh unless initialisation
 * was called earlier. A refused sheet layout stops all later steps.
 */
#include "world/flipbook/FlipBookManager.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/TextureStore.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{
namespace
{
constexpr int MaxSheetSide = 2048;
// Screens and signs shine by themselves, so they stay bright by night.
constexpr float SignGlow = 1.0f;

// Digits give 0 to 9 and small letters 10 to 35, so 'c' is 12. Any other character, capitals
// included, gives -1, which the sheet loader turns into the clear colour.
int PaletteIndex(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'z')
        return 10 + digit - 'a';
    return -1;
}

// Clamping comes first so that a channel outside 0..1 cannot wrap round in the byte. The rest is
// rounded: 0.5 becomes 127.5 and then 128.
std::uint8_t Byte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

int FlipBookManager::Register(const FlipBookInfo& flipBookInfo)
{
    // Keys count upwards and are not handed out again after a removal, so an old key cannot remove
    // a newer book.
    const int key = flipBookIndex++;
    flipBookInfos.emplace(key, flipBookInfo);
    isDirty = true;
    return key;
}

void FlipBookManager::Unregister(int key)
{
    if (key < 0)
        return;
    flipBookInfos.erase(key);
    isDirty = true;
}

bool FlipBookManager::Init()
{
    // The negated comparisons also catch NaN, which fails every ordered comparison. Infinity would
    // pass them, so it is tested separately.
    if (!(row >= 1.0f) || !(col >= 1.0f) || !std::isfinite(row) || !std::isfinite(col))
    {
        if (!refused)
            Engine::Log::Error("FlipBookManager '{}': a sheet of {} rows and {} columns has no frames; no flip book is drawn",
                               Owner().Name(), row, col);
        // Besides limiting the error to one message, this flag makes the clock step return at once
        // from now on.
        refused = true;
        return false;
    }
    batch = std::make_unique<Engine::DynamicMeshBatch>("FlipBook");
    batch->Begin();
    batch->End();
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr)
        renderer = Owner().AddComponent<Engine::MeshRenderer>();
    renderer->mesh = batch->GetMesh();
    renderer->material = batch->GetMaterial();
    tileSize = {1.0f / col, 1.0f / row};
    LoadSheet();
    return true;
}

void FlipBookManager::LoadSheet()
{
    if (sheet.empty())
        return;
    const auto* document = Engine::Resources::LoadJson(sheet);
    if (document == nullptr)
        return;
    const int width = document->value("width", 0);
    const int height = document->value("height", 0);
    const auto palette = document->find("palette");
    const auto rows = document->find("rows");
    // The side limit is checked before memory is reserved: at most 2048 × 2048 pixels of four
    // bytes, which is 16 MiB.
    if (width <= 0 || height <= 0 || width > MaxSheetSide || height > MaxSheetSide || palette == document->end() ||
        !palette->is_array() || rows == document->end() || !rows->is_array() ||
        rows->size() != static_cast<std::size_t>(height))
    {
        Engine::Log::Warning("FlipBookManager: the sheet {} needs width, height, a palette and one row per pixel row",
                             sheet);
        return;
    }
    std::vector<Engine::Color> colours;
    for (const auto& entry : *palette)
    {
        // An entry that is not a string stays white but still takes its place in the list, so the
        // digits after it keep their meaning.
        Engine::Color colour = Engine::Color::White();
        if (entry.is_string())
            Engine::MeshBuilder::ParseHexColor(entry.get<std::string>(), colour);
        colours.push_back(colour);
    }
    Engine::Image image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (const auto& line : *rows)
    {
        // A row that is not text counts as empty. Short rows are filled up with the clear colour
        // and characters beyond the width are ignored, so the image always receives width × height
        // pixels.
        const std::string text = line.is_string() ? line.get<std::string>() : std::string();
        for (int x = 0; x < width; ++x)
        {
            const int index = x < static_cast<int>(text.size()) ? PaletteIndex(text[static_cast<std::size_t>(x)]) : -1;
            const Engine::Color colour = index >= 0 && index < static_cast<int>(colours.size())
                                             ? colours[static_cast<std::size_t>(index)]
                                             : Engine::Color::Clear();
            image.pixels.insert(image.pixels.end(), {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)});
        }
    }
    batch->SetTexture(Engine::TextureStore::Shared().Add(std::move(image)));
}

// Frames count from the top row down, while v rises from the bottom, hence the subtraction from 1.
// With 4 columns and 2 rows, frame 5 is column 1 of row 1: u runs from 0.25 to 0.5 and v from 0 to
// 0.5.
Engine::DynamicMeshBatch::QuadUVs FlipBookManager::FrameUVs(int frame, float columns, float rows)
{
    const float w = 1.0f / columns;
    const float h = 1.0f / rows;
    const float c = std::fmod(static_cast<float>(frame), columns);
    const float r = std::floor(static_cast<float>(frame) / columns);
    const float u = c * w;
    const float v = 1.0f - (r + 1.0f) * h;
    return {glm::vec2(u, v), glm::vec2(u, v + h), glm::vec2(u + w, v + h), glm::vec2(u + w, v)};
}

void FlipBookManager::OnAfterFrame()
{
    // What an engine with renderer visibility notifications would report: whether the merged
    // mesh is inside the main camera's view.
    // Nothing is on screen in a run that draws no frames.
    if (batch != nullptr)
        isVisible = Engine::Application::DrawsFrames() && IsOnScreen();
    Advance(Engine::Time::DeltaTime());
}

void FlipBookManager::Advance(float deltaTime)
{
    if (refused || flipBookInfos.empty())
        return;
    // A dirty mesh is handled even off screen. Visibility is measured on the old vertices, so a
    // new book inside the view would otherwise stay undrawn while the old mesh is outside it.
    if (!isDirty && !isVisible)
        return;
    timeElapsed += static_cast<double>(deltaTime) * playSpeed;
    if (timeElapsed > 1.0)
    {
        for (auto& [key, book] : flipBookInfos)
        {
            // A frame count below 1 is treated as 1, because fmod with a zero divisor gives NaN.
            const double cycle = static_cast<double>(std::max(1, book.frameCount));
            // With 6.5 on the clock, 4 frames and a start index of 8, the remainder is 2.5, the
            // sum 10.5 and the frame 10. The book thus cycles through 8 to 11.
            const int frame = static_cast<int>(std::floor(std::fmod(timeElapsed, cycle) + book.startIndex));
            if (frame != book.curIndex)
            {
                book.curIndex = frame;
                isUVRefresh = true;
            }
        }
    }
    if (isDirty || isUVRefresh)
    {
        RefreshMesh();
        isDirty = false;
        isUVRefresh = false;
    }
}

void FlipBookManager::RefreshMesh()
{
    if (batch == nullptr && !Init())
        return;
    // A full rebuild takes the corners' world positions as they are now. A book that moves
    // afterwards keeps its drawn place until the next rebuild.
    if (isDirty)
    {
        batch->Begin();
        quadKeys.clear();
        for (const auto& [key, book] : flipBookInfos)
        {
            const Engine::MeshRenderer* renderer = book.meshFilter.Get();
            if (renderer == nullptr || !renderer->mesh || renderer->mesh->Vertices().size() < 4)
                continue;
            const auto& corners = renderer->mesh->Vertices();
            const Engine::SceneObject& at = renderer->Owner();
            batch->AddQuad({at.TransformPoint(corners[0].position), at.TransformPoint(corners[1].position),
                            at.TransformPoint(corners[2].position), at.TransformPoint(corners[3].position)},
                           FrameUVs(book.curIndex, col, row), Engine::Color::White(), SignGlow);
            // Added only together with a quad, so that position n in this list is quad n of the
            // batch even when books were skipped above.
            quadKeys.push_back(key);
        }
    }
    else
    {
        for (std::size_t quad = 0; quad < quadKeys.size(); ++quad)
            if (const auto found = flipBookInfos.find(quadKeys[quad]); found != flipBookInfos.end())
                batch->SetQuadUVs(quad, FrameUVs(found->second.curIndex, col, row));
    }
    batch->End();
}

bool FlipBookManager::IsOnScreen() const
{
    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
    const auto& vertices = batch->GetMesh()->Vertices();
    // Without a camera or vertices there is nothing to measure, and the answer is yes so that the
    // clock is not held back.
    if (camera == nullptr || vertices.empty())
        return true;
    const Engine::Camera view = camera->View();
    // The bounds start inside out, so the first vertex sets both of them.
    glm::vec2 low(1e30f);
    glm::vec2 high(-1e30f);
    for (const Engine::Vertex& vertex : vertices)
    {
        const glm::vec3 point = view.WorldToViewportPoint(vertex.position);
        low = glm::min(low, glm::vec2(point));
        high = glm::max(high, glm::vec2(point));
    }
    // The bounding box only has to touch the 0..1 view: one reaching from 0.9 to 1.3 across still
    // counts as visible.
    return high.x >= 0.0f && high.y >= 0.0f && low.x <= 1.0f && low.y <= 1.0f;
}

} // namespace Lumora
