#include "data/players/PlayerData.h"

#include "data/players/PlayerDataList.h"
#include "foundation/RecordCodec.h"
#include "foundation/ResourcesManager.h"

List<Ref<PlayerData>> PlayerData::_players;

void PlayerData::Initialize() {
  Ref<PlayerDataList> list = ResourcesManager::LoadData<PlayerDataList>("Data/players");
  _players = list ? list->players : List<Ref<PlayerData>>();
}

void PlayerData::Describe(RecordSchema<PlayerData>& schema) {
  schema.Name("PlayerData");
  schema.Field("ct_id", &PlayerData::ct_id);
  schema.Field("nt_id", &PlayerData::nt_id);
  schema.Field("birth", &PlayerData::birth);
  schema.Field("height", &PlayerData::height);
  schema.Field("price", &PlayerData::price);
  schema.Field("ovr", &PlayerData::ovr);
  schema.Field("head", &PlayerData::head);
  schema.Field("skin", &PlayerData::skin);
  schema.Field("hair", &PlayerData::hair);
  schema.Field("num1", &PlayerData::num1);
  schema.Field("num2", &PlayerData::num2);
  schema.Field("foot", &PlayerData::foot);
  schema.Field("mainPos", &PlayerData::mainPos);
  schema.Field("fieldPos", &PlayerData::fieldPos);
  schema.Field("teamId", &PlayerData::teamId);
  schema.Field("squadNum", &PlayerData::squadNum);
  schema.Field("captain", &PlayerData::captain);
  schema.Field("injured", &PlayerData::injured);
  schema.Field("injuryType", &PlayerData::injuryType);
  schema.Field("recoveryTime", &PlayerData::recoveryTime);
  schema.Field("attributes", &PlayerData::attributes);
  schema.Field("stats", &PlayerData::stats);
  schema.Field("accessories", &PlayerData::accessories);
  DescribeBase(schema);
}
