/*
 * Builds the qualified type names that class metadata carries, and takes the element's name back
 * out of a list type's name.
 */
#include "foundation/RecordFormat.h"

std::string RecordFormat::ListTypeName(std::string_view elementFullName) {
  std::string name(listTypePrefix);
  name += elementFullName;
  name += "]]";
  return name;
}

std::string_view RecordFormat::ListElementName(std::string_view listTypeName) {
  if (!listTypeName.starts_with(listTypePrefix) || !listTypeName.ends_with("]]")) return {};
  std::string_view element =
      listTypeName.substr(listTypePrefix.size(), listTypeName.size() - listTypePrefix.size() - 2);
  // The cut at the first comma drops the library: "System.Single, mscorlib, ..." gives
  // "System.Single"; without a comma the whole element stays.
  return element.substr(0, element.find(','));
}

std::string RecordFormat::FullName(std::string_view typeName) {
  std::string name(typeName);
  name += ", ";
  name += libraryName;
  return name;
}

std::string RecordFormat::SystemFullName(std::string_view typeName) {
  std::string name(typeName);
  name += ", ";
  name += systemLibraryName;
  return name;
}
