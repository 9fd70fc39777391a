/*
 * Remembers which pointer pressed and, on each frame while it is held, samples the palette texture
 * under it. The position goes from screen to palette units to texture pixels through _scale, which
 * OnCreate derives from the two widths. A changed colour is stored before onColorChanged is
 * called.
 */
#include "ui/ColorPicker.h"

#include <algorithm>

#include "footballers/input/InputManager.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "ui/UI.h"

using namespace platform;

void ColorPicker::OnCreate() {
  Initialize();
  isAvtive = false;
  _palette = UI::FindImage(this, "palette");
  _texture = _palette && _palette->sprite ? _palette->sprite->texture() : nullptr;
  RectTransform* rt = _palette ? _palette->GetComponent<RectTransform>() : nullptr;
  // A texture 512 pixels wide shown 256 units wide gives 2. The same factor serves the height, so
  // the palette has to keep the texture's proportions.
  if (_texture && rt && rt->rect().width > 0) _scale = static_cast<float>(_texture->width()) / rt->rect().width;
  if (!_texture) Log::Warning("colour picker " + name() + " has no palette image");
}

void ColorPicker::OnPointerDown(const PointerEventData& d) {
  _pressed = true;
  _pointerId = d.pointerId;
}

void ColorPicker::OnPointerUp(const PointerEventData&) { _pressed = false; }

void ColorPicker::OnFrame() {
  if (!isAvtive || !_pressed || !_texture) return;
  // The mouse on a desktop; on a phone the finger that pressed.
  Vector2 at = Input::mousePosition();
  if (_pointerId != PointerDispatcher::kMouseId) {
    Touch touch;
    if (!InputManager::GetTouch(_pointerId, touch)) return;
    at = touch.position;
  }
  auto* rt = _palette->GetComponent<RectTransform>();
  if (!rt || !rt->ContainsScreenPoint(at)) return;
  Rect area = rt->rect();
  // Measured from the rect's corner, as texture pixels are, instead of from the local origin.
  Vector2 local = rt->ScreenPointToLocalPoint(at) - Vector2(area.x, area.y);
  // The far edge would fall one past the last pixel: 256 * 2 = 512 becomes 511.
  int x = std::clamp(static_cast<int>(local.x * _scale), 0, _texture->width() - 1);
  int y = std::clamp(static_cast<int>(local.y * _scale), 0, _texture->height() - 1);
  Color pixel = _texture->GetPixel(x, y);
  if (pixel.a < 1) return;
  float dr = pixel.r - color.r, dg = pixel.g - color.g, db = pixel.b - color.b, da = 1 - color.a;
  if (dr * dr + dg * dg + db * db + da * da < kSameColor) return;
  color = pixel.WithAlpha(1);
  if (onColorChanged) onColorChanged(color);
}
