/*
 * Passes the shape fields on as primitive parameters and keeps the component in the world's
 * RenderList from OnEnable to OnDisable. Hiding it only clears visible; it stays listed.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/core/world.h"
#include "engine/graphics/render_list.h"

namespace engine {

mesh::PrimitiveParams MeshRenderer::primitiveParams() const {
    mesh::PrimitiveParams params;
    params.segments = segments;
    params.innerRadius = innerRadius;
    params.arcDegrees = arcDegrees;
    return params;
}

void MeshRenderer::OnEnable() { world().system<graphics::RenderList>().add(*this); }

void MeshRenderer::OnDisable() {
    if (auto* list = world().findSystem<graphics::RenderList>()) list->remove(*this);
}

}  // namespace engine
