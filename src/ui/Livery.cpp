#include "ui/Livery.h"

#include <fmt/format.h>

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using engine::Color;
using engine::GameObject;
using engine::Material;

namespace {

// The first of the nine names the material's name equals, or -1.
int NameIndex(const Material& m) {
    for (int k = 0; k < static_cast<int>(Livery::MaterialNames.size()); ++k)
        if (m.name == Livery::MaterialNames[static_cast<size_t>(k)]) return k;
    return -1;
}

bool ValidCompany(int company) {
    if (company >= 0 && company < GameConstants::CompanyCapacity) return true;
    engine::Debug::LogWarning(fmt::format("livery: no company {}; the model keeps its colours", company));
    return false;
}

void PaintPart(Material& m, const GameManager& gm, int company, int part, bool skipNegative) {
    const auto& rgb = gm.companyClassTable[static_cast<size_t>(company)][static_cast<size_t>(part)];
    if (skipNegative && (rgb[0] < 0 || rgb[1] < 0 || rgb[2] < 0)) return;
    m.color = Livery::PartColour(gm, company, part);
}

}  // namespace

Livery::Materials Livery::Match(GameObject& model) {
    Materials found;
    auto* renderer = model.GetComponent<engine::MeshRenderer>();
    if (!renderer) return found;
    for (const auto& m : renderer->materials()) {
        if (!m) continue;
        const int k = NameIndex(*m);
        if (k >= 0 && k < PartCount) found.parts[static_cast<size_t>(k)] = m;
        if (k == LogoIndex) found.logo = m;
    }
    return found;
}

Color Livery::PartColour(const GameManager& gm, int company, int part) {
    const auto& rgb = gm.companyClassTable[static_cast<size_t>(company)][static_cast<size_t>(part)];
    return {static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f,
            static_cast<float>(rgb[2]) / 255.0f, 1.0f};
}

std::shared_ptr<engine::Sprite> Livery::LogoSprite(int logo) {
    const std::string path = logo < 0 ? std::string(DefaultLogoSpritePath) : fmt::format("{}{}", LogoSpritePrefix, logo);
    auto sprite = engine::Resources::LoadSprite(path);
    if (!sprite) engine::Debug::LogWarning(fmt::format("livery: the emblem sprite {} is missing", path));
    return sprite;
}

void Livery::PaintLogo(Material& material, int logo, LogoColour withoutLogo, LogoColour withLogo) {
    const auto sprite = LogoSprite(logo);
    if (!sprite) return;
    material.SetTexture(LogoTextureProperty, sprite->texture);
    const LogoColour look = logo < 0 ? withoutLogo : withLogo;
    const float alpha = logo < 0 ? 0.0f : 1.0f;
    material.color = look == LogoColour::White ? Color(1, 1, 1, alpha) : material.color.WithAlpha(alpha);
}

void Livery::Paint(Materials& materials, const GameManager& gm, int company, const Style& style) {
    if (!ValidCompany(company)) return;
    for (int j = 0; j < PartCount; ++j)
        if (const auto& m = materials.parts[static_cast<size_t>(j)]) PaintPart(*m, gm, company, j, style.skipNegative);
    if (materials.logo)
        PaintLogo(*materials.logo, gm.companyLogo[static_cast<size_t>(company)], style.withoutLogo, style.withLogo);
}

void Livery::PaintTree(GameObject& root, const GameManager& gm, int company, const Style& style) {
    if (!ValidCompany(company) || !root.activeInHierarchy()) return;
    if (auto* renderer = root.GetComponent<engine::MeshRenderer>())
        for (const auto& m : renderer->materials()) {
            const int k = m ? NameIndex(*m) : -1;
            if (k >= 0 && k < PartCount) PaintPart(*m, gm, company, k, style.skipNegative);
            if (k == LogoIndex)
                PaintLogo(*m, gm.companyLogo[static_cast<size_t>(company)], style.withoutLogo, style.withLogo);
        }
    for (int i = 0; i < root.transform().childCount(); ++i)
        PaintTree(root.transform().GetChild(i)->gameObject(), gm, company, style);
}

void Livery::PaintBlank(GameObject& model) {
    auto* renderer = model.GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    for (const auto& m : renderer->materials()) {
        const int k = m ? NameIndex(*m) : -1;
        if (k >= 0) m->color = k == LogoIndex ? Color(1, 1, 1, 0) : Color::white();
    }
}
