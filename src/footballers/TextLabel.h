#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Font;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace platform

// A line of text in the 3D scene, centred on its object: a player's floating name, the number
// on his top-down body. The font material carries the face colour and an underlay (a shadow
// copy of the glyphs) with its colour in "_UnderlayColor"; a label facing the camera turns to
// it after animation each frame.
class TextLabel : public platform::Component {
 public:
  std::string font = "Inter";
  std::string weight = "Bold";
  float height = 0.3f;  // of a line, in metres
  bool faceCamera = true;

  const std::string& text() const { return _text; }
  void SetText(const std::string& text);
  platform::Color color() const { return _color; }
  void SetColor(platform::Color color);
  bool underlay() const { return _underlay; }
  void SetUnderlay(bool on);
  platform::Color underlayColor() const { return _underlayColor; }
  void SetUnderlayColor(platform::Color color);
  // The material the glyphs draw with (the font's atlas, the face and underlay values).
  platform::Material& fontMaterial();
  // The glyph quads of the last build: one per drawn character, twice with the underlay.
  int quadCount() const { return _quads; }

  // Authored: "text", "color", "font", "weight", "height", "faceCamera", "underlay",
  // "underlayColor".
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnAfterAnimation() override;

 private:
  void Rebuild();
  void AddGlyphs(platform::Font& f, int pixelSize, platform::Vector2 offset, platform::Color color);

  std::string _text;
  platform::Color _color = platform::Color::White();
  bool _underlay = false;
  platform::Color _underlayColor{0, 0, 0, 0.5f};
  std::shared_ptr<platform::Material> _material;
  std::shared_ptr<platform::Mesh> _mesh;
  platform::MeshRenderer* _renderer = nullptr;
  bool _dirty = true;
  int _quads = 0;
};
