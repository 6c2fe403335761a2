#include "engine/MeshRenderer.h"

namespace engine {

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    materials_.clear();
    if (material) materials_.push_back(std::move(material));
    ownsMaterials_ = false;
    ownColor_.reset();
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsMaterials_ = false;
    ownColor_.reset();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    if (!ownsMaterials_) {
        for (auto& m : materials_)
            if (m) m = std::make_shared<Material>(*m);
        ownsMaterials_ = true;
    }
    return materials_;
}

Color MeshRenderer::color(int part) const {
    if (part == 0 && ownColor_) return *ownColor_;
    if (part < 0 || part >= static_cast<int>(materials_.size()) || !materials_[static_cast<size_t>(part)])
        return Color::white();
    return materials_[static_cast<size_t>(part)]->color;
}

}  // namespace engine
