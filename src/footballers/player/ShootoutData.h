#pragma once
#include "footballers/CurveData.h"
#include "platform/Math.h"

// What a shootout swipe asks of the kick.
struct ShootoutData {
  bool isLob = false;
  bool isCurve = false;
  float shotSpeed = 0;
  float shotAngle = 0;
  float shotStrength = 0;
  platform::Vector3 shotStart{0};
  platform::Vector3 shotTarget{0};
  CurveData curveData;
};
