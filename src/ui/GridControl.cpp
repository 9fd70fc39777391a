/*
 * Builds a list by copying a hidden row template into a content rect, placing each copy by its
 * index and resizing the content to fit. OnCreate finds the parts, OnStart hides the templates,
 * and rows then come through AddRow and go through RemoveRow or ClearRows. Clicks in code and
 * arrow keys both end in the SelectRow that takes a row, which colours it and raises the
 * callbacks. Scrolling moves the content's anchored position.
 */
#include "ui/GridControl.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scrollbar.h"
#include "ui/DialogBox.h"
#include "ui/UI.h"

using namespace platform;

namespace {
// Alpha per second of a list's content fading in.
constexpr float kContentFadeSpeed = 2;
}  // namespace

// A colour this close to all zeros, alpha included, counts as not set, and SelectRow then leaves
// the row colours alone.
bool GridControl::IsNearZero(Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < kNearZero; }

void GridControl::Read(const ContentReader& r) {
  r.Get("hideImage", hideImage);
  r.Get("hideRowImage", hideRowImage);
  r.GetEnum("rowAlignment", rowAlignment, {"Vertical", "Horizontal"});
  r.Get("rowMarginSize", rowMarginSize);
  r.Get("selRowColor", selRowColor);
  r.Get("pressRowColor", pressRowColor);
  r.Ref("rowTemplate", rowTemplate);
  r.Get("keyNavigation", keyNavigation);
}

void GridControl::OnCreate() {
  Initialize();
  scrollbar = object().GetComponentInChildren<Scrollbar>(true);
  viewport = UI::FindRect(this, "Viewport");
  content = viewport ? UI::FindRect(this, "Viewport/Content") : UI::FindRect(this, "Content");
  if (!rowTemplate) rowTemplate = object().GetComponentInChildren<RowControl>(true);
  lineTemplate = content ? UI::FindRect(content, "line") : nullptr;
  canvasGroup = content ? content->GetComponent<CanvasGroup>() : nullptr;
  if (!content) Log::Warning("list " + name() + " has no Content (or Viewport/Content)");
  if (!rowTemplate) Log::Warning("list " + name() + " has no row template");
}

void GridControl::OnStart() {
  // The templates are hidden and not destroyed, because AddRow goes on copying them and the row
  // sizes are read from the row template.
  if (rowTemplate) rowTemplate->SetVisibility(false);
  if (lineTemplate) lineTemplate->object().SetActive(false);
  if (hideImage && image) UI::SetAlpha(image, 0);
}

RectTransform* GridControl::RowRect(const RowControl* row) const {
  return row ? row->GetComponent<RectTransform>() : nullptr;
}

// The template's colour stands for an unselected row; SelectRow gives it back to the row that
// loses the selection.
Color GridControl::rowColor() const {
  Graphic* g = rowTemplate ? rowTemplate->GetComponent<Graphic>() : nullptr;
  return g ? g->color : Color::White();
}

float GridControl::contentWidth() const { return content ? content->rect().width : 0; }
float GridControl::contentHeight() const { return content ? content->rect().height : 0; }
float GridControl::rowWidth() const {
  RectTransform* rt = RowRect(rowTemplate);
  return rt ? rt->rect().width : 0;
}
float GridControl::rowHeight() const {
  RectTransform* rt = RowRect(rowTemplate);
  return rt ? rt->rect().height : 0;
}

void GridControl::SetText(const std::string& text) { UI::SetValue(this, "text", text); }
void GridControl::SetHeaderText(const std::string& text) { UI::SetValue(this, "header/text", text); }

// Index 0 takes the template's own place and each further row steps by row size plus margin: with
// height 50 and margin 10, row 2 lies 120 below the start.
Vector2 GridControl::RowPlace(int index) const {
  RectTransform* t = RowRect(rowTemplate);
  Vector2 start = t ? t->anchoredPosition() : Vector2(0);
  if (rowAlignment == RowAlignment::Horizontal) return start + Vector2((rowWidth() + rowMarginSize) * index, 0);
  return start - Vector2(0, (rowHeight() + rowMarginSize) * index);
}

void GridControl::PlaceRow(RowControl* row, int index) {
  row->index = index;
  row->object().SetName("row_" + std::to_string(index));
  if (RectTransform* rt = RowRect(row)) rt->SetAnchoredPosition(RowPlace(index));
}

RowControl* GridControl::AddRow(RowValues& values, UIItem data) {
  if (!rowTemplate || !content) return nullptr;
  SceneObject* copy = Engine::current->Instantiate(rowTemplate->object(), &content->transform());
  RowControl* row = copy ? copy->GetComponent<RowControl>() : nullptr;
  if (!row) {
    if (copy) Engine::current->Destroy(*copy);
    Log::Error("list " + name() + ": its row template cannot be copied");
    return nullptr;
  }
  row->data = std::move(data);
  row->grid = this;
  row->SetVisibility(true);
  row->Initialize();
  if (hideRowImage && row->image) UI::SetAlpha(row->image, 0);
  row->SetValues(values);
  // The row isn't in the list yet, so the current size is its index.
  PlaceRow(row, static_cast<int>(rows.size()));
  rows.push_back(row);
  if (lineTemplate) {
    if (SceneObject* line = Engine::current->Instantiate(lineTemplate->object(), &content->transform())) {
      line->SetActive(true);
      auto& rt = RectTransform::Of(*line);
      Vector2 at = RowRect(row) ? RowRect(row)->anchoredPosition() : Vector2(0);
      // The line sits in the middle of the gap after the row: a row at y = -60, 50 high with
      // margin 10, puts it at -115.
      float half = rowMarginSize * 0.5f;
      rt.SetAnchoredPosition(rowAlignment == RowAlignment::Horizontal
                                 ? Vector2(std::abs(at.x) + rowWidth() + half, 0)
                                 : Vector2(0, -(std::abs(at.y) + rowHeight() + half)));
      lines.push_back(&rt);
    }
  }
  UpdateContentSize();
  if (onRowAdded) onRowAdded(row);
  return row;
}

// Fills the row's children by position, ignoring surplus values or children. onRowAdded has
// already run inside AddRow, so its handler sees the row before these values are set.
RowControl* GridControl::AddRow2(UIItem data, const std::vector<UIValue>& values) {
  RowValues none;
  RowControl* row = AddRow(none, std::move(data));
  if (!row) return nullptr;
  const auto& cells = row->object().children();
  for (size_t i = 0; i < values.size() && i < cells.size(); ++i) row->SetValue(cells[i]->name(), values[i]);
  return row;
}

void GridControl::UpdateContentSize() {
  if (!content) return;
  int n = static_cast<int>(rows.size());
  bool across = rowAlignment == RowAlignment::Horizontal;
  // No margin follows the last row: 3 rows of 50 with margin 10 give 180 - 10 = 170. With no rows
  // only minus the margin would be left, so the length is held at 0.
  float length = std::max(0.0f, ((across ? rowWidth() : rowHeight()) + rowMarginSize) * n - rowMarginSize);
  Vector2 size = content->sizeDelta();
  // The size delta is what is beyond the anchors' stretch; the length asked is the rect's.
  Rect now = content->rect();
  if (across) size.x += length - now.width;
  else size.y += length - now.height;
  content->SetSizeDelta(size);
}

void GridControl::ClearRows() {
  for (RowControl* row : rows) Engine::current->Destroy(row->object());
  for (RectTransform* line : lines) Engine::current->Destroy(line->object());
  rows.clear();
  lines.clear();
  selRow = nullptr;
  UpdateContentSize();
  if (scrollbar) {
    // The float literal matters: a plain 0 would pick the overload taking a row index, which does
    // nothing in a list just emptied.
    SetScrollPos(0.0f);
    scrollbar->SetValue(0);
  }
}

void GridControl::RemoveRow(RowControl* row, bool updateIndexes) {
  auto at = std::find(rows.begin(), rows.end(), row);
  if (!row || at == rows.end()) return;
  // Erased before UpdateContentSize, which counts the rows.
  rows.erase(at);
  if (selRow == row) selRow = nullptr;
  Engine::current->Destroy(row->object());
  UpdateContentSize();
  // Without the update the rows left keep their old index, name and place. StepSelection expects
  // an index to match the position in rows.
  if (!updateIndexes) return;
  for (size_t i = 0; i < rows.size(); ++i) PlaceRow(rows[i], static_cast<int>(i));
}

void GridControl::RemoveRow(const UIItem& data, bool updateIndexes) { RemoveRow(FindRow(data), updateIndexes); }

// Empty data matches nothing, so rows added without data can't be found this way; among duplicates
// the first row wins.
RowControl* GridControl::FindRow(const UIItem& data) const {
  if (data.empty()) return nullptr;
  for (RowControl* row : rows)
    if (!row->data.empty() && row->data == data) return row;
  return nullptr;
}

void GridControl::SelectRow(RowControl* row) {
  if (!row) return;
  if (!IsNearZero(selRowColor)) {
    // The old row is recoloured first, so selecting the same row again still ends in the selected
    // colour.
    if (selRow && selRow->graphic) selRow->graphic->color = rowColor();
    if (row->graphic) row->graphic->color = selRowColor;
  }
  if (row != selRow) {
    // Runs only on a change, and while selRow still holds the previous row, so a handler can
    // compare the two. onRowClick runs on a repeated selection too.
    if (onRowSelected) onRowSelected(row);
    selRow = row;
  }
  if (onRowClick) onRowClick(row);
}

void GridControl::SelectRow(int index) {
  if (index >= 0 && index < static_cast<int>(rows.size())) SelectRow(rows[static_cast<size_t>(index)]);
}

void GridControl::SelectRow(const UIItem& data) {
  if (RowControl* row = FindRow(data)) SelectRow(row);
}

void GridControl::SetRowTemplate(RowControl* row) {
  rowTemplate = row;
  if (row) row->SetVisibility(false);
}

void GridControl::SetScrollPos(float pos) {
  if (!content) return;
  Vector2 p = content->anchoredPosition();
  (rowAlignment == RowAlignment::Horizontal ? p.x : p.y) = pos;
  content->SetAnchoredPosition(p);
}

void GridControl::SetScrollPos(int rowIndex) {
  if (rowIndex >= 0 && rowIndex < static_cast<int>(rows.size())) SetScrollPos(rows[static_cast<size_t>(rowIndex)]);
}

void GridControl::SetScrollPos(RowControl* row) {
  RectTransform* rt = RowRect(row);
  if (!rt) return;
  Vector2 at = rt->anchoredPosition();
  // Moving the content against the row's offset brings the row to the start of the view: a row at
  // y = -120 gives 120.
  SetScrollPos(rowAlignment == RowAlignment::Horizontal ? -at.x : -at.y);
}

void GridControl::ScrollingV(int rowIndex) {
  if (rowIndex < 0 || rowIndex >= static_cast<int>(rows.size())) return;
  RectTransform* rt = RowRect(rows[static_cast<size_t>(rowIndex)]);
  if (rt) ScrollingV(rowHeight() + std::abs(rt->anchoredPosition().y));
}

float GridControl::ViewLength() const {
  RectTransform* view = viewport ? viewport : rectTransform;
  if (!view) return 0;
  return rowAlignment == RowAlignment::Horizontal ? view->rect().width : view->rect().height;
}

// Takes the far edge of what should be seen and lines it up with the end of the view, without
// going past the content's end. With content 600 and view 200, pos 350 gives 150, pos 700 gives
// 400 and pos 150 gives 0.
void GridControl::ScrollingV(float pos) {
  if (!content) return;
  float h = contentHeight();
  RectTransform* view = viewport ? viewport : rectTransform;
  float v = view ? view->rect().height : 0;
  float target = std::min(h - v, pos - v);
  Vector2 p = content->anchoredPosition();
  p.y = target > 0 && h - v > 0 ? target : 0;
  content->SetAnchoredPosition(p);
}

float GridControl::GetScrollPos() const {
  if (!content) return 0;
  Vector2 p = content->anchoredPosition();
  return rowAlignment == RowAlignment::Horizontal ? p.x : p.y;
}

void GridControl::FadeEffect() {
  if (content && content->GetComponent<CanvasGroup>()) UI::Fade(content, kContentFadeSpeed);
}

// Scrolls only when the row sticks out: one before the visible part is brought to its start, one
// beyond it just far enough to show its far edge. With a view of 200 scrolled to 100, a row
// between 100 and 300 moves nothing.
void GridControl::ScrollToSee(RowControl* row) {
  RectTransform* rt = RowRect(row);
  if (!rt || !content) return;
  bool across = rowAlignment == RowAlignment::Horizontal;
  float start = across ? std::abs(rt->anchoredPosition().x) : std::abs(rt->anchoredPosition().y);
  float end = start + (across ? rowWidth() : rowHeight());
  // Horizontal content moves towards negative x as it scrolls, so the sign is flipped to get a
  // distance.
  float shown = across ? -GetScrollPos() : GetScrollPos();
  float view = ViewLength();
  if (start < shown) SetScrollPos(row);
  else if (end > shown + view && across) SetScrollPos(-(end - view));
  else if (end > shown + view) ScrollingV(row->index);
}

bool GridControl::IsShown() const {
  if (!object().activeInHierarchy()) return false;
  // A disabled canvas leaves its object active, so the object and its ancestors are checked for
  // one.
  for (const SceneObject* o = &object(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
  return true;
}

void GridControl::StepSelection(int step) {
  if (rows.empty()) return;
  int n = static_cast<int>(rows.size());
  // With nothing selected, a step forward starts before the first row and a step back after the
  // last: 5 rows give 0 or 4.
  int from = selRow ? selRow->index : (step > 0 ? -1 : n);
  int to = std::clamp(from + step, 0, n - 1);
  // At either end the clamp gives the same index, and the callbacks aren't raised again.
  if (to == from) return;
  RowControl* row = rows[static_cast<size_t>(to)];
  SelectRow(row);
  ScrollToSee(row);
}

void GridControl::OnFrame() {
  // A dialog that is up, or was answered by a key this frame, keeps the arrow keys from the list,
  // and a hidden list doesn't react to them.
  if (!keyNavigation || rows.empty() || DialogBox::isTakingKeys() || !IsShown()) return;
  bool across = rowAlignment == RowAlignment::Horizontal;
  if (Input::GetKeyDown(across ? KeyCode::RightArrow : KeyCode::DownArrow)) StepSelection(1);
  else if (Input::GetKeyDown(across ? KeyCode::LeftArrow : KeyCode::UpArrow)) StepSelection(-1);
}
