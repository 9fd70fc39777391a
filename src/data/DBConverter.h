#pragma once
#include <cstddef>
#include <functional>
#include <string>

// The developer converter of the shipped data: turns JSON exports of the organisations, teams
// and players ({"list": [...]}) into the record lists the game ships, and builds the shipped
// names table from the players of the running build. No game screen leads to it.
class DBConverter {
 public:
  std::string dataLoadPath;  // folder of the JSON exports, ending in a separator
  std::string dataSavePath;  // folder for the ".bytes" resources, ending in a separator
  // Where the progress lines go ("Orgs Converted [12]"); the diagnostic log when unset.
  std::function<void(const std::string&)> log;

  // Each step returns how many records it wrote. A missing or unreadable export, text that is
  // not JSON, a record that does not fit its type or a file that cannot be written throws
  // std::runtime_error naming the file.
  std::size_t ConvertOrgs();
  std::size_t ConvertTeams();
  std::size_t ConvertPlayers();
  // The names table: every shipped player's name1, but for German players and the players of
  // German clubs and national teams, written as a names database "ndb.bytes".
  std::size_t ConvertNames();
  // The four steps in order.
  void Run();

  // Exports larger than this are refused.
  static constexpr std::size_t maxExportBytes = 64u << 20;

 private:
  template <class Record, class Root>
  std::size_t Convert(const std::string& name, const std::string& line);
  void Report(const std::string& line) const;
};
