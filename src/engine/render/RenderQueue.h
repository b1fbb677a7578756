#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine
{

struct MeshDraw
{
    MeshPtr mesh;
    MaterialPtr material; // none: the shared material
    glm::mat4 world{1.0f};
    int layer = 0;
};

// One mesh drawn many times in one call, each copy with its own transform and optional tint.
struct InstancedDraw
{
    MeshPtr mesh;
    MaterialPtr material;
    std::vector<glm::mat4> transforms;
    std::vector<Color> tints; // empty, or one per transform
    int layer = 0;
};

// Camera-facing round dots (particles) in world space, drawn after the meshes without writing depth.
struct Billboard
{
    glm::vec3 center{0.0f};
    float size = 1.0f; // diameter in world units
    Color color = Color::White();
};

struct ParticleDraw
{
    std::vector<Billboard> dots;
    int layer = 0;
};

// What the world camera is asked to draw this frame.
class RenderQueue
{
public:
    void Add(MeshDraw draw) { meshes_.push_back(std::move(draw)); }
    void Add(InstancedDraw draw) { instanced_.push_back(std::move(draw)); }
    void Add(ParticleDraw draw) { particles_.push_back(std::move(draw)); }
    void Clear()
    {
        meshes_.clear();
        instanced_.clear();
        particles_.clear();
    }
    const std::vector<MeshDraw>& Meshes() const { return meshes_; }
    const std::vector<InstancedDraw>& Instanced() const { return instanced_; }
    const std::vector<ParticleDraw>& Particles() const { return particles_; }

private:
    std::vector<MeshDraw> meshes_;
    std::vector<InstancedDraw> instanced_;
    std::vector<ParticleDraw> particles_;
};

} // namespace Engine
