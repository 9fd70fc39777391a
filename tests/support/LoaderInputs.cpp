/*
 * Feeds one block of bytes to a chosen loader and aborts when a checked result breaks a rule. All
 * keeps a table of names and feed functions, and Find searches it for a caller that picks a loader
 * by text. Records and JsonRecords push the same input through a list of record types and check a
 * round trip with the helper templates, while Image and Sound check the decoded result itself.
 * Preferences and Content work through process-wide state, the preferences folder and
 * Engine::current. A refused input simply ends that attempt.
 */
#include "support/LoaderInputs.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "data/GameData.h"
#include "data/GameInfoList.h"
#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/TeamDataList.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/players/PlayerDataList.h"
#include "foundation/JsonConverter.h"
#include "foundation/Records.h"
#include "platform/AnimationClip.h"
#include "platform/AnimatorController.h"
#include "platform/AudioClip.h"
#include "platform/ContentLoader.h"
#include "platform/Engine.h"
#include "platform/GltfReader.h"
#include "platform/ImageCodec.h"
#include "platform/JsonValue.h"
#include "platform/Model.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

// A broken promise of a loader: reported as a crash, so that a fuzzer keeps the input.
void Broken(const char* what) {
  std::fprintf(stderr, "loader fault: %s\n", what);
  std::abort();
}

// Bytes that do not read as a T are a valid refusal. Once they do read, the written form must read
// too; the second record is tested for existence, not compared with the first.
template <class T>
void ReadRecord(Bytes bytes) {
  Ref<T> record = Records::Read<T>(bytes);
  if (!record) return;
  std::vector<std::uint8_t> again = Records::Write(*record);
  if (!Records::Read<T>(again)) Broken("a record read does not read back once written");
}

template <class T>
void ConvertRecord(const std::string& text) {
  Ref<T> record = JsonConverter::ConvertData<T>(text);
  if (!record) return;
  if (!JsonConverter::ConvertData<T>(JsonConverter::ConvertJson(*record))) Broken("a record from JSON does not read back");
}

template <class T>
void ConvertList(const std::string& text) {
  auto list = JsonConverter::ConvertDataList<T>(text);
  if (!list) return;
  if (!JsonConverter::ConvertDataList<T>(JsonConverter::ConvertJson(*list))) Broken("a list from JSON does not read back");
}

std::string Text(const std::uint8_t* data, std::size_t size) { return std::string(data, data + size); }
}  // namespace

const std::vector<LoaderInputs::Loader>& LoaderInputs::All() {
  // Built on the first call and kept for the whole run, so the pointers Find hands out stay valid.
  static const std::vector<Loader> all = {
      {"records", &Records},  {"json", &JsonRecords},  {"preferences", &Preferences},
      {"gltf", &Gltf},        {"image", &Image},       {"sound", &Sound},
      {"animator", &AnimatorController},               {"content", &Content},
  };
  return all;
}

// The whole name must match, case included; an unknown name gives null.
const LoaderInputs::Loader* LoaderInputs::Find(std::string_view name) {
  for (const Loader& l : All())
    if (name == l.name) return &l;
  return nullptr;
}

// The bytes do not say which record they hold, so each type gets its own attempt at the same
// input, and a refusal by one does not stop the next.
void LoaderInputs::Records(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  ReadRecord<GameSettings>(bytes);
  ReadRecord<GameInfoList>(bytes);
  ReadRecord<NameDB>(bytes);
  ReadRecord<List<Ref<NameData>>>(bytes);
  ReadRecord<OrgDataList>(bytes);
  ReadRecord<TeamDataList>(bytes);
  ReadRecord<PlayerDataList>(bytes);
  ReadRecord<TeamData>(bytes);
  ReadRecord<GameData>(bytes);
  ReadRecord<TeamProfile>(bytes);
  ReadRecord<TeamTactics>(bytes);
}

void LoaderInputs::JsonRecords(const std::uint8_t* data, std::size_t size) {
  std::string text = Text(data, size);
  ConvertList<OrgData>(text);
  ConvertList<TeamData>(text);
  ConvertList<PlayerData>(text);
  ConvertRecord<GameSettings>(text);
  ConvertRecord<GameData>(text);
  ConvertRecord<TeamProfile>(text);
}

void LoaderInputs::Preferences(const std::uint8_t* data, std::size_t size) {
  // One folder serves all inputs of the process; each call overwrites the preferences file left by
  // the one before.
  static TempDir folder;
  folder.Write("preferences", Text(data, size));
  platform::Preferences::SetFolder(folder.str());
  platform::Preferences::GetString("language");
  // Reloading after a successful save makes the second lookup run on what Save wrote instead of on
  // the raw input.
  if (platform::Preferences::Save()) {
    platform::Preferences::Reload();
    platform::Preferences::GetString("language");
  }
  // Takes the preferences off the temporary folder, so that code run later does not go on using
  // it.
  platform::Preferences::SetFolder("");
}

void LoaderInputs::Gltf(const std::uint8_t* data, std::size_t size) {
  auto model = platform::GltfReader::Read(std::vector<std::uint8_t>(data, data + size), "input", "");
  // Building the objects takes the accepted model a step further than parsing; the result itself
  // is dropped.
  if (model) model->CreateObject();
}

void LoaderInputs::Image(const std::uint8_t* data, std::size_t size) {
  auto image = platform::ImageCodec::Decode(data, size, "input");
  // Four bytes a pixel: a 3 by 2 image needs 24. The cast comes first so that the whole product is
  // computed in size_t.
  if (image && image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
    Broken("a decoded image's pixels do not fill it");
}

void LoaderInputs::Sound(const std::uint8_t* data, std::size_t size) {
  auto clip = platform::AudioClip::FromWav("input", Bytes(data, size));
  // Written as a negated comparison so that a NaN length fails as well, which "length <= 0" would
  // let through. A clip with no samples may have no length.
  if (clip && clip->samples() > 0 && !(clip->length() > 0)) Broken("a sound with samples has no length");
}

void LoaderInputs::AnimatorController(const std::uint8_t* data, std::size_t size) {
  // The last two arguments turn exceptions off and allow comments, so malformed text comes back as
  // a discarded value.
  platform::Json doc = platform::Json::parse(data, data + size, nullptr, false, true);
  if (doc.is_discarded()) return;
  // Every clip a controller names exists: one of a second, so that the states are checked.
  static auto clip = [] {
    auto c = std::make_shared<platform::AnimationClip>("clip");
    // Two keys, at 0 and 1 second, take Hips from the origin to 1 on the y axis.
    c->AddCurve("Hips", platform::AnimationClip::Channel::Position, platform::AnimationClip::Interpolation::Linear,
                {0, 1}, {0, 0, 0, 0, 1, 0});
    return c;
  }();
  platform::AnimatorController::FromJson(doc, "input", [](const std::string&) { return clip; });
}

void LoaderInputs::Content(const std::uint8_t* data, std::size_t size) {
  platform::Json doc = platform::Json::parse(data, data + size, nullptr, false, true);
  // Without a current engine there is no registry to build from, so the input is passed over.
  if (doc.is_discarded() || !platform::Engine::current) return;
  // A scene's objects, or one object as a template holds it.
  const platform::Json* objects = platform::JsonValue::Member(doc, "objects");
  // Wraps the document in an array of one, because BuildObjects is given a list in both cases.
  platform::Json one = platform::Json::array({doc});
  platform::ContentLoader loader(platform::Engine::current->registry());
  auto built = loader.BuildObjects(objects ? *objects : one);
}
