#include "footballers/CharacterMotor.h"

#include "platform/ContentReader.h"

void CharacterMotor::Read(const platform::ContentReader& r) {
  r.Get("maxSpeed", sc.maxSpeed);
  r.Get("acceleration", sc.acceleration);
  r.Get("deceleration", sc.deceleration);
}
