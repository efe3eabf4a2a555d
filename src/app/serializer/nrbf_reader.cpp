/*
 * Fills program values from a parsed message. Read picks a choice that fits the root, and the
 * Reader then follows the wanted type: Fill takes one member or item, FillObject checks the object
 * it refers to, and FillList and FillRecord lead back to Fill. Targets are written during the
 * walk, so a fault found midway can leave one partly filled.
 */
#include <algorithm>
#include <cstring>

#include "app/serializer/nrbf.h"
#include "app/serializer/nrbf_message.h"
#include "engine/core/date_time.h"

namespace lumora::nrbf {
namespace {

using Kind = StoredType::Kind;

// Objects may be shared, and each use makes a copy. This keeps a small message from unfolding into
// gigabytes.
constexpr size_t kMaxGrowth = 16;
constexpr char kWrongType[] = "a value of another type than its member";

bool IsOfType(const MessageObject& object, const StoredType& type) {
  switch (object.kind) {
    case MessageObject::Kind::String: return type.kind == Kind::Text;
    // For a type that is no array of primitives the left side is empty, which equals no primitive
    // type.
    case MessageObject::Kind::PrimitiveArray: return PrimitiveItemOf(type) == object.primitive;
    case MessageObject::Kind::ObjectArray: return type.kind == Kind::List;
    case MessageObject::Kind::Class:
      return !type.name.empty() && object.layout->name == ClassName(type);
  }
  return false;
}

// The types must agree exactly: a stored Int16 does not fill an Int32.
void FillPrimitive(const Value& value, StoredTarget target) {
  Require(value.kind == Value::Kind::Primitive && PrimitiveOf(target.type) == value.primitive,
          kWrongType);
  // A stored byte may hold any number, while a bool must be 0 or 1, so it is compared instead of
  // copied.
  if (target.type.kind == Kind::Bool) {
    *static_cast<bool*>(target.value) = *value.data != 0;
    return;
  }
  std::memcpy(target.value, value.data, SizeOf(value.primitive));
  // Removes the kind that is stored above the ticks.
  if (target.type.kind == Kind::DateTime) static_cast<DateTime*>(target.value)->ticks &= kTicksMask;
}

// The wanted type leads the way, and no stored type contains itself, so a cycle of references ends
// as a value of the wrong type.
class Reader {
 public:
  Reader(const Message& message, size_t size) : message_(message), budget_(size * kMaxGrowth) {}

  void FillObject(const MessageObject& object, StoredTarget target) {
    Require(IsOfType(object, target.type), kWrongType);
    // The 1 gives even an empty object a price. A message of 100 bytes has a budget of 1600, and a
    // text of 50 bytes costs 51, so it can be used at most 31 times.
    const size_t cost = 1 + object.data.size() + object.values.size();
    Require(cost <= budget_, "too many references to the same objects");
    budget_ -= cost;

    switch (target.type.kind) {
      case Kind::Text: *static_cast<std::string*>(target.value) = AsText(object.data); break;
      case Kind::Bytes:
        static_cast<Bytes*>(target.value)->assign(object.data.begin(), object.data.end());
        break;
      case Kind::Enum:
        Require(object.values.size() == 1, kWrongType);
        // An enumeration is stored as a class with one number, which is written straight into the
        // target as an Int32.
        FillPrimitive(object.values[0], {StoredType{Kind::Int32}, target.value});
        break;
      case Kind::List: FillList(object, target); break;
      default: FillRecord(object, target);
    }
  }

 private:
  void Fill(const Value& value, StoredTarget target) {
    const StoredType& type = target.type;
    if (PrimitiveOf(type)) return FillPrimitive(value, target);
    // Cleared before the test for null, so that a stored null empties an optional. A null for a
    // text, list or record leaves the target as it is, and one for a primitive has already been
    // refused above.
    if (type.kind == Kind::Optional) type.clear(target.value);
    if (value.kind == Value::Kind::Null) return;
    if (type.kind == Kind::Optional) return Add(value, target);
    Require(value.kind == Value::Kind::Object, kWrongType);
    FillObject(message_.Find(value.id), target);
  }

  void Add(const Value& value, StoredTarget list) {
    Require(value.kind != Value::Kind::Null, "a list with a null item");
    list.type.add(list.value, [&](void* item) { Fill(value, {*list.type.item, item}); });
  }

  void FillList(const MessageObject& array, StoredTarget list) {
    list.type.clear(list.value);
    for (const Value& value : array.values) Add(value, list);
    // Runs for arrays of primitives alone, as other arrays have no data. Twelve bytes of Int32
    // give items at 0, 4 and 8.
    for (size_t at = 0; at < array.data.size(); at += SizeOf(array.primitive)) {
      Add({Value::Kind::Primitive, array.primitive, 0, &array.data[at]}, list);
    }
  }

  // Members are matched by name: unknown ones are passed over, missing ones keep their defaults.
  void FillRecord(const MessageObject& object, StoredTarget record) {
    const auto& members = record.type.members;
    for (size_t i = 0; i < object.values.size(); ++i) {
      // The parser adds one value for each member of the layout, so one index serves both.
      const auto member = std::find_if(members.begin(), members.end(), [&](const auto& known) {
        return known.name == object.layout->members[i].name;
      });
      if (member == members.end() || !member->place) continue;
      Fill(object.values[i], {*member->type, member->place(record.value)});
    }
  }

  const Message& message_;
  size_t budget_;
};

}  // namespace

size_t Read(ByteView bytes, std::span<const StoredTarget> choices) {
  const Message message = Message::Parse(bytes);
  const MessageObject& root = message.Find(message.root_id);
  for (size_t i = 0; i < choices.size(); ++i) {
    if (!IsOfType(root, choices[i].type)) continue;
    Reader(message, bytes.size()).FillObject(root, choices[i]);
    return i;
  }
  throw SerializationError("the message holds a record of another type");
}

}  // namespace lumora::nrbf
