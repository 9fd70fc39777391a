#include "match/replay/Recorder.h"

#include "match/Game.h"
#include "platform/ContentReader.h"
#include "platform/Time.h"

void Recorder::Read(const platform::ContentReader& r) { r.Get("frameRate", frameRate); }

void Recorder::OnCreate() {
  isPaused = true;
  Game::recorder = this;
}

void Recorder::StartRecorder() {
  isPaused = false;
  _recordTime = 0;
  _mode = RecorderMode::Record;
}

void Recorder::StopRecorder() { _mode = RecorderMode::Offline; }

void Recorder::OnFrame() {
  if (isPaused || _mode != RecorderMode::Record) return;
  _recordTime += platform::Time::deltaTime();
}
