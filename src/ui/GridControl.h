#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "ui/RowAlignment.h"
#include "ui/RowControl.h"
#include "ui/UIComponent.h"

namespace platform {
class Scrollbar;
}

// A scrollable list, vertical or horizontal, of copies of an authored row template. Each row
// keeps the caller's record; rows are filled by child path and found again by their record.
// Clicking a row (or the arrow keys, on a grid that takes them) selects it.
class GridControl : public UIComponent {
 public:
  using RowEvent = std::function<void(RowControl*)>;

  bool hideImage = false;
  bool hideRowImage = false;
  RowAlignment rowAlignment = RowAlignment::Vertical;
  int rowMarginSize = 0;
  platform::Color selRowColor = platform::Color::Clear();
  platform::Color pressRowColor = platform::Color::Clear();
  RowControl* rowTemplate = nullptr;
  platform::RectTransform* lineTemplate = nullptr;
  std::vector<RowControl*> rows;
  std::vector<platform::RectTransform*> lines;
  platform::Scrollbar* scrollbar = nullptr;
  platform::RectTransform* viewport = nullptr;
  platform::RectTransform* content = nullptr;
  RowEvent onRowAdded, onRowClick, onRowSelected, onRowMouseDown, onRowMouseUp;
  RowControl* selRow = nullptr;
  // Desktop: the arrow keys along the list move the selection while the grid shows.
  bool keyNavigation = false;

  // A colour whose four components have a sum of squares below this counts as none.
  static constexpr float kNearZero = 1e-10f;
  static bool IsNearZero(platform::Color c);

  platform::Color rowColor() const;
  float contentWidth() const;
  float contentHeight() const;
  float rowWidth() const;
  float rowHeight() const;
  void SetText(const std::string& text);
  void SetHeaderText(const std::string& text);

  RowControl* AddRow(RowValues& values, UIItem data);
  RowControl* AddRow(RowValues& values) { return AddRow(values, UIItem()); }
  RowControl* AddRow2(UIItem data, const std::vector<UIValue>& values);
  void ClearRows();
  void RemoveRow(RowControl* row, bool updateIndexes);
  void RemoveRow(const UIItem& data, bool updateIndexes);
  RowControl* FindRow(const UIItem& data) const;
  void SelectRow(RowControl* row);
  void SelectRow(int index);
  void SelectRow(const UIItem& data);
  void SetRowTemplate(RowControl* row);
  void SetScrollPos(float pos);
  void SetScrollPos(int rowIndex);
  void SetScrollPos(RowControl* row);
  void ScrollingV(int rowIndex);
  void ScrollingV(float pos);
  float GetScrollPos() const;
  void FadeEffect();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  platform::RectTransform* RowRect(const RowControl* row) const;
  platform::Vector2 RowPlace(int index) const;
  void PlaceRow(RowControl* row, int index);
  void UpdateContentSize();
  float ViewLength() const;
  // Scrolls the least that brings the row wholly into view.
  void ScrollToSee(RowControl* row);
  bool IsShown() const;
  void StepSelection(int step);
};
