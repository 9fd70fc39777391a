/*
 * Fills a row's cells by path and passes its presses and clicks on to the grid that owns it; a row
 * without a grid ignores them.
 */
#include "ui/RowControl.h"

#include "platform/Graphic.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

using namespace platform;

void RowControl::OnCreate() { Initialize(); }

void RowControl::SetValue(const std::string& field, const UIValue& value) { UI::SetValue(this, field, value); }

void RowControl::SetValues(RowValues& values) {
  for (const auto& [field, value] : values) SetValue(field, value);
  values.clear();
}

void RowControl::OnPointerDown(const PointerEventData&) {
  if (!grid) return;
  // A press colour near zero means that presses leave the row's colour alone.
  if (graphic && !GridControl::IsNearZero(grid->pressRowColor)) graphic->color = grid->pressRowColor;
  if (grid->onRowMouseDown) grid->onRowMouseDown(this);
}

void RowControl::OnPointerUp(const PointerEventData&) {
  if (!grid) return;
  // The same test as on pressing, so a row that was not tinted is not recoloured on release.
  if (graphic && !GridControl::IsNearZero(grid->pressRowColor)) graphic->color = grid->rowColor();
  if (grid->onRowMouseUp) grid->onRowMouseUp(this);
}

void RowControl::OnPointerClick(const PointerEventData&) {
  if (grid) grid->SelectRow(this);
}
