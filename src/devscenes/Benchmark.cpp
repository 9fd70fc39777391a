/*
 * Sets up a rendering test, lets a panel change one option at a time, and can measure the options
 * by itself. OnCreate announces the benchmark and loads the stadium; OnStart saves the engine
 * settings, lifts the frame rate cap and applies the grass and object choices; OnDestroy puts the
 * settings back. OnFrame turns the camera rig, updates the readout and feeds the sweep one clock
 * reading. The sweep works through the same switches and change methods as the panel, so what they
 * do by hand is what gets measured.
 */
#include "devscenes/Benchmark.h"

#include <chrono>
#include <cstdio>

#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/QualitySettings.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Shader.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/Toggle.h"
#include "platform/Transform.h"

using namespace platform;

bool Benchmark::isActive = false;
Weak<Benchmark> Benchmark::current;

namespace {
constexpr float kEyeTurnSpeed = 5;        // degrees a second about the rig's up axis
constexpr int kBenchmarkFrameRate = 1000;  // as fast as the renderer goes
constexpr int kCrowdSections = 10;        // the stadium's crowd objects "crowds1".."crowds10"
constexpr int kMaxColliderBoxSets = 4;    // the collider box shows with up to this many sets
constexpr int kHalfSizeTextures = 1;      // texture limit with high textures off
constexpr int kAntiAliasingSamples = 2;
constexpr double kFpsReadoutSeconds = 0.5;  // how often the panel's readout changes

// A steady clock only moves forward and ignores the engine's time scale, so differences between
// two readings are real elapsed seconds.
double RealClock() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A material written out: { "shader": "Lit", "color": "RRGGBB", "texture": "...", "scale": [u, v] }.
std::shared_ptr<Material> ReadMaterial(const ContentReader& r) {
  std::string shaderName = "Lit", texture;
  r.Get("shader", shaderName);
  auto shader = Shader::Find(shaderName);
  // An unknown shader name falls back to "Lit".
  auto m = std::make_shared<Material>(shader ? shader : Shader::Find("Lit"));
  Color c = m->color();
  r.Get("color", c);
  m->SetColor(c);
  r.Get("texture", texture);
  if (!texture.empty()) m->SetMainTexture(Texture::LoadContent(texture));
  Vector2 scale(1);
  r.Get("scale", scale);
  m->SetTextureScaleOffset(scale, {0, 0});
  return m;
}

// Without the list, out keeps what it had; with one, it is replaced. An entry that is not an
// object is reported and skipped, so the materials after it move down an index.
void ReadMaterials(const ContentReader& r, const char* key, std::vector<std::shared_ptr<Material>>& out) {
  const Json* list = r.List(key);
  if (!list) return;
  out.clear();
  for (const Json& entry : *list) {
    if (entry.is_object()) out.push_back(ReadMaterial(r.Entry(entry)));
    else r.Damaged(key, "materials");
  }
}

// Depth first, the object itself before its children; the first match wins, so a duplicate name
// further on is not reached.
SceneObject* FindNamed(Transform& t, const std::string& name) {
  if (t.object().name() == name) return &t.object();
  for (int i = 0; i < t.childCount(); ++i)
    if (SceneObject* o = FindNamed(*t.GetChild(i), name)) return o;
  return nullptr;
}

// An object of that name at any depth of the loaded scenes (the stadium's crowd sits under
// its stands' holder).
SceneObject* FindInScenes(const std::string& name) {
  if (!Engine::current) return nullptr;
  for (const auto& scene : Engine::current->scenes().loaded())
    for (const auto& root : scene->roots())
      if (SceneObject* o = FindNamed(root->transform(), name)) return o;
  return nullptr;
}

bool IsOn(const Toggle* t) { return !t || t->isOn(); }

void SetLabel(Text* label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

bool Benchmark::isCullingOn() const { return IsOn(culling); }

// Objs_Changed indexes this list up to kObjectSets, so the two must stay the same length. Sets the
// content lacks stay in it as null to keep the numbering.
std::vector<SceneObject*> Benchmark::objectSets() const { return {objs1, objs2, objs3, objs4, objs5, objs6, objs7}; }

void Benchmark::Read(const ContentReader& r) {
  if (SceneObject* o = r.Object("eye")) eye = &o->transform();
  r.Ref("cam", cam);
  r.Ref("sceneLight", sceneLight);
  colliderBox = r.Object("colliderBox");
  objs1 = r.Object("objs1");
  objs2 = r.Object("objs2");
  objs3 = r.Object("objs3");
  objs4 = r.Object("objs4");
  objs5 = r.Object("objs5");
  objs6 = r.Object("objs6");
  objs7 = r.Object("objs7");
  r.Ref("grassRenderer", grassRenderer);
  // If this is absent, spriteMat stays null and Crowds_Changed leaves the crowd's own materials in
  // place.
  if (const Json* sprite = r.Field("spriteMat"); sprite && sprite->is_object()) spriteMat = ReadMaterial(r.Entry(*sprite));
  ReadMaterials(r, "grassMats", grassMats);
  r.Ref("culling", culling);
  r.Ref("motion", motion);
  r.Ref("crowds", crowds);
  r.Ref("crowdAnim", crowdAnim);
  r.Ref("shadows", shadows);
  r.Ref("highTexture", highTexture);
  r.Ref("antiAliasing", antiAliasing);
  r.Ref("stadium", stadium);
  r.Get("grass", grass);
  r.Get("objs", objs);
  r.Ref("grassLabel", grassLabel);
  r.Ref("objsLabel", objsLabel);
  r.Ref("fpsLabel", fpsLabel);
  r.Get("stadiumScene", stadiumScene);
  r.Get("sweepFrames", sweepFrames);
  r.Get("sweepWarmup", sweepWarmup);
}

void Benchmark::OnCreate() {
  _isPaused = true;
  // Set before the stadium loads, so that whatever asks for the benchmark during loading already
  // finds it.
  current = this;
  isActive = true;
  _isMotion = true;
  LoadStadium();
}

// The stadium comes once: a benchmark made where it is already loaded (or missing) goes on
// without it.
void Benchmark::LoadStadium() {
  if (stadiumScene.empty() || !Engine::current) return;
  if (Engine::current->scenes().GetScene(stadiumScene)) return;
  if (!SceneManager::Exists(stadiumScene)) {
    Log::Warning("the benchmark found no stadium scene \"" + stadiumScene + "\"");
    return;
  }
  Engine::current->scenes().LoadScene(stadiumScene, true);
}

void Benchmark::OnStart() {
  // Must come before the setters below, or OnDestroy would restore the benchmark's own values.
  // Anti-aliasing and texture limit are saved too, since the panel's switches change them later.
  _saved = SavedSettings{Time::targetFrameRate(),
                         Device::sleepTimeout(),
                         QualitySettings::antiAliasing(),
                         QualitySettings::masterTextureLimit(),
                         Device::runInBackground(),
                         Time::timeScale()};
  Time::SetTimeScale(1);
  Device::SetSleepTimeout(Device::neverSleep);
  Time::SetTargetFrameRate(kBenchmarkFrameRate);
  Device::SetRunInBackground(false);
  // Going through the change methods brings numbers from the content into range and fills the
  // labels.
  Grass_Changed(grass);
  Objs_Changed(objs);
  if (sweepFrames > 0 && Engine::current && Engine::current->options().unattended) StartSweep();
}

// The benchmark leaves nothing behind: the culling goes back to the match camera and the
// engine's pacing to what it was before.
void Benchmark::OnDestroy() {
  // If another benchmark has become current, the flag and pointer are its own and stay. An already
  // empty current means nobody else is running, so the flag is cleared.
  if (current.get() == this || !current) {
    isActive = false;
    current = nullptr;
  }
  // Empty when the benchmark goes before OnStart has run: nothing was changed, so nothing is
  // restored.
  if (!_saved) return;
  Time::SetTargetFrameRate(_saved->targetFrameRate);
  Device::SetSleepTimeout(_saved->sleepTimeout);
  Device::SetRunInBackground(_saved->runInBackground);
  Time::SetTimeScale(_saved->timeScale);
  QualitySettings::SetAntiAliasing(_saved->antiAliasing);
  QualitySettings::SetMasterTextureLimit(_saved->textureLimit);
  _saved.reset();
}

void Benchmark::OnFrame() {
  // 5 degrees a second makes a full turn in 72 seconds of game time.
  if (!_isPaused && eye) eye->Rotate(Vector3(0, 1, 0), kEyeTurnSpeed * Time::deltaTime(), Transform::Space::Self);
  ShowFrameRate();
  // True only on the frame that completes a step, when its result has just been appended, so
  // back() below has an element.
  if (!_sweep.Frame(RealClock())) return;
  const BenchmarkSweep::Result& r = _sweep.results().back();
  std::printf("benchmark %s\n", BenchmarkSweep::Line(r).c_str());
  // Output to a pipe or file is usually buffered; flushing shows each figure as soon as it is
  // measured.
  std::fflush(stdout);
}

void Benchmark::ShowFrameRate() {
  double now = RealClock();
  // The initial -1 marks a readout that has not started counting yet.
  if (_fpsSince < 0) _fpsSince = now;
  ++_fpsFrames;
  if (now - _fpsSince < kFpsReadoutSeconds) return;
  char text[32];
  // The average over the window, not the last frame: 30 frames in 0.5 s read "60 fps".
  std::snprintf(text, sizeof text, "%.0f fps", _fpsFrames / (now - _fpsSince));
  SetLabel(fpsLabel, text);
  _fpsSince = now;
  _fpsFrames = 0;
}

void Benchmark::Pause_Click() { _isPaused = !_isPaused; }

// The index counts from 0 and the label from 1: index 2 shows "Grass 3". Without materials, both
// the choice and the label stay as they are.
void Benchmark::Grass_Changed(int index) {
  if (grassMats.empty()) return;
  if (index < 0 || index >= static_cast<int>(grassMats.size())) {
    Log::Warning("the benchmark has no grass material " + std::to_string(index) + ": keeping the first");
    index = 0;
  }
  grass = index;
  if (grassRenderer) grassRenderer->material = grassMats[index];
  SetLabel(grassLabel, "Grass " + std::to_string(index + 1));
}

// Activates only the set with this number: 3 turns objs3 on and the other six off. Numbers outside
// the range go to the nearer end, so 0 becomes 1 and 9 becomes 7.
void Benchmark::Objs_Changed(int count) {
  if (count < 1 || count > kObjectSets) {
    Log::Warning("the benchmark shows 1 to 7 object sets, not " + std::to_string(count));
    count = count < 1 ? 1 : kObjectSets;
  }
  objs = count;
  std::vector<SceneObject*> sets = objectSets();
  for (int i = 0; i < kObjectSets; ++i)
    if (sets[i]) sets[i]->SetActive(i + 1 == count);
  if (colliderBox) colliderBox->SetActive(count <= kMaxColliderBoxSets);
  SetLabel(objsLabel, "Objects " + std::to_string(count));
}

void Benchmark::NextGrass_Click() {
  // Wraps around: with 3 materials, index 2 is followed by 0. The check also avoids a modulo by
  // zero.
  if (!grassMats.empty()) Grass_Changed((grass + 1) % static_cast<int>(grassMats.size()));
}

// objs counts from 1, so the modulo comes before the addition: 3 gives 4, and 7 gives 0 + 1 = 1.
void Benchmark::NextObjs_Click() { Objs_Changed(objs % kObjectSets + 1); }

// The crowd objects are looked up on the first call and kept, as walking the scenes each time
// would be slow. The search is not repeated, so the stadium has to be loaded by then. Missing
// sections are left out.
void Benchmark::Crowds_Changed(bool on) {
  if (!_crowdsFound && Engine::current) {
    _crowdsFound = true;
    for (int i = 1; i <= kCrowdSections; ++i) {
      SceneObject* o = FindInScenes("crowds" + std::to_string(i));
      if (!o) continue;
      _crowds.push_back(o);
      std::vector<MeshRenderer*> renderers;
      o->GetComponentsInChildren(renderers, true);
      if (spriteMat)
        for (MeshRenderer* m : renderers) m->material = spriteMat;
    }
  }
  for (SceneObject* o : _crowds) o->SetActive(on);
}

void Benchmark::Shadows_Changed(bool on) {
  if (sceneLight) sceneLight->shadows = on ? LightShadows::Soft : LightShadows::None;
}

void Benchmark::Stadium_Changed(bool on) {
  if (!_stadiumFound && Engine::current) {
    // Set whatever the search finds, so a missing stadium is not searched for again.
    _stadiumFound = true;
    _stadium = FindInScenes("stadium_1");
  }
  if (_stadium) _stadium->SetActive(on);
}

void Benchmark::Motion_Changed(bool on) { _isMotion = on; }

void Benchmark::HighTexture_Changed(bool on) { QualitySettings::SetMasterTextureLimit(on ? 0 : kHalfSizeTextures); }

void Benchmark::AntiAliasing_Changed(bool on) { QualitySettings::SetAntiAliasing(on ? kAntiAliasingSamples : 0); }

void Benchmark::StartSweep() {
  // The camera has to turn during the sweep, so that each option is measured over a moving view.
  _isPaused = false;
  // Steps are added once; a second sweep reuses them, with the panel state they captured the first
  // time.
  if (_sweep.stepCount() == 0) AddSweepSteps();
  std::printf("benchmark at %dx%d, %d frames an option\n", Screen::width(), Screen::height(), sweepFrames);
  _sweep.Start(sweepWarmup, sweepFrames);
}

// Each switch flipped from how the panel stands, then the other grass materials and numbers
// of object sets; "as authored" first, as the figure the others compare with.
void Benchmark::AddSweepSteps() {
  // No apply or undo: the sweep skips empty functions, so this step measures the scene untouched.
  _sweep.Add({"as authored", nullptr, nullptr});
  struct Switch {
    const char* name;
    Toggle* toggle;
  };
  for (Switch s : {Switch{"culling", culling}, Switch{"motion", motion}, Switch{"crowds", crowds},
                   Switch{"shadows", shadows}, Switch{"high texture", highTexture},
                   Switch{"anti-aliasing", antiAliasing}, Switch{"stadium", stadium}}) {
    if (!s.toggle) continue;
    Toggle* t = s.toggle;
    // Captured by value, so undo restores the state from before the sweep: a crowds switch that is
    // on yields the step "crowds off", which ends by turning it on again.
    bool was = t->isOn();
    _sweep.Add({std::string(s.name) + (was ? " off" : " on"), [t, was] { t->SetIsOn(!was); },
                [t, was] { t->SetIsOn(was); }});
  }
  // Copies, because the steps themselves change grass and objs while the sweep runs.
  int grassWas = grass, objsWas = objs;
  for (int g = 0; g < static_cast<int>(grassMats.size()); ++g)
    if (g != grassWas)
      _sweep.Add({"grass " + std::to_string(g + 1), [this, g] { Grass_Changed(g); },
                  [this, grassWas] { Grass_Changed(grassWas); }});
  // Only odd numbers, to keep the sweep short: starting from 1 it adds 3, 5 and 7.
  for (int n = 1; n <= kObjectSets; n += 2)
    if (n != objsWas)
      _sweep.Add({"objects " + std::to_string(n), [this, n] { Objs_Changed(n); },
                  [this, objsWas] { Objs_Changed(objsWas); }});
}
