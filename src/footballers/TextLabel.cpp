/*
 * Turns a string into a mesh of textured quads, one set for the face and, if wanted, a shifted one
 * beneath it. Setters only store values and mark the label dirty; OnAfterAnimation then rebuilds
 * once, however many of them ran in the frame. The colours go into the vertices as well as the
 * material, which is why a change of colour also needs a rebuild.
 */
#include "footballers/TextLabel.h"

#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Font.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"

using namespace platform;

namespace {
constexpr int kPixelSize = 48;
// The underlay lies down and to the right of the face, by this share of the line height.
constexpr float kUnderlayOffset = 0.06f;

// Reads UTF-8 into code points. The lead byte gives the number of following bytes, and the mask
// keeps its payload bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. A sequence cut off by the end
// of the string yields what was read so far, without reading past the end.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    size_t end = std::min(s.size(), i + 1 + static_cast<size_t>(extra));
    for (size_t k = i + 1; k < end; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    out.push_back(cp);
    i = end;
  }
  return out;
}
}  // namespace

void TextLabel::SetText(const std::string& text) {
  if (text == _text) return;
  _text = text;
  _dirty = true;
}

void TextLabel::SetColor(Color color) {
  _color = color;
  fontMaterial().SetColor("_FaceColor", color);
  _dirty = true;
}

void TextLabel::SetUnderlay(bool on) {
  _underlay = on;
  fontMaterial().SetFloat("_Underlay", on ? 1.0f : 0.0f);
  _dirty = true;
}

void TextLabel::SetUnderlayColor(Color color) {
  _underlayColor = color;
  fontMaterial().SetColor("_UnderlayColor", color);
  _dirty = true;
}

// Made on first use, because the setters may need it before OnCreate hands it to the renderer.
Material& TextLabel::fontMaterial() {
  if (!_material) _material = std::make_shared<Material>(Shader::Find("Unlit"));
  return *_material;
}

void TextLabel::Read(const ContentReader& r) {
  std::string text = _text;
  r.Get("text", text);
  SetText(text);
  r.Get("font", font);
  r.Get("weight", weight);
  r.Get("height", height);
  r.Get("faceCamera", faceCamera);
  Color c = _color;
  r.Get("color", c);
  SetColor(c);
  bool on = _underlay;
  r.Get("underlay", on);
  SetUnderlay(on);
  c = _underlayColor;
  r.Get("underlayColor", c);
  // The colour setters mark the label dirty even for an equal value, so a new font, weight or
  // height read above reaches the mesh too.
  SetUnderlayColor(c);
}

void TextLabel::OnCreate() {
  _mesh = std::make_shared<Mesh>();
  _renderer = &object().AddComponent<MeshRenderer>();
  _renderer->mesh = _mesh;
  fontMaterial();
  _renderer->material = _material;
  Rebuild();
}

void TextLabel::OnAfterAnimation() {
  if (_dirty) Rebuild();
  if (!faceCamera) return;
  if (Camera* cam = Camera::main()) transform().SetRotation(cam->transform().rotation());
}

void TextLabel::Rebuild() {
  _dirty = false;
  if (!_mesh) return;
  _mesh->positions.clear();
  _mesh->uvs.clear();
  _mesh->colors.clear();
  _mesh->indices.clear();
  _quads = 0;
  std::shared_ptr<Font> f = Font::Find(font, weight, false);
  if (f && !_text.empty()) {
    // The underlay goes in first: both copies lie at z = 0, so the index order puts the face after
    // it.
    if (_underlay) AddGlyphs(*f, kPixelSize, {kUnderlayOffset, -kUnderlayOffset}, _underlayColor);
    AddGlyphs(*f, kPixelSize, {0, 0}, _color);
    fontMaterial().SetMainTexture(f->atlas(kPixelSize));
  }
  // With no font or an empty text the mesh stays empty, which removes the former glyphs.
  _mesh->normals.assign(_mesh->positions.size(), Vector3(0, 0, -1));
  _mesh->MarkChanged();
}

// Quads facing -z (towards a camera the label faces), both windings so that either side shows.
void TextLabel::AddGlyphs(Font& f, int pixelSize, Vector2 offset, Color color) {
  Font::Metrics m = f.GetMetrics(pixelSize);
  if (m.lineHeight <= 0) return;
  // Metres per font pixel: a height of 0.3 over a line of 60 pixels gives 0.005.
  float unit = height / m.lineHeight;
  std::u32string chars = Decode(_text);
  float width = 0;
  for (char32_t c : chars) width += f.GetGlyph(pixelSize, c).advance;
  float penX = -width / 2;
  // With ascender 40 and descender -10 the baseline is at -15, so the line spans -25 to 25.
  float baseline = -(m.ascender + m.descender) / 2;  // the middle of the line at the object
  for (char32_t c : chars) {
    const Font::Glyph& g = f.GetGlyph(pixelSize, c);
    if (g.valid && g.size.x > 0 && g.size.y > 0) {
      float x0 = (penX + g.bearing.x) * unit + offset.x * height;
      float y1 = (baseline + g.bearing.y) * unit + offset.y * height;
      float x1 = x0 + g.size.x * unit, y0 = y1 - g.size.y * unit;
      auto base = static_cast<std::uint32_t>(_mesh->positions.size());
      _mesh->positions.insert(_mesh->positions.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
      Rect uv = g.uv;
      _mesh->uvs.insert(_mesh->uvs.end(), {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}});
      _mesh->colors.insert(_mesh->colors.end(), 4, color);
      _mesh->indices.insert(_mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2,
                                                   base + 1, base, base + 3, base + 2});
      ++_quads;
    }
    // A character without a quad, such as a space, still moves the pen and keeps its gap.
    penX += g.advance;
  }
}
