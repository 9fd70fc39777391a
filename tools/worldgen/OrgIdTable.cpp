#include "OrgIdTable.h"

// Saved careers refer to organisations by id, so a code keeps its id for good: new codes go at
// the end with new ids; an id is never renumbered or given to another code. Id 100 belongs to
// the friendly match.
const std::vector<OrgIdTable::Entry>& OrgIdTable::Entries() {
  static const std::vector<Entry> entries = {
      {"ENL1", 1},  {"ENL2", 2},  {"ENL3", 3},  {"ESL1", 4},  {"ESL2", 5},  {"ESL3", 6},  {"ITL1", 7},  {"ITL2", 8},
      {"ITL3", 9},  {"DEL1", 10}, {"DEL2", 11}, {"DEL3", 12}, {"FRL1", 13}, {"FRL2", 14}, {"FRL3", 15}, {"PTL1", 16},
      {"PTL2", 17}, {"PTL3", 18}, {"NLL1", 19}, {"NLL2", 20}, {"NLL3", 21}, {"TRL1", 22}, {"TRL2", 23}, {"TRL3", 24},
      {"RUL1", 25}, {"RUL2", 26}, {"RUL3", 27}, {"BRL1", 28}, {"BRL2", 29}, {"BRL3", 30}, {"ARL1", 31}, {"ARL2", 32},
      {"ARL3", 33}, {"MXL1", 34}, {"MXL2", 35}, {"MXL3", 36}, {"USL1", 37}, {"USL2", 38}, {"USL3", 39}, {"JPL1", 40},
      {"JPL2", 41}, {"JPL3", 42}, {"KRL1", 43}, {"KRL2", 44}, {"KRL3", 45}, {"IDL1", 46}, {"IDL2", 47}, {"IDL3", 48},
      {"ENNC", 49}, {"ESNC", 50}, {"ITNC", 51}, {"DENC", 52}, {"FRNC", 53}, {"PTNC", 54}, {"NLNC", 55}, {"TRNC", 56},
      {"RUNC", 57}, {"BRNC", 58}, {"ARNC", 59}, {"MXNC", 60}, {"USNC", 61}, {"JPNC", 62}, {"KRNC", 63}, {"IDNC", 64},
      {"EUSL", 65}, {"EUML", 66}, {"AMSL", 67}, {"ASSL", 68}, {"EUNL", 69}, {"AMNL", 70}, {"ASNL", 71}, {"AFNL", 72},
      {"EUCP", 73}, {"AMCP", 74}, {"ASCP", 75}, {"AFCP", 76}, {"WOCP", 77},
  };
  return entries;
}

int OrgIdTable::IdOf(std::string_view code) {
  for (const Entry& e : Entries())
    if (e.code == code) return e.id;
  return 0;
}
