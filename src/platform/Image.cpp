/*
 * Turns an image's settings into triangles. Populate picks the rectangle with DrawRect, appends
 * shapes through AddSliced, AddFilled or a single quad, and then has Finish derive colours,
 * texture coordinates and corner data from each new vertex's position. The filling methods
 * therefore only have to get positions right, while the sliced path keeps the texture coordinates
 * it wrote itself. Finish gets the full rectangle even for a partial fill, so sprite and gradient
 * are cut off at the fill's edge rather than squeezed into it.
 */
#include "platform/Image.h"

#include <algorithm>

#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace platform {

namespace {
// Clamping t keeps a point slightly outside the rectangle from overshooting either colour. Alpha
// is blended like the other channels.
Color Mix(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vector2 UVAt(Vector2 p, const Rect& r, const Rect& uv) {
  // A rectangle without width or height takes fraction 0 instead of dividing by zero.
  float fx = r.width != 0 ? (p.x - r.x) / r.width : 0, fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

// The point where a ray from the centre of r at angle (radians) leaves r.
Vector2 EdgePoint(const Rect& r, float angle) {
  Vector2 c = r.center(), d(std::cos(angle), std::sin(angle));
  float hx = r.width / 2, hy = r.height / 2;
  // The ray leaves through whichever side it reaches first. For a 200 by 100 rectangle at 45
  // degrees, tx is about 141 and ty about 71, so it ends on the top edge at (50, 50) from the
  // centre. A ray nearly parallel to an axis gets a huge distance for the sides it never meets,
  // which lets the other one win.
  float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}
}  // namespace

std::shared_ptr<Texture> Image::mainTexture() const {
  // A sprite whose texture is null falls back to white just as a missing sprite does.
  return sprite && sprite->texture() ? sprite->texture() : Texture::White();
}

Rect Image::SpriteUV() const { return sprite ? sprite->uvRect() : Rect{0, 0, 1, 1}; }

Color Image::ColorAt(Vector2 p, const Rect& r) const {
  float fx = r.width != 0 ? (p.x - r.x) / r.width : 0, fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
  switch (gradient) {
    case Gradient::None: return color;
    case Gradient::Vertical: return Mix(gradientColor, color, fy);
    case Gradient::Horizontal: return Mix(color, gradientColor, fx);
    // The upper left has fx 0 and fy 1, which gives 0 and so color; the lower right has 1 and 0,
    // which gives 1 and so gradientColor.
    case Gradient::Diagonal: return Mix(color, gradientColor, (fx + (1 - fy)) * 0.5f);
  }
  return color;
}

Rect Image::DrawRect() const {
  Rect r = const_cast<Image*>(this)->rectTransform().rect();
  // Slicing fits any aspect by itself, so it ignores preserveAspect. The height tests guard the
  // two divisions below.
  if (!preserveAspect || !sprite || sprite->rect().height <= 0 || r.height <= 0 || type == Type::Sliced) return r;
  float spriteAspect = sprite->rect().width / sprite->rect().height, rectAspect = r.width / r.height;
  Vector2 pivot = const_cast<Image*>(this)->rectTransform().pivot();
  if (spriteAspect > rectAspect) {
    // The pivot decides where the spare room goes. A 200 by 100 sprite in a 100 by 100 rectangle
    // gets height 50, and with pivot.y at 0.5 it moves up by 25 to sit in the middle.
    float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

// Colours, texture coordinates and shape of the vertices added since first.
void Image::Finish(UIGeometry& out, size_t first, const Rect& r) const {
  Rect uv = SpriteUV();
  // More than half the shorter side would make opposite corners overlap: a radius of 30 on a 100
  // by 40 rectangle becomes 20.
  float radius = std::min(cornerRadius, std::min(r.width, r.height) * 0.5f);
  Vector4 shape(r.width / 2, r.height / 2, std::max(radius, 0.0f), 0);
  for (size_t i = first; i < out.vertices.size(); ++i) {
    UIVertex& v = out.vertices[i];
    Vector2 p(v.position);
    // Sliced cells map border and middle at different scales, so one linear mapping over r would
    // undo them.
    if (type != Type::Sliced) v.uv = UVAt(p, r, uv);
    v.color = ColorAt(p, r);
    v.local = p - r.center();
    v.shape = shape;
  }
}

void Image::Populate(UIGeometry& out, float) {
  Rect r = DrawRect();
  // The geometry may already hold other vertices; Finish must touch only those from here on.
  size_t first = out.vertices.size();
  if (type == Type::Sliced && sprite)
    AddSliced(out, r);
  else if (type == Type::Filled)
    AddFilled(out, r);
  else
    out.AddRect(r, SpriteUV(), color);
  Finish(out, first, r);
}

void Image::AddSliced(UIGeometry& out, const Rect& r) const {
  Vector4 b = sprite->border();  // left, bottom, right, top in sprite pixels
  // Turns sprite pixels into interface units: with 200 pixels per unit and a multiplier of 1 the
  // divisor is 2, so a 20 pixel border is drawn 10 wide. The lower bound keeps a zero or negative
  // multiplier from reaching the division.
  float ppu = sprite->pixelsPerUnit() / 100.0f * std::max(pixelsPerUnitMultiplier, 1e-3f);
  Vector4 unitBorder = b / ppu;
  // Borders wider than the rectangle shrink together.
  float sx = unitBorder.x + unitBorder.z > r.width && unitBorder.x + unitBorder.z > 0
                 ? r.width / (unitBorder.x + unitBorder.z) : 1;
  float sy = unitBorder.y + unitBorder.w > r.height && unitBorder.y + unitBorder.w > 0
                 ? r.height / (unitBorder.y + unitBorder.w) : 1;
  // Four cuts on each axis bound three columns and three rows. With borders of 30 and 30 in a
  // width of 40, sx is 2/3, both shrink to about 20 and the middle column vanishes. The texture
  // cuts below do not shrink, so the whole border artwork is squeezed in.
  float xs[4] = {r.x, r.x + unitBorder.x * sx, r.xMax() - unitBorder.z * sx, r.xMax()};
  float ys[4] = {r.y, r.y + unitBorder.y * sy, r.yMax() - unitBorder.w * sy, r.yMax()};
  Rect uv = SpriteUV();
  float tw = static_cast<float>(sprite->texture()->width()), th = static_cast<float>(sprite->texture()->height());
  float us[4] = {uv.x, uv.x + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
  float vs[4] = {uv.y, uv.y + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // A zero border or a vanished middle leaves a cell without area.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      out.AddRect({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                  {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
    }
}

void Image::AddFilled(UIGeometry& out, const Rect& r) const {
  float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) {
    // A full circle is the plain rectangle, which needs no fan of triangles.
    if (amount >= 1)
      out.AddRect(r, SpriteUV(), color);
    else
      AddRadial(out, r);
    return;
  }
  Rect f = r;
  if (fillMethod == FillMethod::Horizontal) {
    f.width = r.width * amount;
    // Any origin but 1 fills from the left, or from the bottom in the vertical case.
    if (fillOrigin == 1) f.x = r.xMax() - f.width;
  } else {
    f.height = r.height * amount;
    if (fillOrigin == 1) f.y = r.yMax() - f.height;
  }
  out.AddRect(f, SpriteUV(), color);
}

// Builds a fan around the centre, cut wherever the sweep passes a corner, because a triangle
// spanning a corner would slice it off. On a square filled by half, clockwise from the bottom, the
// cuts are 0, 45, 135 and 180 degrees: three triangles that cover the left half.
void Image::AddRadial(UIGeometry& out, const Rect& r) const {
  constexpr float kTau = 6.28318530718f;
  static const float kOrigins[4] = {-kTau / 4, 0, kTau / 4, kTau / 2};  // bottom, right, top, left
  float start = kOrigins[std::clamp(fillOrigin, 0, 3)];
  float sweep = Mathf::Clamp01(fillAmount) * kTau;
  float sign = fillClockwise ? -1.0f : 1.0f;
  std::vector<float> cuts = {0};
  Vector2 c = r.center();
  Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  for (Vector2 k : corners) {
    float a = std::atan2(k.y - c.y, k.x - c.x);
    // The corner's angle from the start, measured in the direction of the sweep. Two added turns
    // keep the argument of fmod from going negative, since its result takes that sign.
    float rel = std::fmod((a - start) * sign + 2 * kTau, kTau);
    if (rel > 0 && rel < sweep) cuts.push_back(rel);
  }
  cuts.push_back(sweep);
  std::sort(cuts.begin(), cuts.end());
  UIVertex centre;
  centre.position = {c, 0};
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    UIVertex a, b;
    a.position = {EdgePoint(r, start + sign * cuts[i]), 0};
    b.position = {EdgePoint(r, start + sign * cuts[i + 1]), 0};
    out.AddTriangle(centre, a, b);
  }
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // The same scale as in AddSliced, so at native size the borders keep their proportion to the
  // sprite.
  float ppu = sprite->pixelsPerUnit() / 100.0f * std::max(pixelsPerUnitMultiplier, 1e-3f);
  rectTransform().SetSizeDelta(Vector2(sprite->rect().width, sprite->rect().height) / ppu);
}

void Image::Read(const ContentReader& r) {
  Graphic::Read(r);
  std::string path;
  r.Get("sprite", path);
  Vector4 border(0);
  // Read before the sprite, because the border is passed to its loading.
  r.Get("spriteBorder", border);
  if (!path.empty()) {
    sprite = Sprite::LoadContent(path, border);
    // A failed load leaves sprite null, and the image is then drawn as a plain shape. An empty
    // path leaves the present sprite alone.
    if (!sprite) Log::Warning("image " + name() + ": no sprite " + path);
  }
  r.GetEnum("imageType", type, {"Simple", "Sliced", "Filled"});
  r.GetEnum("fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial360"});
  r.Get("fillOrigin", fillOrigin);
  r.Get("fillClockwise", fillClockwise);
  r.Get("fillAmount", fillAmount);
  r.Get("preserveAspect", preserveAspect);
  r.Get("fillCenter", fillCenter);
  r.Get("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
  r.Get("cornerRadius", cornerRadius);
  r.GetEnum("gradient", gradient, {"None", "Vertical", "Horizontal", "Diagonal"});
  r.Get("gradientColor", gradientColor);
}

}  // namespace platform
