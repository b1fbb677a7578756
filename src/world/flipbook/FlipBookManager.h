#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/DynamicMeshBatch.h"
#include "framework/core/Singleton.h"
#include "world/flipbook/FlipBook.h"

namespace Lumora
{

// Draws every flip book as one merged mesh in world coordinates: the quads are copied once when
// books come or go, and afterwards only their texture coordinates change as frames change. All
// books share one sheet of `row` × `col` frames (left to right, then top to bottom) and one clock,
// which stops while the mesh is off screen and nothing changed.
class FlipBookManager final : public Corvane::Singleton<FlipBookManager>
{
public:
    // Books the mesh is sized for before it has to grow.
    static constexpr std::size_t ExpectedBooks = 16;

    float playSpeed = 1.0f; // frames per second
    float row = 1.0f;
    float col = 1.0f;
    // The sheet's picture document ("Textures/..."): width, height, a palette of "#RRGGBBAA"
    // colours and one text row of palette digits per pixel row, top row first.
    std::string sheet;

    std::map<int, FlipBookInfo> flipBookInfos;
    bool isVisible = true;
    bool isDirty = false;
    bool isUVRefresh = false;
    double timeElapsed = 0.0;
    int flipBookIndex = 0;
    glm::vec2 tileSize{1.0f};

    int Register(const FlipBookInfo& flipBookInfo);
    void Unregister(int key);
    int FlipBookCount() const { return static_cast<int>(flipBookInfos.size()); }

    // The merged mesh and the tile size; a sheet without rows or columns is refused (false) and
    // the manager then draws nothing.
    bool Init();
    void RefreshMesh();
    // The frame clock's step, run after every per-frame update.
    void Advance(float deltaTime);

    // The texture coordinates of a frame: bottom-left, top-left, top-right, bottom-right.
    static Engine::DynamicMeshBatch::QuadUVs FrameUVs(int frame, float columns, float rows);

    const Engine::DynamicMeshBatch* Batch() const { return batch.get(); }

protected:
    void OnAfterFrame() override;

private:
    bool IsOnScreen() const;
    void LoadSheet();

    std::unique_ptr<Engine::DynamicMeshBatch> batch;
    // The key of each quad of the mesh, in mesh order.
    std::vector<int> quadKeys;
    bool refused = false;
};

} // namespace Lumora
