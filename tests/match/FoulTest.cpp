#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "footballers/player/AIFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/RecordingHud.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "platform/Random.h"

using platform::Vector3;

namespace {

// What the match showed of fouls and sendings-off.
class FoulHud : public RecordingHud {
 public:
  void ShowFoul(Player* offender, bool isPenalty, CardType card) override {
    fouls.push_back({offender, isPenalty, card});
  }
  void ShowRedCard(Team& team) override { redCards.push_back(&team); }
  struct Foul {
    Player* offender;
    bool isPenalty;
    CardType card;
  };
  std::vector<Foul> fouls;
  std::vector<Team*> redCards;
};

// A match: the home side defends the goal at x = -52.5 with an outfield player and its keeper,
// the away side attacks it with the player who is fouled and one who takes restarts.
class FoulTest : public AIFixture {
 protected:
  void SetUp() override {
    AIFixture::SetUp();
    system().AddHud(hud);
    offender = &Place(home(), {-20, 0, 5}, {1, 0, 0});
    keeper = &Keeper(home(), {-51.5f, 0, 0});
    victim = &Place(away(), {-20, 0, 5.5f}, {-1, 0, 0});
    mate = &Place(away(), {-15, 0, -5}, {-1, 0, 0});
    system().ContinueGame();
  }
  void TearDown() override {
    system().RemoveHud(hud);
    AIFixture::TearDown();
  }
  // The victim's dribble at `at` is ended by the offender's foul.
  void FoulAt(Vector3 at, FoulType type, Player* by = nullptr) {
    Player& p = by ? *by : *offender;
    victim->SetPosition(at);
    p.SetPosition(at - Vector3(0, 0, 0.4f));
    system().ContinueGame();
    GiveBall(*victim);
    system().CreateFoulEvent(&p, victim, type);
  }
  const GameEvent& event() { return *system().lastEvent; }

  FoulHud hud;
  Player* offender = nullptr;
  Player* keeper = nullptr;
  Player* victim = nullptr;
  Player* mate = nullptr;
};

// Where a foul happens decides the restart: in the offender's own box a penalty from the spot,
// elsewhere a free kick where the victim was; the victim's side takes it either way.
TEST_F(FoulTest, AFoulInTheBoxIsAPenaltyAnywhereElseAFreeKickAtTheSpot) {
  Game::SetMode(GameMode::AttackAndDefend);  // no cards: the restart alone
  struct Case {
    const char* name;
    Vector3 at;
    GameAction action;
  } cases[] = {
      {"in the box", {-45, 0, 3}, GameAction::Penalty},
      {"on the edge of the box, outside", {-35.5f, 0, 3}, GameAction::Freekick},
      {"in midfield", {-5, 0, -12}, GameAction::Freekick},
      {"in the rival's box", {45, 0, 3}, GameAction::Freekick},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoulAt(c.at, FoulType::Normal);
    ++n;
    EXPECT_EQ(event().state, GameState::Foul);
    EXPECT_EQ(event().action, c.action);
    EXPECT_EQ(event().useTeam, &away());
    EXPECT_EQ(event().otherTeam, &home());
    EXPECT_EQ(event().actionPlayer, offender);
    EXPECT_EQ(event().otherPlayer, victim);
    Vector3 spot = c.action == GameAction::Penalty ? home().goal->penaltyPoint : c.at;
    EXPECT_LT(VectorXZ::Distance(event().ballPoint, spot), 0.01f);
    EXPECT_EQ(offender->stats.fouls, n);
    EXPECT_EQ(victim->stats.receivedBlows, n);
    ASSERT_FALSE(hud.fouls.empty());
    EXPECT_EQ(hud.fouls.back().isPenalty, c.action == GameAction::Penalty) << "the banner says which";
    EXPECT_EQ(hud.fouls.back().card, CardType::None);
  }
  EXPECT_EQ(offender->stats.ycards + offender->stats.rcards, 0) << "cards are for matches only";
  EXPECT_FALSE(system().refereeAction);
}

// The card draw's weights (percent of no card, yellow, red) by foul type, penalty, the
// offender's booking and fouls, and the minute; drawn many times they show.
TEST_F(FoulTest, TheCardIsDrawnByTheFoulsWeights) {
  struct Case {
    const char* name;
    FoulType type;
    bool penalty;
    int ycards, fouls, minute;
    float none, yellow, red;  // expected shares
  } cases[] = {
      {"mild", FoulType::Mild, false, 0, 1, 40, 80, 20, 0},
      {"normal", FoulType::Normal, false, 0, 1, 40, 65, 35, 0},
      {"hard", FoulType::Hard, false, 0, 1, 40, 30, 50, 20},
      {"hard before minute 31: a red draw is a yellow", FoulType::Hard, false, 0, 1, 25, 30, 70, 0},
      {"hard penalty", FoulType::Hard, true, 0, 1, 40, 27.3f, 45.5f, 27.3f},
      {"mild penalty", FoulType::Mild, true, 0, 1, 40, 72.7f, 27.3f, 0},
      {"booked, mild", FoulType::Mild, false, 1, 1, 40, 88.9f, 11.1f, 0},
      {"booked, hard", FoulType::Hard, false, 1, 1, 40, 30, 50, 20},
      {"third mild foul", FoulType::Mild, false, 0, 3, 40, 66.7f, 33.3f, 0},
      {"third hard foul", FoulType::Hard, false, 0, 3, 40, 30, 50, 20},
  };
  constexpr int kDraws = 4000;
  platform::Random::SeedForTests(21);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    system().SetMinutes(c.minute);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < kDraws; ++i) {
      offender->stats.ycards = c.ycards;
      offender->stats.rcards = 0;
      offender->stats.fouls = c.fouls;
      offender->suspended = false;
      CardType card = CardType::None;
      bool shown = system().CheckCardStatus(offender, c.penalty, c.type, card);
      EXPECT_EQ(shown, card != CardType::None);
      int kind = card == CardType::None ? 0 : card == CardType::Red ? 2 : 1;
      ++counts[kind];
      if (kind == 1) {
        EXPECT_EQ(card, c.ycards == 1 ? CardType::SYellow : CardType::Yellow);
        EXPECT_EQ(offender->stats.ycards, c.ycards + 1);
      }
      EXPECT_EQ(offender->suspended, card == CardType::Red || card == CardType::SYellow);
    }
    float expected[3] = {c.none, c.yellow, c.red};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(100.0f * counts[k] / kDraws, expected[k], 2.5f) << "share " << k;
  }
}

// A keeper's foul gives the penalty but never a card.
TEST_F(FoulTest, AKeepersFoulNeverDrawsACard) {
  system().SetMinutes(60);
  for (int i = 0; i < 40; ++i) {
    FoulAt({-48, 0, 2}, FoulType::Hard, keeper);
    EXPECT_EQ(event().action, GameAction::Penalty);
    EXPECT_FALSE(system().refereeAction);
  }
  EXPECT_EQ(keeper->stats.ycards + keeper->stats.rcards, 0);
  EXPECT_EQ(keeper->stats.fouls, 40);
  EXPECT_TRUE(home().stats->cards.empty());
}

// A booked player's next card sends him off: it is in the match record, the red-card marks light
// for his side, and once the card has been shown he leaves and the free kick is taken.
TEST_F(FoulTest, ASecondYellowIsARedAndThePlayerLeavesBeforeTheRestart) {
  system().SetMinutes(20);  // a red draw is a yellow, so the card is the second yellow
  offender->stats.ycards = 1;
  home().stats->AddCard(offender, 10, CardType::Yellow);
  platform::Random::SeedForTests(4);
  for (int i = 0; i < 30 && !offender->suspended; ++i) FoulAt({-10, 0, 5}, FoulType::Hard);
  ASSERT_TRUE(offender->suspended) << "a hard foul draws a card in seven of ten";
  EXPECT_EQ(offender->stats.ycards, 2);
  EXPECT_EQ(offender->stats.GetCardStatus(), CardType::SYellow);
  ASSERT_EQ(home().stats->cards.size(), 1u);
  EXPECT_EQ(home().stats->cards[0]->card, CardType::SYellow);
  EXPECT_EQ(home().stats->cards[0]->minute, 20);
  EXPECT_EQ(hud.redCards, std::vector<Team*>{&home()});
  EXPECT_TRUE(system().refereeAction) << "the restart waits for the card";
  EXPECT_TRUE(std::find(home().players.begin(), home().players.end(), offender) != home().players.end());
  ASSERT_TRUE(RunUntil([&] { return !system().refereeAction; }, 5)) << "the card has been shown";
  Frames(2);
  EXPECT_TRUE(std::find(home().players.begin(), home().players.end(), offender) == home().players.end());
  EXPECT_FALSE(offender->object().activeSelf());
  instead = nullptr;  // the footballers play: the taker walks up
  EXPECT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 15)) << "the free kick is taken";
}

// The referee hooks onto each foul; with him there the restart waits until he is done.
TEST_F(FoulTest, TheRefereeIsToldOfEachFoulAndTheRestartWaitsForHisCard) {
  struct Told {
    Player* offender;
    CardType card;
  };
  std::vector<Told> told;
  system().onFoul = [&](Player& p, CardType card) { told.push_back({&p, card}); };
  system().SetMinutes(50);
  platform::Random::SeedForTests(8);
  while (told.size() < 30 && (told.empty() || told.back().card == CardType::None)) FoulAt({-10, 0, 5}, FoulType::Hard);
  ASSERT_NE(told.back().card, CardType::None);
  EXPECT_EQ(told.back().offender, offender);
  EXPECT_TRUE(hud.fouls.empty() || hud.fouls.size() == told.size() - 1) << "only fouls without a card have a banner";
  EXPECT_FALSE(RunUntil([&] { return system().isGameContinue() || !system().refereeAction; }, 8))
      << "play waits for the referee";
  system().EndRefereeAction();
  instead = nullptr;
  EXPECT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 15));
  system().onFoul = nullptr;
}

}  // namespace
