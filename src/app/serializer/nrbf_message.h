#pragma once

#include <memory>
#include <unordered_map>

#include "app/serializer/nrbf_format.h"
#include "engine/core/bytes.h"

namespace lumora::nrbf {

// A member or an array item: null, a primitive, or the id of an object.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Object };

  Kind kind = Kind::Null;
  PrimitiveType primitive{};
  int32_t id = 0;
  const uint8_t* data = nullptr;
};

struct ClassLayout {
  struct Member {
    std::string_view name;
    // Set for a member whose value is stored bare, without a record around it.
    std::optional<PrimitiveType> primitive;
  };

  std::string_view name;
  std::vector<Member> members;
};

struct MessageObject {
  enum class Kind { String, Class, PrimitiveArray, ObjectArray };

  Kind kind;
  ByteView data;  // String, PrimitiveArray
  PrimitiveType primitive{};
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;  // Class, ObjectArray
};

// The objects of a message by their ids, as yet without meaning. It points into the parsed bytes.
struct Message {
  // Throws a SerializationError when the bytes do not hold what they announce.
  static Message Parse(ByteView bytes);

  const MessageObject& Find(int32_t id) const;

  int32_t root_id = 0;
  std::unordered_map<int32_t, MessageObject> objects;
};

inline void Require(bool holds, const char* fault) {
  if (!holds) throw SerializationError(fault);
}

}  // namespace lumora::nrbf
