#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "app/serializer/stored_type.h"

// The vocabulary of [MS-NRBF], the .NET Remoting Binary Format, as far as our files use it.
namespace lumora::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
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

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
  DateTime = 13,
};

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
// The one member of an enumeration's class.
inline constexpr std::string_view kEnumMember = "value__";
// A date-time keeps its kind in the two bits above the ticks.
inline constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kLocalKind = uint64_t{2} << 62;

inline std::string ClassName(const StoredType& type) { return "Lumora." + std::string(type.name); }

inline size_t SizeOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte: return 1;
    case PrimitiveType::Int16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::DateTime: return 8;
  }
  throw SerializationError("a primitive type that no record uses");
}

inline std::optional<PrimitiveType> PrimitiveOf(const StoredType& type) {
  switch (type.kind) {
    case StoredType::Kind::Bool: return PrimitiveType::Boolean;
    case StoredType::Kind::Int16: return PrimitiveType::Int16;
    case StoredType::Kind::Int32: return PrimitiveType::Int32;
    case StoredType::Kind::Int64: return PrimitiveType::Int64;
    case StoredType::Kind::Float: return PrimitiveType::Single;
    case StoredType::Kind::DateTime: return PrimitiveType::DateTime;
    default: return std::nullopt;
  }
}

// The type of the items, when `type` is stored as an array of primitives.
inline std::optional<PrimitiveType> PrimitiveItemOf(const StoredType& type) {
  if (type.kind == StoredType::Kind::Bytes) return PrimitiveType::Byte;
  return type.kind == StoredType::Kind::List ? PrimitiveOf(*type.item) : std::nullopt;
}

}  // namespace lumora::nrbf
