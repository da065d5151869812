#include "engine/render/ui_painter.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite_synth.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_system.h"

namespace engine::render {
namespace {

using ui::Canvas;

graphics::Rect toRect(const ui::ScreenRect& r) { return {r.min, r.max}; }

// The look of a button follows its state: dimmed when it cannot be pressed, darker while held.
glm::vec4 buttonTint(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->transform().parent()) {
        if (const auto* button = o->getComponent<ui::Button>()) {
            if (!button->interactable) return {0.55f, 0.55f, 0.55f, 0.8f};
            if (button->pressed()) return {0.85f, 0.85f, 0.85f, 1.0f};
            return glm::vec4(1.0f);
        }
    }
    return glm::vec4(1.0f);
}

// A rounded sprite stretched to any rect keeps round corners: nine slices. Only the corners
// need the sprite; the rest of it is solid, so the cross between them is drawn plain (a
// texture lookup costs the software rasterizer more than anything else on a panel).
void drawSliced(Renderer& r, const graphics::Rect& rect, const glm::vec4& colour, TextureId texture) {
    glm::vec2 size = rect.size();
    float corner = std::min({size.x * 0.5f, size.y * 0.5f, 64.0f});
    const float u = graphics::kRoundedBorder;
    const float xs[4] = {rect.min.x, rect.min.x + corner, rect.max.x - corner, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + corner, rect.max.y - corner, rect.max.y};
    const float us[4] = {0.0f, u, 1.0f - u, 1.0f};
    for (int j : {0, 2})
        for (int i : {0, 2}) {
            graphics::Rect part{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            if (!part.empty()) r.drawRect(part, colour, texture, {{us[i], us[j]}, {us[i + 1], us[j + 1]}});
        }
    for (const graphics::Rect& plain : {graphics::Rect{{xs[1], ys[0]}, {xs[2], ys[3]}},
                                        graphics::Rect{{xs[0], ys[1]}, {xs[1], ys[2]}},
                                        graphics::Rect{{xs[2], ys[1]}, {xs[3], ys[2]}}})
        if (!plain.empty()) r.drawRect(plain, colour);
}

void drawImage(Renderer& r, const ui::Image& image, ui::ScreenRect rect, const glm::vec4& tint, TextureId texture) {
    glm::vec4 colour = image.color * tint;
    if (colour.a <= 0.0f) return;
    bool sliced = texture && graphics::isSlicedSprite(image.sprite);
    if (texture && !sliced && image.preserveAspect) {
        float side = std::min(rect.size().x, rect.size().y);
        glm::vec2 c = rect.center();
        rect = {c - side / 2, c + side / 2};
    }
    // A fill cuts the picture rather than squeezing it: the texture coordinates follow the cut.
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    graphics::Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    switch (image.fillMethod) {
        case ui::Image::FillMethod::Horizontal:
        case ui::Image::FillMethod::Radial360:
            // A ring cut from its left edge reads as its share at a glance.
            rect.max.x = rect.min.x + rect.size().x * fill;
            uv.max.x = fill;
            break;
        case ui::Image::FillMethod::Vertical:
            rect.min.y = rect.max.y - rect.size().y * fill;
            uv.min.y = 1.0f - fill;
            break;
        case ui::Image::FillMethod::None: break;
    }
    if (rect.size().x <= 0.0f || rect.size().y <= 0.0f) return;
    if (!texture) r.drawRect(toRect(rect), colour);
    else if (sliced) drawSliced(r, toRect(rect), colour, texture);
    else r.drawRect(toRect(rect), colour, texture, uv);
}

// Breaks greedily: words join the line until the next one would exceed the width, so if "one two"
// fits and "one two three" does not, the result is "one two" and "three". A word wider than the
// rect still gets its own line and overflows, since words are not split. When wrapping, runs of
// spaces collapse to one; an empty paragraph still yields an empty line and keeps its height.
std::vector<std::string> wrapLines(Renderer& r, const ui::Text& text, graphics::FontStyle font, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text.text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (!text.wrap) {
            lines.push_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && r.measureText(candidate, font, text.fontSize).x > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

void drawText(Renderer& r, const ui::Text& text, const ui::ScreenRect& rect, const glm::vec4& tint) {
    auto font = text.bold ? graphics::FontStyle::Bold : graphics::FontStyle::Regular;
    auto lines = wrapLines(r, text, font, rect.size().x);
    // Relies on the order of the Alignment enumerators, three per row: MiddleRight is 5, so 5 % 3
    // = 2 gives right and 5 / 3 = 1 gives middle. Reordering the enum would move texts.
    int a = static_cast<int>(text.alignment);
    auto h = a % 3 == 0 ? graphics::HAlign::Left : a % 3 == 1 ? graphics::HAlign::Center : graphics::HAlign::Right;
    // At font size 48 a line takes 57.6 and three lines form a block of 172.8; the spare 9.6 per
    // line is split, so glyphs start 4.8 below the line's top. A middle block too tall for the
    // rect spills equally above and below.
    float lineHeight = text.fontSize * 1.2f;
    float block = lineHeight * static_cast<float>(lines.size());
    float top = a / 3 == 0 ? rect.min.y : a / 3 == 1 ? rect.center().y - block / 2 : rect.max.y - block;
    float x = h == graphics::HAlign::Left ? rect.min.x : h == graphics::HAlign::Center ? rect.center().x : rect.max.x;
    TextEffects effects;
    if (text.outline) {
        effects.outlineColor = text.outlineColor;
        // The outline scales with the font but never drops below 2: size 48 gives 3, size 24 would
        // give 1.5 and is raised to 2.
        effects.outlineWidth = std::max(2.0f, text.fontSize / 16.0f);
        effects.shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        r.drawText(lines[i], font, text.fontSize, text.color * tint,
                   {x, top + lineHeight * static_cast<float>(i) + (lineHeight - text.fontSize) / 2}, h,
                   graphics::VAlign::Top, effects);
}

}  // namespace

void UiPainter::drawTree(Renderer& r, GameObject& object, glm::vec2 screen) {
    // Returning here drops the whole subtree. A disabled Image or Text, by contrast, hides only
    // itself and the children are still visited.
    if (!object.activeInHierarchy()) return;
    ui::ScreenRect rect = ui::rectOf(object, screen);
    glm::vec4 tint = buttonTint(object);
    if (auto* image = object.getComponent<ui::Image>(); image && image->isActiveAndEnabled())
        drawImage(r, *image, rect, tint, image->sprite.empty() ? 0 : sprite(r, image->sprite));
    if (auto* text = object.getComponent<ui::Text>(); text && text->isActiveAndEnabled() && !text->text.empty())
        drawText(r, *text, rect, tint);
    bool clips = object.getComponent<ui::ScrollRect>() != nullptr;
    // The clip starts after the object's own image and text, so it limits the children alone. Each
    // push needs its pop, or the siblings drawn next would be clipped too.
    if (clips) r.pushClip(toRect(rect));
    for (auto* child : object.transform().children()) drawTree(r, *child, screen);
    if (clips) r.popClip();
}

TextureId UiPainter::sprite(Renderer& r, const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    graphics::Image image = graphics::makeSprite(name);
    TextureId id = image.empty() ? 0 : r.createTexture(image);
    // Failures are stored as 0 as well, so an unknown name is not synthesised again on every
    // paint.
    sprites_[name] = id;
    return id;
}

namespace {

// A world-space slider along the canvas's forward axis (the shot line): a dark-edged track
// as long as the full charge, so its end shows the maximum, and over it the fill, growing
// from the ball with the charge in the fill image's colour. The dark edge and the pale track
// read on every carpet colour.
void drawWorldSlider(Renderer& r, World& world, const Canvas& canvas, const ui::Slider& slider, TextureId disc) {
    Camera* camera = Camera::main(world);
    if (!camera) return;
    const Transform& t = canvas.transform();
    const RectLayout* layout = t.rect();
    float length = (layout ? layout->sizeDelta.x : 300.0f) * canvas.unitsPerPixel;
    float width = (layout ? layout->sizeDelta.y : 40.0f) * canvas.unitsPerPixel;
    glm::vec3 origin = t.position();
    glm::vec3 forward = t.forward();
    glm::vec4 fillColour{0.3f, 0.85f, 0.4f, 1.0f};
    if (GameObject* fill = slider.fillRect.get())
        if (auto* image = fill->getComponent<ui::Image>(); image && fill->activeInHierarchy()) fillColour = image->color;
    // Round dots close enough to overlap into a bar; the first clears the ball.
    const int dots = 28;
    const float start = 0.35f;
    float value = slider.normalizedValue();
    struct Dot {
        glm::vec2 centre;
        float size;
    };
    std::vector<Dot> track;
    track.reserve(dots);
    for (int i = 0; i < dots; ++i) {
        float s = static_cast<float>(i) / (dots - 1);
        glm::vec3 p = origin + forward * (start + s * length);
        glm::vec2 c = camera->worldToScreenPoint(p);
        glm::vec2 edge = camera->worldToScreenPoint(p + glm::vec3(width * 0.5f, 0.0f, 0.0f));
        track.push_back({c, std::clamp(glm::length(edge - c) * 2.0f, 14.0f, 48.0f)});
    }
    const glm::vec4 outline{0.06f, 0.08f, 0.14f, 0.9f};
    const glm::vec4 empty{1.0f, 1.0f, 1.0f, 0.55f};
    for (const Dot& d : track) r.drawRect({d.centre - d.size / 2 - 5.0f, d.centre + d.size / 2 + 5.0f}, outline, disc);
    // The end of the track: a ring a little wider than the bar marks the full charge.
    const Dot& last = track.back();
    r.drawRect({last.centre - last.size / 2 - 11.0f, last.centre + last.size / 2 + 11.0f}, outline, disc);
    r.drawRect({last.centre - last.size / 2 - 5.0f, last.centre + last.size / 2 + 5.0f}, empty, disc);
    for (int i = 0; i < dots; ++i) {
        const Dot& d = track[static_cast<std::size_t>(i)];
        bool filled = static_cast<float>(i) / (dots - 1) <= value;
        r.drawRect({d.centre - d.size / 2, d.centre + d.size / 2}, filled ? fillColour : empty, disc);
    }
}

}  // namespace

void UiPainter::paint(Renderer& renderer, World& world) {
    glm::vec2 screen = world.screenSize();
    // The same order the pointer hit-tests in, reversed.
    for (auto* canvas : ui::UiSystem::canvasesInDrawOrder(world)) {
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace) {
            if (auto* slider = canvas->gameObject().getComponent<ui::Slider>(); slider && slider->value() > 0.0f)
                drawWorldSlider(renderer, world, *canvas, *slider, sprite(renderer, "circle"));
            continue;
        }
        drawTree(renderer, canvas->gameObject(), screen);
    }
}

}  // namespace engine::render
