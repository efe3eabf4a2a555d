#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace lumora {

// Stored data that is damaged, or that holds something else than was asked for.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the readers and writers know of a C++ type. StoredTypeOf<T> makes these, so the two file
// forms need no templates and can make no type but the one asked for.
struct StoredType {
  enum class Kind {
    Bool,
    Int16,
    Int32,
    Int64,
    Float,
    DateTime,
    Text,
    Bytes,
    Enum,
    Record,
    List,
    Optional
  };

  using Reader = std::function<void(const void* value)>;
  using Filler = std::function<void(void* value)>;

  struct Member {
    std::string_view name;
    const StoredType* type;
    std::function<void(const void* record, const Reader&)> read;
    // Unset for a derived member, which only the XML form writes and nothing reads back.
    std::function<void*(void* record)> place;
  };

  Kind kind;

  // Enum and Record.
  std::string_view name;
  std::span<const std::string_view> value_names;
  std::vector<Member> members;
  // Records of this type exist only while their map is walked, so they are written on the spot.
  bool is_map_entry = false;

  // List, and Optional as a list of at most one item.
  const StoredType* item = nullptr;
  size_t (*size)(const void* list) = nullptr;
  void (*for_each)(const void* list, const Reader&) = nullptr;
  void (*add)(void* list, const Filler&) = nullptr;
  void (*clear)(void* list) = nullptr;
};

// A value of that type, to be written or to be filled.
struct StoredSource {
  const StoredType& type;
  const void* value;
};

struct StoredTarget {
  const StoredType& type;
  void* value;
};

}  // namespace lumora
