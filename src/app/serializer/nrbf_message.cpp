/*
 * Turns the bytes of a message into a table of objects by id, without relating them to stored
 * types yet. Parse takes the header and then one record after another up to MessageEnd. An object
 * nested in another goes into the same table, and its owner keeps just the id. Texts, names and
 * primitive data point into the input, so those bytes must outlive the Message.
 */
#include "app/serializer/nrbf_message.h"

#include <cstring>

namespace lumora::nrbf {
namespace {

// Nested records are parsed by recursion, so this bounds the use of the stack. An object at the
// top has depth 0.
constexpr int kMaxNesting = 32;
constexpr char kCutOff[] = "the message is shorter than it announces";

class Parser {
 public:
  explicit Parser(ByteView bytes) : rest_(bytes), nulls_allowed_(bytes.size()) {}

  Message Parse() {
    Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "not an MS-NRBF message");
    message_.root_id = Take<int32_t>();
    Take<int32_t>();  // The id of the headers, which only remote calls have.
    Require(Take<int32_t>() == kMajorVersion && Take<int32_t>() == kMinorVersion,
            "an unknown version of MS-NRBF");
    for (RecordType type; (type = TakeRecordType()) != RecordType::MessageEnd;) TakeObject(type, 0);
    return std::move(message_);
  }

 private:
  ByteView TakeBytes(uint64_t count) {
    // Each read ends up here, so this one check keeps the parser within the input. The count has
    // 64 bits, so that a large announced size is compared before it is narrowed.
    Require(count <= rest_.size(), kCutOff);
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  size_t TakeCount() {
    const auto count = Take<int32_t>();
    Require(count >= 0, "a negative count");
    return size_t(count);
  }

  // The length comes in groups of seven bits, lowest first, and a set high bit says that another
  // byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 300.
  ByteView TakeText() {
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      Require(shift <= 28, "a text length of more than five bytes");
      const auto byte = Take<uint8_t>();
      length |= uint64_t(byte & 0x7F) << shift;
      if (byte < 0x80) return TakeBytes(length);
    }
  }

  // Passes over libraries: a class is known by its name alone.
  RecordType TakeRecordType() {
    for (;;) {
      const auto type = Take<RecordType>();
      if (type != RecordType::BinaryLibrary) return type;
      Take<int32_t>();
      TakeText();
    }
  }

  Value TakePrimitive(PrimitiveType type) {
    return {Value::Kind::Primitive, type, 0, TakeBytes(SizeOf(type)).data()};
  }

  Value TakeValue(RecordType type, int depth) {
    switch (type) {
      case RecordType::ObjectNull: return {};
      case RecordType::MemberPrimitiveTyped: return TakePrimitive(Take<PrimitiveType>());
      case RecordType::MemberReference: return {Value::Kind::Object, {}, Take<int32_t>()};
      // Any other record must be an object written in place; TakeObject refuses types that are
      // none.
      default: return {Value::Kind::Object, {}, TakeObject(type, depth + 1)};
    }
  }

  int32_t TakeObject(RecordType type, int depth) {
    Require(depth <= kMaxNesting, "objects nested too deeply");
    const auto id = Take<int32_t>();
    const auto [entry, is_new] = message_.objects.try_emplace(id);
    Require(is_new, "two objects with one id");
    // The reference stays good while nested objects are added, since an unordered_map does not
    // move its elements when it grows.
    MessageObject& object = entry->second;

    switch (type) {
      case RecordType::BinaryObjectString:
        object = {MessageObject::Kind::String, TakeText()};
        break;
      case RecordType::ArraySinglePrimitive: TakePrimitiveArray(object); break;
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: TakeObjectArray(object, depth); break;
      case RecordType::ClassWithId:
        // The second id names an object parsed before, or one still being parsed around this one,
        // whose layout is then shared. An object without a layout is refused in TakeMembers.
        TakeMembers(object, message_.Find(Take<int32_t>()).layout, depth);
        break;
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        TakeMembers(object, TakeLayout(type), depth);
        break;
      default: throw SerializationError("an unexpected record type");
    }
    return id;
  }

  void TakePrimitiveArray(MessageObject& array) {
    const uint64_t count = TakeCount();
    array.kind = MessageObject::Kind::PrimitiveArray;
    array.primitive = Take<PrimitiveType>();
    // With 64 bits the product cannot overflow: the count is below 2^31 and an item has at most 8
    // bytes.
    array.data = TakeBytes(count * SizeOf(array.primitive));
  }

  void TakeObjectArray(MessageObject& array, int depth) {
    array.kind = MessageObject::Kind::ObjectArray;
    const size_t count = TakeCount();
    // The array grows as its items are read, so a large announced count alone reserves no memory.
    while (array.values.size() < count) {
      const RecordType type = TakeRecordType();
      if (type == RecordType::ObjectNullMultiple || type == RecordType::ObjectNullMultiple256) {
        const size_t nulls = type == RecordType::ObjectNullMultiple ? TakeCount() : Take<uint8_t>();
        // The allowance is shared by all arrays of the message: one of 1000 bytes may spread at
        // most 1000 nulls over its runs.
        Require(nulls <= count - array.values.size() && nulls <= nulls_allowed_, "too many nulls");
        nulls_allowed_ -= nulls;
        array.values.resize(array.values.size() + nulls);
      } else {
        array.values.push_back(TakeValue(type, depth));
      }
    }
  }

  std::shared_ptr<const ClassLayout> TakeLayout(RecordType type) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = AsText(TakeText());
    const size_t count = TakeCount();
    while (layout->members.size() < count) layout->members.push_back({AsText(TakeText())});
    const ByteView types = TakeBytes(count);
    for (size_t i = 0; i < count; ++i) {
      // The extra details follow after the type bytes of all members, in member order, and so need
      // a loop of their own.
      layout->members[i].primitive = TakeAdditionalInfo(BinaryType(types[i]));
    }
    if (type == RecordType::ClassWithMembersAndTypes) Take<int32_t>();  // Its library.
    return layout;
  }

  // Just the type of a bare primitive is kept. The other details are read to get past them, or the
  // next member would start at the wrong byte.
  std::optional<PrimitiveType> TakeAdditionalInfo(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "an unknown member type");
    if (type == BinaryType::Primitive) return Take<PrimitiveType>();
    if (type == BinaryType::PrimitiveArray) Take<PrimitiveType>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
    if (type == BinaryType::Class) Take<int32_t>();
    return std::nullopt;
  }

  void TakeMembers(MessageObject& object, std::shared_ptr<const ClassLayout> layout, int depth) {
    Require(layout != nullptr, "a class described by an object that is no class");
    object.kind = MessageObject::Kind::Class;
    // Set before the members are read, so that a nested object of the same class can already refer
    // to this one for its layout.
    object.layout = std::move(layout);
    for (const auto& member : object.layout->members) {
      object.values.push_back(member.primitive ? TakePrimitive(*member.primitive)
                                               : TakeValue(TakeRecordType(), depth));
    }
  }

  ByteView rest_;
  // A run of nulls takes no bytes, so it needs a bound of its own.
  size_t nulls_allowed_;
  Message message_;
};

}  // namespace

Message Message::Parse(ByteView bytes) { return Parser(bytes).Parse(); }

const MessageObject& Message::Find(int32_t id) const {
  const auto found = objects.find(id);
  Require(found != objects.end(), "a reference to no object");
  return found->second;
}

}  // namespace lumora::nrbf
