#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/DataType.h"
#include "data/Region.h"

namespace platform {
class Sprite;
}

// The base of organisations, teams and players. Each derived record lists its own fields first
// and then these, under their plain names (DescribeBase). Shipped lists are read afresh on
// every lookup, so records are matched by id, never by identity.
class DataObj {
 public:
  virtual ~DataObj() = default;

  std::int32_t id = 0;
  Region region{};
  std::string country;
  std::string name1;
  std::string name2;

  // Not saved: caches of the short and shown names, the logo and the flag.
  std::string _shortName;
  std::string _name;
  std::shared_ptr<platform::Sprite> _image;
  std::shared_ptr<platform::Sprite> _flag;

  template <class Schema>
  static void DescribeBase(Schema& schema) {
    schema.Field("id", &DataObj::id);
    schema.Field("region", &DataObj::region);
    schema.Field("country", &DataObj::country);
    schema.Field("name1", &DataObj::name1);
    schema.Field("name2", &DataObj::name2);
  }

  // Org, Team or Player by the record's class; None for any other.
  DataType dataType() const;

  // The shown name: the names database's override for (id, data type), else name2; cached.
  const std::string& name();
  // Sets the shown name and the override in the names database, which is not written here.
  void SetName(const std::string& value);
  // Back to name2; the override is removed.
  void ResetName();
  // Drops the cached name, so that the next read asks the names database again.
  void ReloadName();
  // The short or the shown name, cut to maxLength characters and trimmed when longer, upper
  // case when isUpper (the game has one culture, so upperInvariant changes nothing).
  std::string GetName(bool isShort, bool isUpper, int maxLength, bool upperInvariant);
  std::string GetName(int maxLength);

  // The user's logo (Logos + "team_12.png"), else the shipped one; cached once found.
  std::shared_ptr<platform::Sprite> logo() { return GetLogo(); }
  std::shared_ptr<platform::Sprite> GetLogo();
  // The shipped flag of the country; null for a code that is not a plain word.
  std::shared_ptr<platform::Sprite> flag();
  // The cached image, else the shipped sprite at that resource path (cached).
  std::shared_ptr<platform::Sprite> GetImage(const std::string& fileName);

  virtual const std::string& shortName() { return _shortName; }
  virtual void ResetImage() { _image.reset(); }
  virtual void OnNameChanged() {}

 protected:
  DataObj() = default;
  DataObj(const DataObj&) = default;
  DataObj& operator=(const DataObj&) = default;
};
