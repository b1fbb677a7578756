#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine
{

// The mesh's triangles, in their order, for drawing with the faces turned away from the camera
// left out: a triangle of a closed surface wound the way its normals face comes once, and every
// other one (a lone quad, an open box, a part turned inside out) once more behind itself, wound the
// other way, so it shows from both sides as when nothing is left out. From outside a closed surface
// its far side is hidden by its near one, so leaving those faces out changes no pixel while the
// rasteriser sets up half as many triangles. Corners meet where their positions do.
std::vector<std::uint32_t> OneSidedIndices(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

} // namespace Engine
