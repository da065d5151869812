#pragma once
// The enabled renderers and lights of a world, kept by their OnEnable / OnDisable so the
// renderer walks a short list each frame instead of searching every component.
#include <vector>

#include "engine/core/world_system.h"

namespace engine {
class Light;
class MeshRenderer;
}  // namespace engine

namespace engine::graphics {

class RenderList final : public WorldSystem {
public:
    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);
    void add(Light& light);
    void remove(Light& light);

    // Enabling order, with gaps closed as renderers leave.
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }

private:
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
};

}  // namespace engine::graphics
