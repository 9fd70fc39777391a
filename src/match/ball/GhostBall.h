#pragma once
#include <vector>

#include "match/ball/BallBehaviour.h"
#include "match/ball/TrajectoryPoint.h"
#include "match/ball/TrajectorySegment.h"

class Ball;

// The predictor's copy of the match ball, flown in the prediction scene step by step, recording
// the positions it passes as points grouped into segments that end at ground contacts.
class GhostBall : public BallBehaviour {
 public:
  static GhostBall* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  float radius = 0.11f;
  bool drawGizmos = false;
  // The points' display in an authoring view; a game build draws nothing.
  float gizmoSize = 0.05f;
  platform::Color gizmoPointColor{1, 1, 0, 1}, gizmoCurvePointColor{1, 0.5f, 0, 1}, gizmoSegmentPointColor{1, 0, 0, 1},
      gizmoShadowColor{0, 0, 0, 0.5f};
  std::vector<TrajectoryPoint> points;
  std::vector<TrajectorySegment> segments;
  bool isReady = false;
  float time = 0;
  float distance = 0;

  Ball* ball() const;

  void OnSimulationStart();
  void OnSimulate(float deltaTime);
  void OnSimulationEnd();
  TrajectoryPoint CreatePoint() const;
  TrajectorySegment CreateSegment(const TrajectoryPoint& startPoint) const;
  void OnPointCreated(TrajectoryPoint& point);
  // Segments to predict: 2 for a curving kick, else 1.
  int GetMaxSegment() const { return isCurveMoving ? 2 : 1; }
  float GetMinSpeed() const { return isCurveMoving ? std::min(_minSpeed, 2.0f) : _minSpeed; }
  bool isGrounded() const { return _isGrounded; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnContactBegin(const platform::Contact& contact) override;
  void OnContactStay(const platform::Contact& contact) override;
  void OnContactEnd(const platform::Contact& contact) override;

 private:
  void CloseSegment(const TrajectoryPoint& grounded);
  bool ShouldStop() const;

  float _minSpeed = 3;
  bool _isGrounded = false;
  TrajectoryPoint _point;
  TrajectoryPoint _groundedPoint;
  TrajectorySegment _segment;
};
