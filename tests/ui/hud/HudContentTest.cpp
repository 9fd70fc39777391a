/*
 * Builds HUD elements from damaged JSON and plays a match's calls on them, then checks that the
 * HUD of the match scene has the parts its elements refer to. The damaged elements are made after
 * a kick-off, under the parent of the current board, so that teams and a running match exist when
 * the calls arrive. Each case holds its JSON and a function with its calls and checks. The loop
 * builds the element, runs a frame, plays the case and then lets two seconds pass, so that delayed
 * work also meets the missing parts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Json.h"
#include "platform/SceneObject.h"
#include "ui/CardHUD.h"
#include "ui/FPS.h"
#include "ui/InjuryHUD.h"
#include "ui/RivalHUD.h"
#include "ui/UIBoard.h"
#include "ui/UIEvent.h"
#include "ui/UIInfo.h"
#include "ui/UIRadar.h"
#include "ui/UITimer.h"
#include "ui/UIXP.h"
#include "ui/UserHUD.h"
#include "ui/hud/HudFixture.h"

namespace {
// HUD elements made from damaged content: parts missing, references to nothing, values of the
// wrong kind. Each keeps its defaults and plays through a match's calls.
class HudContentTest : public HudFixture {
 protected:
  // UIBoard::current is read at each call to find the parent, so a board must exist before
  // anything is built.
  platform::SceneObject* Build(const std::string& json) {
    return (*engine)->InstantiateContent(platform::Json::parse(json), UIBoard::current->transform().parent());
  }
};

TEST_F(HudContentTest, DamagedElementsKeepTheirDefaultsAndPlayThroughAMatch) {
  struct Case {
    const char* element;
    const char* json;
    std::function<void(platform::SceneObject&)> play;
  } cases[] = {
      {"board", R"({"name": "b", "components": [{"type": "RectTransform"},
          {"type": "UIBoard", "boardType": "Sideways", "container": "nowhere", "time": 7, "score1": "nowhere"}]})",
       [](platform::SceneObject& o) {
         // "Sideways" names no board type, container and score1 refer to nothing, and time holds a
         // number where a text is referred to. A failed ASSERT_NE leaves only this lambda, so the
         // loop still goes on to the next case.
         UIBoard* b = o.GetComponent<UIBoard>();
         ASSERT_NE(b, nullptr) << "an unreadable kind is the match board, which the full game keeps";
         EXPECT_EQ(b->boardType, BoardType::Normal);
         b->OnGameStarted();
         b->DoUpdateScore();
         b->UpdateTime();
         b->ShowExtraTime(3);
         b->ShowRedCard(*Team::homeTeam);
         b->OnPenaltiesStarted();
         b->UpdateShootouts(*Team::awayTeam);
         b->CheckAndResetShootouts();
         b->UpdateStatus();
         // The shootout calls above ran without a container for the dots, so the row must still be
         // empty.
         EXPECT_TRUE(b->t1Points().empty());
       }},
      {"timer", R"({"name": "t", "components": [{"type": "RectTransform"},
          {"type": "UITimer", "timerType": 3, "fill": "nowhere", "time": []}]})",
       [](platform::SceneObject& o) {
         UITimer* t = o.GetComponent<UITimer>();
         // The number 3 must leave the timer at its normal type, and DoTime below runs without a
         // usable fill or time text.
         EXPECT_EQ(t->timerType, TimerType::Normal);
         t->ResetTime();
         t->DoTime(5);
         EXPECT_FALSE(t->isFullTime());
         t->Close();
       }},
      {"user marker", R"({"name": "u", "components": [{"type": "RectTransform"},
          {"type": "UserHUD", "normalShotColor": "not a colour", "lobShotColor": 12}]})",
       [](platform::SceneObject& o) {
         UserHUD* u = o.GetComponent<UserHUD>();
         // A text that is no colour must leave the default white.
         EXPECT_EQ(u->normalShotColor, platform::Color::White());
         EXPECT_FALSE(u->isShoting());
       }},
      {"banners", R"({"name": "e", "components": [{"type": "RectTransform"},
          {"type": "UIEvent", "action1": "nowhere", "iconCorner": "textures/ui/none-such.png", "iconTime": 4}]})",
       [](platform::SceneObject& o) {
         UIEvent* e = o.GetComponent<UIEvent>();
         e->OnGameStarted();
         e->ShowCorner();
         e->ShowExtraTime(2);
         // Null stands for an unknown footballer; the banner calls have to accept it.
         e->ShowOffside(nullptr);
         e->ShowFoul(nullptr, true, CardType::Red);
         // No panel was resolved from the JSON, so none of the calls above can have made one
         // active.
         EXPECT_EQ(e->activePanel(), nullptr);
       }},
      {"radar", R"({"name": "r", "components": [{"type": "RectTransform"},
          {"type": "UIRadar", "scale": "big", "borderSize": null}]})",
       [](platform::SceneObject& o) {
         UIRadar* r = o.GetComponent<UIRadar>();
         // The word "big" leaves the scale at 1 and the null leaves the border at 0, so UpdateSize
         // starts from usable numbers.
         EXPECT_FLOAT_EQ(r->scale, 1);
         EXPECT_FLOAT_EQ(r->borderSize, 0);
         r->UpdateSize();
         r->AddBall(nullptr);
         r->OnGameStarted();
         r->ResetBallIndex();
       }},
  };
  // The cases dereference Team::homeTeam and Team::awayTeam, so the match has to be started first.
  Kickoff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    platform::SceneObject* o = Build(c.json);
    ASSERT_NE(o, nullptr);
    Frames(1);
    c.play(*o);
    // Two seconds outlast the one-second delay of the board's score, so that the late change also
    // runs on the damaged board. The loop does not remove the element before it builds the next.
    Seconds(2);
  }
}

TEST_F(HudContentTest, TheShippedHudHasEveryPartTheMatchDraws) {
  // An ASSERT guards each pointer that the lines after it dereference; the parts themselves use
  // EXPECT, so one run reports every missing part.
  ASSERT_NE(UIBoard::current, nullptr);
  EXPECT_NE(UIBoard::current->time, nullptr);
  EXPECT_NE(UIBoard::current->score1, nullptr);
  EXPECT_NE(UIBoard::current->score2, nullptr);
  EXPECT_NE(UIBoard::current->extraTime, nullptr);
  EXPECT_NE(UIBoard::current->aggregate, nullptr);
  EXPECT_NE(UIBoard::current->container, nullptr);
  ASSERT_NE(UIEvent::current, nullptr);
  for (platform::Graphic* panel :
       {UIEvent::current->action1, UIEvent::current->action2, UIEvent::current->stats, UIEvent::current->subs})
    EXPECT_NE(panel, nullptr);
  EXPECT_NE(UIEvent::current->iconCorner, nullptr);
  EXPECT_NE(UIEvent::current->iconOffside, nullptr);
  EXPECT_NE(UIEvent::current->iconTime, nullptr);
  ASSERT_NE(UIInfo::current, nullptr);
  EXPECT_NE(UIInfo::current->header, nullptr);
  EXPECT_NE(UIInfo::current->footer, nullptr);
  ASSERT_NE(UserHUD::current, nullptr);
  EXPECT_NE(UserHUD::current->shotBar, nullptr);
  EXPECT_NE(UserHUD::current->shotBarFill, nullptr);
  EXPECT_NE(UserHUD::current->injuryIcon, nullptr);
  EXPECT_NE(UserHUD::current->text, nullptr);
  EXPECT_NE(RivalHUD::current, nullptr);
  EXPECT_NE(CardHUD::current, nullptr);
  EXPECT_NE(InjuryHUD::current, nullptr);
  EXPECT_NE(UIXP::current, nullptr);
  EXPECT_NE(FPS::current, nullptr);
  ASSERT_NE(UIRadar::current, nullptr);
  // Marker positions are pitch positions times this scale, so at zero all dots would fall on the
  // radar's centre.
  EXPECT_GT(UIRadar::current->scale, 0);
}
}  // namespace
