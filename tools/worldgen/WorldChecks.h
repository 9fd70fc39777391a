#pragma once
#include <map>
#include <string>
#include <vector>

#include "World.h"

// The rules the shipped world must satisfy so that every career, cup, continental league,
// national-team path, draw and quick match can be played on it. Each rule looks at the
// records present and reports every record that breaks it.
class WorldChecks {
 public:
  struct Violation {
    std::string rule;
    std::string record;
    std::string detail;
    std::string Message() const;
  };
  struct Context {
    // The organisation ids by code of the build before, when there is one.
    std::map<std::string, int> previousOrgIds;
  };
  using Report = std::vector<Violation>;
  using Check = void (*)(const World&, const Context&, Report&);
  struct Rule {
    std::string name;
    Check check;
  };

  static const std::vector<Rule>& Rules();
  static Report Run(const World& world, const Context& context = {});
  // One rule only; an unknown rule name reports itself.
  static Report Run(const std::string& rule, const World& world, const Context& context = {});
};
