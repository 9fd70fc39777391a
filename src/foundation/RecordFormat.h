#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The record kinds of the binary object-graph format.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// How a member or an array element is typed in class metadata.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The fixed names every record file carries: our library, the system library and the
// generic list type.
class RecordFormat {
 public:
  static constexpr std::string_view libraryName =
      "Touchline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view systemLibraryName =
      "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  static constexpr std::string_view listTypePrefix = "System.Collections.Generic.List`1[[";

  // Bytes of one value of a fixed-size primitive; 0 for the types the reader does not take.
  static constexpr int PrimitiveSize(PrimitiveType type) {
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
  // "System.Collections.Generic.List`1[[" + element's full name + "]]".
  static std::string ListTypeName(std::string_view elementFullName);
  // The element type name of a list type name ("ControlObj" or "System.Single"), or empty.
  static std::string_view ListElementName(std::string_view listTypeName);
  // A type of ours qualified by our library, or a system type by the system library.
  static std::string FullName(std::string_view typeName);
  static std::string SystemFullName(std::string_view typeName);
};
