/*
 * Builds an animator controller from JSON text, so tests can drive footballer states without any
 * content files. One layer description is printed twice with different names, which keeps the base
 * and dribbling layers identical, and both are joined with the shared parameters before parsing.
 * Motion and Direction steer the transitions.
 */
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "platform/AnimatorController.h"
#include "platform/Json.h"

// A footballer's locomotion state machine without clips: on the base and the dribbling layer,
// Idle, Forward and the two turns, which a sharp "Direction" starts from Forward.
inline std::shared_ptr<platform::AnimatorController> LocomotionController() {
  // The %s is filled by snprintf, so any other percent sign in this text would have to be doubled.
  // A Direction of -75 leads from Forward to TurnLeft, while 45 stays in Forward.
  const char* layer = R"({ "name": "%s", "defaultState": "Idle",
    "states": [ { "name": "Idle" }, { "name": "Forward" }, { "name": "TurnLeft" }, { "name": "TurnRight" } ],
    "transitions": [
      { "from": "Idle", "to": "Forward", "conditions": [ { "parameter": "Motion", "mode": "If" } ],
        "duration": 0.1, "fixedDuration": true },
      { "from": "Forward", "to": "TurnLeft", "conditions": [ { "parameter": "Direction", "mode": "Less", "threshold": -60 } ],
        "duration": 0.3, "fixedDuration": true },
      { "from": "Forward", "to": "TurnRight", "conditions": [ { "parameter": "Direction", "mode": "Greater", "threshold": 60 } ],
        "duration": 0.3, "fixedDuration": true } ] })";
  // A layer text longer than 2047 characters would be cut off and leave broken JSON.
  char base[2048], dribbling[2048];
  std::snprintf(base, sizeof base, layer, "Base");
  std::snprintf(dribbling, sizeof dribbling, layer, "Dribbling");
  std::string json = std::string(R"({ "parameters": [
      { "name": "Moving", "type": "Bool" }, { "name": "Motion", "type": "Bool" },
      { "name": "Dribbling", "type": "Bool" }, { "name": "Speed", "type": "Float" },
      { "name": "Direction", "type": "Float" }, { "name": "DirectionA", "type": "Float" },
      { "name": "AngularSpeed", "type": "Float" } ],
    "layers": [ )") + base + ", " + dribbling + "] }";
  return platform::AnimatorController::FromJson(platform::Json::parse(json), "locomotion",
                                                [](const std::string&) { return nullptr; });
}
