/*
 * Checks player records: choosing and cutting a squad, copying, sorting, cards and injuries, short
 * names, accessories, attribute values and portraits. Squads are built from the static list
 * PlayerData::_players, which a test fills before it calls GetPlayers and gets copies back.
 * Statistics are kept per organisation, so bans, appearances and sort orders depend on which one
 * is asked about. The portrait tests have their own fixture, which installs a maker function that
 * counts its calls and hands out known sprites.
 */
#include <gtest/gtest.h>

#include "data/CareerFixture.h"
#include "data/players/Injury.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "support/TestEngine.h"

namespace {

class PlayerDataTest : public CareerFixture {
 protected:
  // A shipped club player of team 7 (and national team 70).
  static Ref<PlayerData> Shipped(int id, FieldPos pos, int price) {
    auto p = Player(id, pos, price);
    p->ct_id = 7;
    p->nt_id = 70;
    // The two shirt numbers differ by one, so a test can tell the club's from the national team's:
    // player 1 has 1 and 2.
    p->num1 = id % 100;
    p->num2 = id % 100 + 1;
    return p;
  }
  static int Count(const List<Ref<PlayerData>>& players, FieldPos pos) {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [&](auto& p) { return p->fieldPos == pos; }));
  }
  static bool Has(const List<Ref<PlayerData>>& players, int id) {
    return std::any_of(players.begin(), players.end(), [&](auto& p) { return p->id == id; });
  }
};

TEST_F(PlayerDataTest, ATeamGetsCopiesOfItsOwnOrItsReferenceTeamsPlayers) {
  PlayerData::_players = {Shipped(1, FieldPos::GK, 5), Shipped(2, FieldPos::CF, 9)};
  // Player 2 moves to club 8 but keeps national team 70, which therefore still calls up both.
  PlayerData::_players[1]->ct_id = 8;
  auto club = Team(7);
  List<Ref<PlayerData>> own = PlayerData::GetPlayers(*club);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_NE(own[0], PlayerData::_players[0]);
  EXPECT_EQ(own[0]->teamId, 7);
  EXPECT_EQ(own[0]->squadNum, 1);

  auto reserve = Team(9);
  // Team 9 has no players of its own and takes those of club 8. The copies carry teamId 9, not the
  // id of the team they came from.
  reserve->ref_id = 8;
  List<Ref<PlayerData>> borrowed = PlayerData::GetPlayers(*reserve);
  ASSERT_EQ(borrowed.size(), 1u);
  EXPECT_EQ(borrowed[0]->id, 2);
  EXPECT_EQ(borrowed[0]->teamId, 9);

  auto national = Team(70, TeamType::National);
  List<Ref<PlayerData>> called = PlayerData::GetPlayers(*national);
  ASSERT_EQ(called.size(), 2u);
  // Player 1 wears num2 for the national team, where the club gave num1.
  EXPECT_EQ(called[0]->squadNum, 2);
  // The id matches club 7, but a team that is neither club nor national gets nobody.
  EXPECT_TRUE(PlayerData::GetPlayers(*Team(7, TeamType::None)).empty());
}

TEST_F(PlayerDataTest, TheSquadCutDropsTheCheapestOfTheCrowdedPositions) {
  // Three goalkeepers, the cheapest goes; two stay.
  PlayerData::_players = {Shipped(1, FieldPos::GK, 30), Shipped(2, FieldPos::GK, 10), Shipped(3, FieldPos::GK, 20),
                          Shipped(4, FieldPos::CB, 5)};
  // At most 28 players and 2 goalkeepers. Four players are far below the first limit, so the
  // goalkeeper limit must work by itself.
  List<Ref<PlayerData>> squad = PlayerData::GetPlayers(*Team(7), 28, 2);
  EXPECT_EQ(Count(squad, FieldPos::GK), 2);
  EXPECT_FALSE(Has(squad, 2));
  // Removes the goalkeeper who was cut above; the two left are within the limit, so neither may
  // go.
  PlayerData::_players.erase(PlayerData::_players.begin() + 1);
  EXPECT_EQ(Count(PlayerData::GetPlayers(*Team(7), 28, 2), FieldPos::GK), 2);

  // Thirty players with seven centre backs: the two cheapest centre backs go, then it stops.
  PlayerData::_players = {};
  int id = 100;
  // The ids run from 100 in this order, so 101 costs 10 and 103 costs 20.
  for (int price : {70, 10, 60, 20, 50, 40, 30}) PlayerData::_players.push_back(Shipped(id++, FieldPos::CB, price));
  // These 23 players cost as much as their ids, from 107 up, and so more than any centre back.
  for (FieldPos pos : {FieldPos::GK, FieldPos::GK, FieldPos::LB, FieldPos::RB, FieldPos::LB, FieldPos::RB, FieldPos::DM,
                       FieldPos::DM, FieldPos::CM, FieldPos::CM, FieldPos::CM, FieldPos::LM, FieldPos::RM, FieldPos::LM,
                       FieldPos::RM, FieldPos::AM, FieldPos::AM, FieldPos::LW, FieldPos::RW, FieldPos::CF,
                       FieldPos::CF, FieldPos::CF, FieldPos::CF})
    PlayerData::_players.push_back(Shipped(id, pos, id)), ++id;
  ASSERT_EQ(PlayerData::_players.size(), 30u);
  squad = PlayerData::GetPlayers(*Team(7), 28, 2);
  ASSERT_EQ(squad.size(), 28u);
  EXPECT_EQ(Count(squad, FieldPos::CB), 5);
  EXPECT_FALSE(Has(squad, 101));  // price 10
  EXPECT_FALSE(Has(squad, 103));  // price 20
  // Two goalkeepers take places 0 and 1, so place 2 is the dearest centre back.
  EXPECT_EQ(squad[0]->fieldPos, FieldPos::GK);
  EXPECT_EQ(squad[2]->price, 70);  // each position most valuable first
  EXPECT_TRUE(std::is_sorted(squad.begin(), squad.end(), [](auto& a, auto& b) { return a->CompareToPosAndPrice(*b) < 0; }));
}

TEST_F(PlayerDataTest, ACloneSharesNothingWithTheOriginal) {
  auto original = Player(1, FieldPos::GK, 10);
  original->stats = {std::make_shared<PlayerStats>()};
  original->attributes->goalkeeping = 80;
  // Asks for the boots before copying, so a pointer remembered by the original would show up in
  // the clone.
  ASSERT_TRUE(original->boots());
  Ref<PlayerData> copy = original->Clone();
  ASSERT_TRUE(copy->boots());
  EXPECT_NE(copy->boots(), original->boots());
  // The clone's boots must be the item in its own list; otherwise a change to them would not reach
  // that list.
  EXPECT_EQ(copy->boots(), copy->GetItem(AccessoryType::Boots, 0));
  copy->boots()->kind = 3;
  EXPECT_EQ(original->boots()->kind, 0);
  EXPECT_NE(copy->attributes, original->attributes);
  // Attributes and statistics start afresh in a clone, so a caller that needs the 80 has to carry
  // it over. The accessories are copied in full.
  EXPECT_EQ(copy->attributes->goalkeeping, 0);
  EXPECT_TRUE(copy->stats.empty());
  EXPECT_EQ(copy->accessories.size(), 5u);
  EXPECT_EQ(copy->id, 1);
}

TEST_F(PlayerDataTest, Orders) {
  auto a = Player(1, FieldPos::CB, 10), b = Player(2, FieldPos::CB, 20), c = Player(3, FieldPos::GK, 5);
  a->ovr = 70;
  b->ovr = 60;
  EXPECT_EQ(c->CompareTo(*a), -1);
  // CompareTo looks at the position alone, so two centre backs tie whatever their price or rating.
  EXPECT_EQ(a->CompareTo(*b), 0);
  // A result of 1 puts the player priced 10 after the one priced 20: dearer comes first. The
  // LowPrice order turns this round within the position.
  EXPECT_EQ(a->CompareToPosAndPrice(*b), 1);
  EXPECT_EQ(a->CompareToPosAndLowPrice(*b), -1);
  EXPECT_EQ(a->CompareToPosAndOvr(*b), -1);
  EXPECT_EQ(a->CompareToOvr(*b), -1);
  EXPECT_EQ(a->CompareToPrice(*b), 1);
  EXPECT_EQ(a->CompareToPosAndPrice(*a), 0);

  auto org = Org(4, OrgType::League, TeamType::Club, 1, "EN");
  auto Stats = [&](PlayerData& p, int goals, int apps) {
    auto s = std::make_shared<PlayerStats>(*org);
    s->goals = goals;
    s->apps = apps;
    p.stats.push_back(s);
  };
  // Both have 5 goals, so the appearances decide: 3 beats 4, since the same goals took fewer
  // matches.
  Stats(*a, 5, 3);
  Stats(*b, 5, 4);
  EXPECT_EQ(a->CompareToStats(*b, *org, StatsType::Goal), -1);
  EXPECT_EQ(b->CompareToStats(*a, *org, StatsType::Goal), 1);
  // A value outside the known statistics compares as equal instead of falling back to some other
  // order.
  EXPECT_EQ(a->CompareToStats(*b, *org, static_cast<StatsType>(9)), 0);
  EXPECT_EQ(c->CompareToStats(*a, *org, StatsType::Goal), 1);  // no entry: after
}

TEST_F(PlayerDataTest, CardsBanAndResetTheirCount) {
  PlayerStats s;
  // The limit is four: three yellows leave the player free, and the next one bans him for one
  // match.
  for (int i = 0; i < 3; ++i) s.AddCard(CardType::Yellow);
  EXPECT_FALSE(s.suspended);
  s.AddCard(CardType::Yellow);
  EXPECT_TRUE(s.suspended);
  EXPECT_EQ(s.suspensionTime, 1);
  EXPECT_EQ(s.cardSuspension, CardType::Yellow);
  // yellows counts towards the next ban and starts again at 0, while ycards is the running total
  // and keeps its 4 even after the ban is lifted.
  EXPECT_EQ(s.yellows, 0);
  EXPECT_EQ(s.ycards, 4);
  s.ResetCardStatus();
  EXPECT_FALSE(s.suspended);
  EXPECT_EQ(s.ycards, 4);

  s.AddCard(CardType::Red);
  EXPECT_EQ(s.suspensionTime, 2);
  EXPECT_EQ(s.cardSuspension, CardType::Red);
  // A second yellow counts as a red card too, hence rcards of 2. Its ban of 1 replaces the 2 still
  // pending and is not added to it.
  s.AddCard(CardType::SYellow);
  EXPECT_EQ(s.suspensionTime, 1);
  EXPECT_EQ(s.rcards, 2);

  PlayerStats pending;
  pending.yellows = 4;
  // No card is added, but the call still checks the count, so four yellows already on record turn
  // into a ban.
  pending.AddCard(CardType::None);
  EXPECT_TRUE(pending.suspended);
  PlayerStats clean;
  clean.AddCard(CardType::None);
  EXPECT_FALSE(clean.suspended);
}

TEST_F(PlayerDataTest, MatchFitnessAndStatistics) {
  auto org = Org(4, OrgType::League, TeamType::Club, 1, "EN");
  auto p = Player(1, FieldPos::CM, 10);
  EXPECT_TRUE(p->IsMatchFit(org));
  EXPECT_TRUE(p->IsMatchFit(nullptr));
  // Place 0 belongs to organisation 5 and place 1 to organisation 4. The ban below is set on the
  // second entry only, because bans count per organisation.
  p->stats = {std::make_shared<PlayerStats>(*Org(5, OrgType::League, TeamType::Club, 1, "EN")),
              std::make_shared<PlayerStats>(*org)};
  p->stats[1]->suspended = true;
  p->stats[1]->apps = 6;
  p->stats[0]->apps = 2;
  EXPECT_FALSE(p->IsMatchFit(org));
  EXPECT_EQ(p->GetTotalApps(), 8);
  p->ResetStats(*org);
  EXPECT_TRUE(p->IsMatchFit(org));
  // The entry is emptied but keeps its place and organisation, so only the 2 appearances from the
  // other one remain in the total.
  EXPECT_EQ(p->stats[1]->orgId, 4);
  EXPECT_EQ(p->GetTotalApps(), 2);
  // Unlike a ban, an injury is kept on the player himself and not in an organisation's entry.
  p->injured = true;
  p->injuryType = 4;
  EXPECT_FALSE(p->IsMatchFit(org));
  p->ResetInjuryStatus();
  EXPECT_TRUE(p->IsMatchFit(org));
  EXPECT_EQ(p->injuryType, 0);
}

TEST_F(PlayerDataTest, ShortNames) {
  struct Case {
    const char* name;
    const char* shortName;
  };
  // The first word shrinks to its initial, and the result is cut at 16 characters, not bytes: "N.
  // Tavelo Brisano" has 17 and loses its last letter. A blank at the start leaves no first word to
  // shorten, and a double blank inside is kept.
  for (const Case& c : {Case{"Ben Ardley", "B. Ardley"}, Case{"Ab Cdef", "A. Cdef"},
                        Case{"Nuno Tavelo Brisano", "N. Tavelo Brisan"}, Case{"Abcdefghijklmnopqrst", "Abcdefghijklmnop"},
                        Case{"Pelado", "Pelado"}, Case{" Pelado ", " Pelado "}, Case{"Ana  Lima", "A.  Lima"},
                        Case{"\u00c7a\u011fr\u0131 I\u015f\u0131k", "\u00c7. I\u015f\u0131k"},
                        Case{"\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7",
                             "\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7\u00c7"}})
    EXPECT_EQ(Player(1, FieldPos::CM, 0, c.name)->shortName(), c.shortName) << c.name;

  auto p = Player(5, FieldPos::CM, 0, "Ben Ardley");
  p->captain = true;
  EXPECT_EQ(p->shortNameC(), "B. Ardley  (C)");

  NameDB::_data = std::make_shared<NameDB>();
  auto renamed = std::make_shared<NameData>();
  // A record is found by id and type together, so both must match the player.
  renamed->id = 5;
  renamed->type = DataType::Player;
  renamed->name = "Carl Dunmore";
  NameDB::_data->names = {renamed};
  EXPECT_EQ(p->shortName(), "B. Ardley");  // cached until the name changes
  // Both steps are needed: clearing _name makes the name be looked up again, and OnNameChanged
  // drops the short form made from the old one.
  p->_name.clear();
  p->OnNameChanged();
  EXPECT_EQ(p->shortName(), "C. Dunmore");
}

TEST_F(PlayerDataTest, PositionsAgeAndAccessoryQueries) {
  auto p = Player(1, FieldPos::LB, 0);
  // Counted back from the current year, so the expected age does not go stale.
  p->birth = platform::DateTime::Now().year() - 24;
  EXPECT_EQ(p->age(), 24);
  EXPECT_EQ(p->mainPosName(), "Defender");
  EXPECT_EQ(p->fieldPosName(), "Left Back");
  EXPECT_TRUE(p->isDefender() && p->isWinger() && p->isLeftWinger());
  EXPECT_FALSE(p->isCentral() || p->isRightWinger() || p->isGoalkeeper());

  // The 2 is the kit and the 1 the kind, which the queries below rely on.
  p->accessories.push_back(std::make_shared<PlayerAccessory>(AccessoryType::Wristband, true, platform::Color(1, 0, 0), 2, 1, 0));
  p->accessories.push_back(std::make_shared<PlayerAccessory>(AccessoryType::Sleeves, false, platform::Color(0, 1, 0), 1, 0, 0));
  Ref<PlayerAccessory> item;
  EXPECT_TRUE(p->GetItem(AccessoryType::Wristband, 2, true, item));
  EXPECT_FALSE(p->GetItem(AccessoryType::Sleeves, 1, true, item));
  // The pointer is set although the call just refused the inactive sleeves. Callers must go by the
  // returned value and not by the pointer.
  EXPECT_TRUE(item);
  EXPECT_TRUE(p->GetItem(AccessoryType::Sleeves, 1, false, item));
  EXPECT_FALSE(p->GetItem(AccessoryType::Wristband, 1, false, item));
  EXPECT_TRUE(p->IsItemActive(AccessoryType::Wristband, 2, 1));
  EXPECT_FALSE(p->IsItemActive(AccessoryType::Wristband, 2, 0));
  EXPECT_FALSE(p->IsItemActive(AccessoryType::Sleeves, 1));
  EXPECT_EQ(p->GetItemColor(AccessoryType::Wristband, 2), platform::Color(1, 0, 0));
  // A missing item gives plain white, not the default colour that PlayerAccessory holds for
  // gloves.
  EXPECT_EQ(p->GetItemColor(AccessoryType::Gloves, 2), platform::Color::White());
}

TEST_F(PlayerDataTest, AttributeValues) {
  // New attributes are all zero, so this first group gives the lowest end of each scale.
  PlayerAttributes a;
  EXPECT_FLOAT_EQ(a.GetSpeedValue(), 5.5f);
  EXPECT_FLOAT_EQ(a.GetAccelerationValue(), 3.5f);
  EXPECT_FLOAT_EQ(a.GetPassingValue(), 5);
  EXPECT_FLOAT_EQ(a.GetFinishingValue(), 4);
  EXPECT_FLOAT_EQ(a.GetBallControlValue(), 0.8f);
  a.speed = a.acceleration = a.condition = a.passing = a.ballControl = 100;
  a.dribbling = 10;
  EXPECT_FLOAT_EQ(a.GetSpeedValue(), 7.5f);
  EXPECT_FLOAT_EQ(a.GetAccelerationValue(), 4.7f);
  EXPECT_FLOAT_EQ(a.GetSprintTime(), 10);
  // Passing runs the other way: the value falls from 5 to 1.5 as the attribute rises to 100.
  EXPECT_FLOAT_EQ(a.GetPassingValue(), 1.5f);
  EXPECT_FLOAT_EQ(a.GetBallControlValue(), 1.3f);
  EXPECT_FLOAT_EQ(a.GetDribblingValue(true), 1.25f);
  a.dribbling = 80;
  EXPECT_FLOAT_EQ(a.GetDribblingValue(true), 2.0f);
  EXPECT_FLOAT_EQ(a.GetDribblingValue(false), 2.4f);
  a.passing = 30;
  // An attribute of 30 still gives the same 5 as 0, so the low end of the passing scale is flat.
  EXPECT_FLOAT_EQ(a.GetPassingValue(), 5);
}

TEST_F(PlayerDataTest, InjuriesFollowTheFoul) {
  int heavy = 0;
  for (int i = 0; i < 2000; ++i) {
    InjuryInfo info = Injury::CreateInfo(FoulType::Hard);
    // Types 3 to 5 are the heavy injuries, with a recovery of 4 to 8; types 0 to 2 take 1 to 3.
    bool isHeavy = info.type >= 3;
    heavy += isHeavy;
    ASSERT_TRUE(info.type >= 0 && info.type <= 5);
    if (isHeavy) ASSERT_TRUE(info.recoveryTime >= 4 && info.recoveryTime <= 8);
    else ASSERT_TRUE(info.recoveryTime >= 1 && info.recoveryTime <= 3);
  }
  // With 2000 draws at 0.9 the share has a standard deviation of about 0.007, so 0.03 leaves more
  // than four of them on either side and a chance failure is rare.
  EXPECT_NEAR(heavy / 2000.0, 0.9, 0.03);
  int mildHeavy = 0;
  for (int i = 0; i < 2000; ++i) mildHeavy += Injury::CreateInfo(FoulType::Mild).type >= 3;
  EXPECT_NEAR(mildHeavy / 2000.0, 0.1, 0.03);
  // An unknown foul value may cause light injuries only.
  for (int i = 0; i < 50; ++i) EXPECT_LT(Injury::CreateInfo(static_cast<FoulType>(7)).type, 3);
  EXPECT_EQ(Injury::GetName(0), "Ankle sprain");
  EXPECT_EQ(Injury::GetName(5), "Torn calf muscle");
  EXPECT_EQ(Injury::GetName(6), "");
  EXPECT_EQ(Injury::GetName(-1), "");
}

// Portraits from a maker of the test's own: faces by skin, hair styles by head, colours by hair.
class PlayerPhotoTest : public ::testing::Test {
 protected:
  using Color = platform::Color;
  using Sprite = platform::Sprite;

  // The sprites are static because Make, a plain function, has to reach them. They are cleared
  // first so that they do not pile up from test to test. The engine member already exists when
  // this body runs.
  PlayerPhotoTest() {
    faces.clear();
    hairs.clear();
    for (int i = 0; i < 3; ++i) {
      // All sprites share one white texture, but each is its own object, so comparing pointers
      // tells which was used.
      faces.push_back(Sprite::Create(platform::Texture::White(), {0, 0, 1, 1}));
      hairs.push_back(Sprite::Create(platform::Texture::White(), {0, 0, 1, 1}));
    }
    // Set again for each test, because the maker is static and one test takes it away.
    PlayerData::SetPhotoMaker(&Make);
  }

  static Photo Make(const PlayerData& d) {
    ++made;
    Photo p;
    p.head = faces[static_cast<size_t>(d.skin)];
    // Head 0 stands for no hair, so hairs[0] is never handed out and can serve as a sprite that
    // was there before.
    p.hair = d.head == 0 ? nullptr : hairs[static_cast<size_t>(d.head)];
    p.hairColor = kHairColors[d.hair];
    return p;
  }
  static Ref<PlayerData> Player(int skin, int head, int hair, MainPos pos = MainPos::MF) {
    auto p = std::make_shared<PlayerData>();
    p->skin = skin;
    p->head = head;
    p->hair = hair;
    p->mainPos = pos;
    return p;
  }
  platform::Image& Part(const std::string& name, platform::Transform* parent) {
    return engine->CreateObject(name, parent).AddComponent<platform::Image>();
  }
  static void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
  }

  static inline std::vector<std::shared_ptr<Sprite>> faces, hairs;
  static inline int made = 0;
  static constexpr Color kHairColors[] = {{0.1f, 0.1f, 0.1f, 1}, {0.8f, 0.6f, 0.2f, 1}};
  TestEngine engine;
};

TEST_F(PlayerPhotoTest, ThePortraitIsMadeOnceAndTravelsWithACopy) {
  // The count is static and other tests raise it too, so it must start from zero here.
  made = 0;
  auto p = Player(2, 1, 1);
  Photo first = p->photo();
  EXPECT_EQ(first.head, faces[2]);
  EXPECT_EQ(first.hair, hairs[1]);
  ExpectColor(first.hairColor, kHairColors[1]);
  EXPECT_EQ(p->photo().head, faces[2]);
  Ref<PlayerData> copy = p->Clone();
  EXPECT_EQ(copy->photo().hair, hairs[1]);
  // Asking three times on two objects called the maker once: the original remembers its portrait,
  // and Clone takes it along.
  EXPECT_EQ(made, 1);
}

TEST_F(PlayerPhotoTest, WithoutAMakerThereIsNoPortraitUntilOneComes) {
  PlayerData::SetPhotoMaker(nullptr);
  auto p = Player(1, 2, 0);
  testing::internal::CaptureStderr();
  Photo none = p->photo();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(none.head, nullptr);
  EXPECT_NE(log.find("portrait"), std::string::npos) << log;
  PlayerData::SetPhotoMaker(&Make);
  // The empty portrait was not remembered, so the same player gets a real one once a maker is
  // there.
  EXPECT_EQ(p->photo().head, faces[1]);
}

TEST_F(PlayerPhotoTest, ApplyPhotoDrawsTheFaceTheHairAndTheShirt) {
  enum class Form { Image, RowAndColor, Row };
  struct Case {
    const char* name;
    Form form;
    MainPos pos;
    Color shirt;
  };
  const Color red{0.8f, 0.1f, 0.1f, 1};
  // The goalkeeper appears twice: a colour passed in wins over his green shirt, and only the call
  // without a colour picks the shirt by position, green for him and white for the others.
  const Case cases[] = {{"image", Form::Image, MainPos::FW, red},
                        {"row with a colour", Form::RowAndColor, MainPos::GK, red},
                        {"goalkeeper's row", Form::Row, MainPos::GK, {0, 1, 0, 1}},
                        {"outfield row", Form::Row, MainPos::DF, Color::White()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& row = engine->CreateObject("row").AddComponent<platform::RectTransform>();
    // The names matter: from a row, ApplyPhoto looks for a child "photo", and beneath the photo
    // for "hair" and "body".
    platform::Image& photo = Part("photo", &row.transform());
    platform::Image& hair = Part("hair", &photo.transform());
    platform::Image& body = Part("body", &photo.transform());
    auto p = Player(0, 2, 1, c.pos);
    if (c.form == Form::Image) p->ApplyPhoto(&photo, c.shirt);
    if (c.form == Form::RowAndColor) p->ApplyPhoto(row, c.shirt);
    if (c.form == Form::Row) p->ApplyPhoto(row);
    EXPECT_EQ(photo.sprite, faces[0]);
    EXPECT_EQ(hair.sprite, hairs[2]);
    ExpectColor(hair.color, kHairColors[1]);
    ExpectColor(body.color, c.shirt);
    // Removed at once, so the next case does not start beside an old row of the same name.
    engine->DestroyImmediate(row.object());
  }
}

TEST_F(PlayerPhotoTest, ApplyPhotoFillsWhatItFinds) {
  platform::Image& bare = Part("bare", nullptr);
  // There are no hair or body children here, so the face is set and the rest is skipped.
  Player(1, 1, 0)->ApplyPhoto(&bare, Color::White());
  EXPECT_EQ(bare.sprite, faces[1]);
  Player(1, 1, 0)->ApplyPhoto(nullptr, Color::White());
  Player(2, 1, 0)->ApplyPhoto(bare);  // no child "photo": nothing changes
  EXPECT_EQ(bare.sprite, faces[1]);

  // A portrait without hair leaves the hair image's own sprite rather than a plain block.
  platform::Image& photo = Part("photo", nullptr);
  platform::Image& hair = Part("hair", &photo.transform());
  hair.sprite = hairs[0];
  Player(0, 0, 0)->ApplyPhoto(&photo, Color::White());
  EXPECT_EQ(hair.sprite, hairs[0]);
  // The hair colour is applied even when no hair sprite comes with it.
  ExpectColor(hair.color, kHairColors[0]);
}

}  // namespace
