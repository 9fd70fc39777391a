#include "devscenes/Benchmark.h"

#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Toggle.h"

bool Benchmark::isActive = false;
platform::Weak<Benchmark> Benchmark::current;

bool Benchmark::isCullingOn() const { return !culling || culling->isOn(); }

void Benchmark::Read(const platform::ContentReader& r) {
  r.Ref("cam", cam);
  r.Ref("culling", culling);
}

void Benchmark::OnCreate() {
  isActive = true;
  current = this;
}
