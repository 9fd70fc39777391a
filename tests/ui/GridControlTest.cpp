/*
 * Fills a list from a row template and checks how rows are placed, found, selected, scrolled and
 * removed, first stacked downwards and then side by side. Rows are added with cell values keyed by
 * the names of the template's children, and may carry a record by which they can be looked up
 * later. Selection, scrolling and removal all work on the same rows, so the tests read the result
 * from the grid's rows, selRow and scroll position. Lists are filled before they are scrolled,
 * because the content's size limits how far they can go.
 */
#include "ui/GridControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "support/InterfaceFixture.h"
#include "ui/DialogBox.h"
#include "ui/UI.h"

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

// A table 600 wide in the middle of the screen whose view shows four rows of 50; each row has
// three cells and a separator follows it.
const char* const kTable = R"({"name": "table", "template": "ListView",
 "components": [{"type": "RectTransform", "override": true, "anchorMin": [0, 0], "anchorMax": [0, 0],
   "anchoredPosition": [640, 360], "sizeDelta": [600, 262]}],
 "children": [
  {"name": "row", "parent": "Viewport/Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
    "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 50]}, {"type": "Image", "color": "FFFFFF"},
    {"type": "RowControl"}],
   "children": [
    {"name": "rank", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
    {"name": "name", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
    {"name": "pts", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]}]},
  {"name": "line", "parent": "Viewport/Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
    "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 2]}, {"type": "Image", "color": "E1E7F0"}]}]})";

// Rows are found by comparing records, which is why the record needs an equality operator.
struct Club {
  std::string name;
  bool operator==(const Club&) const = default;
};

class GridControlTest : public InterfaceFixture {
 protected:
  GridControlTest() {
    canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    grid = Build(kTable, &canvas->transform())->GetComponent<GridControl>();
    grid->onRowSelected = [this](RowControl* r) {
      // The callback runs before selRow changes, so selRow is still the previous row here. That is
      // where "selected row_0 after row_1" comes from; the first selection has no "after" part.
      journal.push_back("selected " + r->object().name() + (grid->selRow ? " after " + grid->selRow->object().name() : ""));
    };
    grid->onRowClick = [this](RowControl* r) { journal.push_back("click " + r->object().name()); };
    engine.Frames(1);
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) {
      // The values are built anew for each row because AddRow empties the map it is given. Ranks
      // count from 1 while club names count from 0, so the row at index 1 holds rank 2 and "Club
      // 1".
      RowValues v{{"rank", i + 1}, {"name", "Club " + std::to_string(i)}, {"pts", 30 - i}};
      grid->AddRow(v, Club{"Club " + std::to_string(i)});
    }
    engine.Frames(1);
  }
  static std::string Cell(RowControl* row, const std::string& path) { return UI::FindText(row, path)->text; }
  // Here i is the place in the rows vector, which can differ from a row's own index once a row has
  // been removed without renumbering.
  float RowY(int i) { return RectTransform::Of(grid->rows[i]->object()).anchoredPosition().y; }

  SceneObject* canvas = nullptr;
  GridControl* grid = nullptr;
  Journal journal;
};

TEST_F(GridControlTest, RowsAreFilledPlacedAndFoundByTheirRecord) {
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->rowTemplate, nullptr);
  ASSERT_NE(grid->lineTemplate, nullptr);
  // The authored row serves as the pattern for new ones and stays hidden itself.
  EXPECT_FALSE(grid->rowTemplate->visibility());
  int added = 0;
  grid->onRowAdded = [&](RowControl*) { ++added; };
  RowValues values{{"rank", 1}, {"name", "Port Alder"}, {"pts", 22}};
  values["name"] = "North Harbour";
  RowControl* first = grid->AddRow(values, Club{"North Harbour"});
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(Cell(first, "name"), "North Harbour");
  // AddRow2 takes the record first and then the values without names, in the order of the
  // template's cells: rank, name, pts.
  RowControl* second = grid->AddRow2(Club{"Kingsmere"}, {2, "Kingsmere", 18});
  RowValues none;
  RowControl* third = grid->AddRow(none);
  EXPECT_EQ(added, 3);
  EXPECT_EQ(Cell(second, "rank"), "2");
  EXPECT_EQ(Cell(second, "pts"), "18");

  struct Case {
    RowControl* row;
    int index;
    float y;
  };
  for (Case c : {Case{first, 0, 0}, Case{second, 1, -50}, Case{third, 2, -100}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(c.row->index, c.index);
    EXPECT_EQ(c.row->object().name(), "row_" + std::to_string(c.index));
    EXPECT_TRUE(c.row->visibility());
    EXPECT_FLOAT_EQ(RectTransform::Of(c.row->object()).anchoredPosition().y, c.y);
    // The separator sits on the lower edge of its row: the row at -50 is 50 high, so its line is
    // at -100.
    EXPECT_FLOAT_EQ(grid->lines[c.index]->anchoredPosition().y, c.y - 50);
    EXPECT_EQ(c.row->grid, grid);
  }
  // Three rows of 50 make 150; the separators, 2 high, add nothing.
  EXPECT_FLOAT_EQ(grid->contentHeight(), 150);
  EXPECT_EQ(grid->FindRow(Club{"Kingsmere"}), second);
  EXPECT_EQ(grid->FindRow(Club{"Stonegate"}), nullptr);
  // An empty item matches no row, even though the third row was added without a record.
  EXPECT_EQ(grid->FindRow(UIItem()), nullptr);
  // The record's type counts too: a string with the club's name is not equal to a Club.
  EXPECT_EQ(grid->FindRow(std::string("Kingsmere")), nullptr);
  ASSERT_NE(first->data.As<Club>(), nullptr);
  EXPECT_EQ(first->data.As<Club>()->name, "North Harbour");
}

TEST_F(GridControlTest, AClickSelectsARowOnceAndEveryClickIsReported) {
  Fill(3);
  RowControl* a = grid->rows[0];
  RowControl* b = grid->rows[1];
  Mouse(Centre(*b), true);
  // The press colour has to be read before the release, since the release selects the row.
  EXPECT_EQ(b->graphic->color, grid->pressRowColor);
  Mouse(Centre(*b), false);
  Click(*a);
  Click(*a);
  // The second click on row_0 adds a click entry but no selection, because that row is already
  // selected.
  EXPECT_EQ(journal, (Journal{"selected row_1", "click row_1", "selected row_0 after row_1", "click row_0", "click row_0"}));
  EXPECT_EQ(grid->selRow, a);
  EXPECT_EQ(a->graphic->color, grid->selRowColor);
  EXPECT_EQ(b->graphic->color, grid->rowColor());

  // Without a selection colour the rows keep theirs.
  grid->selRowColor = Color::Clear();
  // A number selects by index, while a record, as in the call below, selects the row that carries
  // it.
  grid->SelectRow(2);
  EXPECT_EQ(grid->selRow, grid->rows[2]);
  EXPECT_EQ(grid->rows[2]->graphic->color, grid->rowColor());
  grid->SelectRow(Club{"Club 1"});
  EXPECT_EQ(grid->selRow, b);
}

// The arrow keys move the selection along the list and scroll it so that the selected row is
// wholly in sight: four rows of 50 show at a time.
TEST_F(GridControlTest, ArrowKeysSelectRowsAndScrollToTheSelection) {
  Fill(10);
  struct Case {
    KeyCode key;
    int times, selected;
    float scroll;
  };
  // The steps follow on from one another. With nothing selected, the first press picks row 0. Row
  // 4 ends at 250, so a view of 200 must scroll by 50. Nine more presses stop at row 9 and the end
  // of the content, 500 - 200 = 300. Going up to row 4 puts its top, 200, at the top of the view.
  const Case cases[] = {{KeyCode::DownArrow, 1, 0, 0},  {KeyCode::DownArrow, 3, 3, 0}, {KeyCode::DownArrow, 1, 4, 50},
                        {KeyCode::DownArrow, 9, 9, 300}, {KeyCode::UpArrow, 5, 4, 200},  {KeyCode::UpArrow, 9, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.times) + " to " + std::to_string(c.selected));
    for (int i = 0; i < c.times; ++i) Key(c.key);
    ASSERT_NE(grid->selRow, nullptr);
    EXPECT_EQ(grid->selRow->index, c.selected);
    EXPECT_FLOAT_EQ(grid->GetScrollPos(), c.scroll);
  }
  // While a dialog asks, or while the list is not shown, the keys are not the list's.
  DialogBox* dialog = Make<DialogBox>("DialogBox");
  ASSERT_NE(dialog, nullptr);
  DialogBox::Show("Sure?", DialogButton::YesNo, {});
  Key(KeyCode::DownArrow);
  EXPECT_EQ(grid->selRow->index, 0);
  // Closing the dialog first leaves the disabled canvas as the one reason for the next key press
  // to be ignored.
  dialog->Ok_Click();
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(grid->selRow->index, 0);
}

TEST_F(GridControlTest, ScrollingBringsRowsToTheTopOrTheBottomOfTheView) {
  // Three rows take 150 and the view shows 200, so there is nothing to scroll and the position
  // stays at 0.
  Fill(3);
  grid->ScrollingV(2);
  EXPECT_FLOAT_EQ(grid->GetScrollPos(), 0);
  grid->ClearRows();
  Fill(10);
  struct Case {
    const char* name;
    std::function<void()> scroll;
    float pos;
  };
  // An int names a row and a float names a position in the content, so the f suffix changes the
  // meaning. Row 6 ends at 350, and 350 - 200 = 150 brings it to the bottom. The point 120 would
  // give -80 and is held at 0, while 2000 is held at the largest position, 300.
  const Case cases[] = {{"row 3 at the top", [&] { grid->SetScrollPos(3); }, 150},
                        {"row 6 at the bottom", [&] { grid->ScrollingV(6); }, 150},
                        {"the last row at the bottom", [&] { grid->ScrollingV(9); }, 300},
                        {"a point beyond the end", [&] { grid->ScrollingV(2000.0f); }, 300},
                        {"a point above the view's bottom", [&] { grid->ScrollingV(120.0f); }, 0},
                        {"a plain position", [&] { grid->SetScrollPos(75.0f); }, 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.scroll();
    EXPECT_FLOAT_EQ(grid->GetScrollPos(), c.pos);
  }
}

// With the mouse, as with a finger, the list is dragged along; a drag clicks no row.
TEST_F(GridControlTest, DraggingTheListScrollsItWithoutClickingARow) {
  Fill(10);
  Vector2 p = Centre(*grid->rows[1]);
  Mouse(p, true);
  // Moving the pointer up pushes the content up with it, so the scroll position grows by the
  // distance moved, 120 in all.
  Mouse(p + Vector2(0, 60), true);
  Mouse(p + Vector2(0, 120), true);
  Mouse(p + Vector2(0, 120), false);
  EXPECT_FLOAT_EQ(grid->GetScrollPos(), 120);
  EXPECT_TRUE(journal.empty());
  // The wheel scrolls it too.
  Input::ScrollMouse({0, 1});
  engine.Frames(1);
  EXPECT_LT(grid->GetScrollPos(), 120);
}

TEST_F(GridControlTest, RemovingRowsKeepsOrRenumbersThePlaces) {
  Fill(4);
  grid->SelectRow(1);
  // With false, the rows that stay keep their index and place: the former third row moves up to
  // rows[1] but is still index 2 at -100. Removing the selected row also clears the selection.
  grid->RemoveRow(grid->rows[1], false);
  EXPECT_EQ(grid->selRow, nullptr);
  ASSERT_EQ(grid->rows.size(), 3u);
  EXPECT_EQ(grid->rows[1]->index, 2);
  EXPECT_FLOAT_EQ(RowY(1), -100);
  EXPECT_FLOAT_EQ(grid->contentHeight(), 150);
  EXPECT_EQ(grid->lines.size(), 4u);

  // With true, the remaining two rows are renumbered from 0 and the gaps close, so they move to 0
  // and -50 and take new object names.
  grid->RemoveRow(Club{"Club 0"}, true);
  ASSERT_EQ(grid->rows.size(), 2u);
  EXPECT_EQ(grid->rows[0]->index, 0);
  EXPECT_EQ(grid->rows[0]->object().name(), "row_0");
  EXPECT_FLOAT_EQ(RowY(0), 0);
  EXPECT_FLOAT_EQ(RowY(1), -50);
  // A record that no row carries removes nothing.
  grid->RemoveRow(Club{"nobody"}, true);
  EXPECT_EQ(grid->rows.size(), 2u);

  grid->SelectRow(0);
  // A selected row and a scrolled view are set up first, so that the checks after ClearRows can
  // show both being reset.
  grid->SetScrollPos(30.0f);
  grid->ClearRows();
  engine.Frames(1);
  EXPECT_TRUE(grid->rows.empty());
  EXPECT_TRUE(grid->lines.empty());
  EXPECT_EQ(grid->selRow, nullptr);
  EXPECT_FLOAT_EQ(grid->GetScrollPos(), 0);
  EXPECT_FLOAT_EQ(grid->contentHeight(), 0);
  EXPECT_EQ(UI::FindChild(grid->content, "row_0"), nullptr);
}

// Side by side: rows of 100 with gaps of 10 to the right, the view 600 wide.
class GridControlAcrossTest : public InterfaceFixture {
 protected:
  GridControlAcrossTest() {
    SceneObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    // The same template serves as a strip: the overrides turn the row direction, set the gap and
    // let the view scroll sideways instead of up and down.
    grid = Build(R"({"name": "strip", "template": "ListView", "components": [
      {"type": "RectTransform", "override": true, "sizeDelta": [600, 162]},
      {"type": "GridControl", "override": true, "rowAlignment": "Horizontal", "rowMarginSize": 10},
      {"type": "ScrollRect", "override": true, "horizontal": true, "vertical": false}],
     "children": [{"name": "chip", "parent": "Viewport/Content", "components": [{"type": "RectTransform",
       "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 100]},
       {"type": "Image"}, {"type": "RowControl"}]}]})",
                 &canvas->transform())
               ->GetComponent<GridControl>();
    engine.Frames(1);
  }
  GridControl* grid = nullptr;
};

TEST_F(GridControlAcrossTest, RowsRunToTheRightAndTheRightKeyScrollsAlong) {
  RowValues none;
  for (int i = 0; i < 8; ++i) grid->AddRow(none, i);
  // A row and its gap take 110, so row 3 starts at 330.
  EXPECT_FLOAT_EQ(RectTransform::Of(grid->rows[3]->object()).anchoredPosition().x, 330);
  // Gaps count between rows only: 8 × 100 + 7 × 10 = 870.
  EXPECT_FLOAT_EQ(grid->contentWidth(), 870);
  grid->SetScrollPos(3);
  // Scrolling to the right gives negative positions, the opposite sign to a vertical list.
  EXPECT_FLOAT_EQ(grid->GetScrollPos(), -330);
  grid->SetScrollPos(0.0f);
  // The first press selects row 0, so six presses reach row 5. Its right edge, 650, is 50 past the
  // view's width of 600.
  for (int i = 0; i < 6; ++i) Key(KeyCode::RightArrow);
  // Row 5 spans 550 to 650: the view moves on by 50.
  EXPECT_EQ(grid->selRow->index, 5);
  EXPECT_FLOAT_EQ(grid->GetScrollPos(), -50);
}

}  // namespace
