/*
 * Drags pieces across a board with simulated mouse input and checks where they land and which
 * callbacks fire. The fixture builds three pieces and wires their callbacks to one shared journal,
 * so a test can compare the order of events across pieces. A press has to come before the moves,
 * and the release ends the drag.
 */
#include "ui/DraggableObj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RectTransform.h"
#include "support/InterfaceFixture.h"

using namespace platform;

namespace {

// Three pieces 60 × 60 on a board; the last has a round hit area of radius 20 about its centre.
class DraggableObjTest : public InterfaceFixture {
 protected:
  DraggableObjTest() {
    // The board starts at the screen's corner and the pieces are anchored to its lower left, so
    // their positions read as screen points. Piece a, at (200, 200) and 60 wide, covers 170 to 230
    // both ways.
    SceneObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "board", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "sizeDelta": [1280, 720]}], "children": [
       {"name": "a", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "anchoredPosition": [200, 200], "sizeDelta": [60, 60]}, {"type": "Image"}, {"type": "DraggableObj", "id": "A"}]},
       {"name": "b", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "anchoredPosition": [400, 200], "sizeDelta": [60, 60]}, {"type": "Image"}, {"type": "DraggableObj", "id": "B"}]},
       {"name": "c", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "anchoredPosition": [600, 200], "sizeDelta": [60, 60]}, {"type": "Image"},
         {"type": "DraggableObj", "id": "C", "hitArea": "ring"}],
        "children": [{"name": "ring", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}]}]}]}]})");
    for (const char* n : {"a", "b", "c"}) {
      DraggableObj* p = canvas->transform().Find(std::string("board/") + n)->object().GetComponent<DraggableObj>();
      p->onDown = [this](DraggableObj* d) { journal.push_back("down " + d->id); };
      p->onUp = [this](DraggableObj* d) { journal.push_back("up " + d->id); };
      p->onDrag = [this](DraggableObj* d) {
        // Repeated drag calls for the same piece are folded into one entry, so the journal does
        // not depend on how many moves a drag takes.
        if (journal.empty() || journal.back() != "drag " + d->id) journal.push_back("drag " + d->id);
      };
      p->onDrop = [this](DraggableObj* d) { journal.push_back("drop " + d->id); };
      // The loop's order fixes the indices used below: 0 is A, 1 is B and 2 is C.
      pieces.push_back(p);
    }
    engine.Frames(1);
  }
  // Pressed at from, moved there in two steps, let go.
  void Drag(Vector2 from, Vector2 to) {
    Mouse(from, true);
    Mouse((from + to) * 0.5f, true);
    Mouse(to, true);
    Mouse(to, false);
  }

  std::vector<DraggableObj*> pieces;
  std::vector<std::string> journal;
};

TEST_F(DraggableObjTest, APieceFollowsThePointerKeepingItsOffset) {
  DraggableObj* a = pieces[0];
  // The press is (10, -10) away from the piece's position of (200, 200). Released at (510, 290),
  // the piece keeps that offset and ends at (500, 300) rather than jumping to the pointer.
  Drag({210, 190}, {510, 290});
  EXPECT_EQ(journal, (std::vector<std::string>{"down A", "drag A", "up A", "drop A"}));
  EXPECT_EQ(a->position(), Vector2(500, 300));
  EXPECT_EQ(a->dragStartPosition, Vector2(200, 200));
  EXPECT_FALSE(a->isDown);
  EXPECT_FALSE(a->isMoving);
  // Picked up, it comes to the front of its board.
  EXPECT_EQ(a->transform().GetSiblingIndex(), 2);

  journal.clear();
  // A press and release without movement gives down and up, but neither drag nor drop.
  Click({400, 200});
  EXPECT_EQ(journal, (std::vector<std::string>{"down B", "up B"}));
  EXPECT_EQ(pieces[1]->position(), Vector2(400, 200));
}

TEST_F(DraggableObjTest, LockedPiecesCannotBePickedUpButAHeldOneGoesOn) {
  // The flag is static, so it holds for the pieces as a group.
  DraggableObj::isLocked = true;
  Drag({400, 200}, {400, 400});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(pieces[1]->position(), Vector2(400, 200));

  DraggableObj::isLocked = false;
  Mouse({200, 200}, true);
  // The lock comes after the press. It bars new pick-ups but does not interrupt this one, so the
  // piece still moves the 50 units with the pointer.
  DraggableObj::isLocked = true;
  Mouse({250, 200}, true);
  Mouse({250, 200}, false);
  EXPECT_EQ(pieces[0]->position(), Vector2(250, 200));
}

TEST_F(DraggableObjTest, OnlyPressesInsideTheRoundHitAreaCount) {
  // (615, 210) lies about 18 from the centre and counts. (625, 225) lies about 35 away and (600,
  // 222) lies 22 away, so both miss although they are inside the 60 × 60 image.
  struct Case {
    Vector2 press;
    bool picked;
  };
  // The hit area is 40 wide: presses up to 20 from its centre count, the piece's corners do not.
  for (Case c : {Case{{600, 200}, true}, Case{{615, 210}, true}, Case{{625, 225}, false}, Case{{600, 222}, false}}) {
    SCOPED_TRACE(std::to_string(c.press.x) + ", " + std::to_string(c.press.y));
    journal.clear();
    Mouse(c.press, true);
    EXPECT_EQ(pieces[2]->isDown, c.picked);
    Mouse(c.press, false);
    // The pointer does not move, so a hit leaves exactly down and up, while a miss must leave no
    // entry at all.
    EXPECT_EQ(journal.size(), c.picked ? 2u : 0u);
  }
}

}  // namespace
