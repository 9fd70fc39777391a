/*
 * Fills a component registry with the developer scenes' types, each under a string key, and with
 * Benchmark's panel handlers, each under a type key and a method key. The compiler does not
 * compare these strings with the C++ names, so renaming a class or method leaves its key as it
 * was. One call does all the work and keeps no state here.
 */
#include "devscenes/DevSceneTypes.h"

#include "devscenes/AreaTesting.h"
#include "devscenes/Ball2.h"
#include "devscenes/Benchmark.h"
#include "devscenes/CameraController2.h"
#include "devscenes/CharacterLocomotion2.h"
#include "devscenes/CharacterMotor2.h"
#include "devscenes/GoalTest.h"
#include "devscenes/KickTest.h"
#include "devscenes/PhyTest.h"
#include "devscenes/Player2.h"
#include "devscenes/SwipeTrail.h"
#include "devscenes/TestAngle.h"
#include "devscenes/TestBody.h"
#include "devscenes/TestMono.h"
#include "devscenes/TestObj.h"
#include "platform/ComponentRegistry.h"

void RegisterDevSceneTypes(platform::ComponentRegistry& registry) {
  // The member pointer carries no name at run time, so the method's name is passed beside it; a
  // further handler needs a line of its own.
  registry.AddHandler<Benchmark>("Benchmark", "Pause_Click", &Benchmark::Pause_Click);
  registry.AddHandler<Benchmark>("Benchmark", "NextGrass_Click", &Benchmark::NextGrass_Click);
  registry.AddHandler<Benchmark>("Benchmark", "NextObjs_Click", &Benchmark::NextObjs_Click);
  registry.AddHandler<Benchmark>("Benchmark", "Grass_Changed", &Benchmark::Grass_Changed);
  registry.AddHandler<Benchmark>("Benchmark", "Objs_Changed", &Benchmark::Objs_Changed);
  registry.AddHandler<Benchmark>("Benchmark", "Crowds_Changed", &Benchmark::Crowds_Changed);
  registry.AddHandler<Benchmark>("Benchmark", "Shadows_Changed", &Benchmark::Shadows_Changed);
  registry.AddHandler<Benchmark>("Benchmark", "Stadium_Changed", &Benchmark::Stadium_Changed);
  registry.AddHandler<Benchmark>("Benchmark", "Motion_Changed", &Benchmark::Motion_Changed);
  registry.AddHandler<Benchmark>("Benchmark", "HighTexture_Changed", &Benchmark::HighTexture_Changed);
  registry.AddHandler<Benchmark>("Benchmark", "AntiAliasing_Changed", &Benchmark::AntiAliasing_Changed);
  registry.Add<Ball2>("Ball2");
  registry.Add<KickTest>("KickTest");
  registry.Add<SwipeTrail>("SwipeTrail");
  registry.Add<PhyTest>("PhyTest");
  registry.Add<GoalTest>("GoalTest");
  registry.Add<AreaTesting>("AreaTesting");
  registry.Add<TestAngle>("TestAngle");
  registry.Add<TestBody>("TestBody");
  registry.Add<TestMono>("TestMono");
  registry.Add<TestObj>("TestObj");
  registry.Add<Player2>("Player2");
  // The motor looks up Player2 on its own object, and the locomotion looks up both Player2 and the
  // motor. They do so in OnCreate, not here, so the order of these lines does not affect it.
  registry.Add<CharacterMotor2>("CharacterMotor2");
  registry.Add<CharacterLocomotion2>("CharacterLocomotion2");
  registry.Add<CameraController2>("CameraController2");
}
