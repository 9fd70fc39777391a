#pragma once
#include "platform/Routine.h"
#include "ui/UIMenu.h"

class SetControl;

// The matchday screen's offer to let the game decide the next matches: behind an interstitial
// one match at an "average" boosted strength, behind a rewarded video one to three at a
// "maximum" one. Every simulated match gets a played match's bookkeeping and is saved; the hub
// is then loaded again and shows the last matchday. Registers as current.
class SimulationPanel : public UIMenu {
 public:
  static SimulationPanel* current;
  static void Reset() { current = nullptr; }

  // Loading-screen waits, seconds: before the ad is asked for and before simulating.
  static constexpr float kAdDelay = 2;
  static constexpr float kSimulationDelay = 1;
  // The boosted strengths' bounds.
  static constexpr int kMinStrength = 100;
  static constexpr int kMaxAverageStrength = 800;
  static constexpr int kMaxStrength = 1000;
  // The average boost gives at least the user's strength less this, the maximum one the
  // strongest rival's plus this.
  static constexpr int kStrengthMargin = 100;
  static constexpr const char* kVideoErrorText =
      "Error! (Video could not be started)\nCheck your internet connection or Try again later.";

  SetControl* matchCount = nullptr;

  struct Strengths {
    int average = 0, maximum = 0;
  };
  // From the user's strength and his rivals' in competition 1.
  static Strengths CalcStrength(int userStrength, const std::vector<int>& rivalStrengths);
  // The strengths for the loaded career's competition 1.
  static Strengths CalcStrength();
  // Up to count of the user's next matches simulated with his side at teamStrength, each saved;
  // stops once nothing continues or the calendar is played out. The number simulated.
  static int Simulate(int teamStrength, int count);

  int avgStrength() const { return _avgStrength; }
  int maxStrength() const { return _maxStrength; }
  bool isSimulationActive() const { return _simulationActive; }

  void Exit_Click();
  void Simulate1_Click();
  void Simulate2_Click();
  void Ad1_Completed(bool result);
  void Ad2_Completed(bool result);
  void SimulateMatches(int teamStrength, int count);

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowAd(int option);

  int _avgStrength = 0;
  int _maxStrength = 0;
  // Set once a choice is made: presses while its ad and simulation run are ignored (the hub is
  // loaded again afterwards).
  bool _simulationActive = false;
};
