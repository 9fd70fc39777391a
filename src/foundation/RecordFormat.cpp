#include "foundation/RecordFormat.h"

int RecordFormat::PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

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
