#pragma once
#include <map>
#include <string>

#include "platform/Math.h"
#include "platform/PointerHandler.h"
#include "ui/UIComponent.h"
#include "ui/UIItem.h"
#include "foundation/util/UIValue.h"

class GridControl;

// The values a row's cells take, by child path; a later value for a path replaces the earlier.
using RowValues = std::map<std::string, UIValue>;

// One row of a list: a copy of the list's row template that remembers the record it shows and
// fills its cells (its child objects) by path. A press tints it, a click selects it.
class RowControl : public UIComponent, public platform::PointerHandler {
 public:
  int index = 0;
  UIItem data;
  GridControl* grid = nullptr;
  bool isDraggable = false;
  platform::Vector2 dragStartPosition{0};

  void SetValue(const std::string& field, const UIValue& value);
  // Fills every cell of the map, then empties it, so that callers fill it again for each row.
  void SetValues(RowValues& values);

  unsigned pointerEvents() const override { return Down | Up | Click; }
  void OnPointerDown(const platform::PointerEventData&) override;
  void OnPointerUp(const platform::PointerEventData&) override;
  void OnPointerClick(const platform::PointerEventData&) override;

  void OnCreate() override;
};
