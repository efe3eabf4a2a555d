/*
 * Builds a message by following a value along its stored type. PutObject writes an object's head
 * and passes its members or items to PutValue, which writes primitives, texts, enumerations and
 * map entries in place. For other records and arrays it writes a reference and queues them under
 * the same id; Message works through that queue, which grows meanwhile, and then ends the message.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "app/serializer/nrbf.h"
#include "app/serializer/nrbf_format.h"
#include "engine/core/date_time.h"

namespace lumora::nrbf {
namespace {

using Kind = StoredType::Kind;

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;
constexpr std::string_view kLibraryName =
    "Lumora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The test for primitive items comes before the one for lists: a list of Int32 is a
// PrimitiveArray, a list of texts an ObjectArray.
BinaryType BinaryTypeOf(const StoredType& type) {
  if (PrimitiveOf(type)) return BinaryType::Primitive;
  if (PrimitiveItemOf(type)) return BinaryType::PrimitiveArray;
  if (type.kind == Kind::Text) return BinaryType::String;
  return type.kind == Kind::List ? BinaryType::ObjectArray : BinaryType::Class;
}

struct Field {
  std::string_view name;
  const StoredType* type;
};

// Gives the members as the class description shows them: an enumeration has one number, and an
// optional counts as its item.
std::vector<Field> FieldsOf(const StoredType& type) {
  static const StoredType kNumber{Kind::Int32};
  if (type.kind == Kind::Enum) return {{kEnumMember, &kNumber}};
  std::vector<Field> fields;
  for (const auto& member : type.members) {
    // PutObject skips the same members. If the two differed, the values would no longer line up
    // with the description.
    if (!member.place) continue;
    const bool optional = member.type->kind == Kind::Optional;
    fields.push_back({member.name, optional ? member.type->item : member.type});
  }
  return fields;
}

// Records and arrays are referred to where they occur and written later, one after the other.
class Writer {
 public:
  Bytes Message(StoredSource root) {
    Put(RecordType::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(RecordType::BinaryLibrary, kLibraryId);
    PutText(kLibraryName);
    for (waiting_.push_back({kRootId, root}); !waiting_.empty(); waiting_.pop_front()) {
      PutObject(waiting_.front().id, waiting_.front().source);
    }
    Put(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  struct Waiting {
    int32_t id;
    StoredSource source;
  };

  void PutRaw(const void* data, size_t size) {
    const size_t at = out_.size();
    out_.resize(at + size);
    std::copy_n(static_cast<const uint8_t*>(data), size, out_.data() + at);
  }

  // Writes the values back to back at the width of their own types, so an argument's type matters:
  // a RecordType and an int32_t take 1 + 4 = 5 bytes.
  template <class... Values>
  void Put(Values... values) {
    (PutRaw(&values, sizeof values), ...);
  }

  // The length goes out seven bits at a time, lowest first, with the high bit set on all bytes but
  // the last: 300 becomes AC 02.
  void PutText(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Put(uint8_t(length | 0x80));
    Put(uint8_t(length));
    PutRaw(text.data(), text.size());
  }

  void PutValue(const StoredType& type, const void* value) {
    // Comes before the general case for primitives, which would copy the ticks without their kind.
    if (type.kind == Kind::DateTime) {
      Put(uint64_t(static_cast<const DateTime*>(value)->ticks) | kLocalKind);
    } else if (const auto primitive = PrimitiveOf(type)) {
      PutRaw(value, SizeOf(*primitive));
    } else if (type.kind == Kind::Text) {
      Put(RecordType::BinaryObjectString, next_id_++);
      PutText(*static_cast<const std::string*>(value));
    } else if (type.kind == Kind::Optional) {
      // An empty optional is written as null, and PutItems then finds nothing to add. A filled one
      // is written as its bare item.
      if (type.size(value) == 0) Put(RecordType::ObjectNull);
      PutItems({type, value});
    } else if (type.kind == Kind::Enum || type.is_map_entry) {
      // Nothing refers to these, which the format marks with a negative id.
      PutObject(-next_id_++, {type, value});
    } else {
      Put(RecordType::MemberReference, next_id_);
      // The queue keeps the pointer and not the value, so the value must stay in place until its
      // turn comes.
      waiting_.push_back({next_id_++, {type, value}});
    }
  }

  void PutItems(StoredSource list) {
    list.type.for_each(list.value, [&](const void* item) { PutValue(*list.type.item, item); });
  }

  void PutObject(int32_t id, StoredSource source) {
    const StoredType& type = source.type;
    if (type.kind == Kind::Bytes) {
      const Bytes& bytes = *static_cast<const Bytes*>(source.value);
      Put(RecordType::ArraySinglePrimitive, id, int32_t(bytes.size()), PrimitiveType::Byte);
      PutRaw(bytes.data(), bytes.size());
    } else if (type.kind == Kind::List) {
      const auto primitive = PrimitiveItemOf(type);
      Put(primitive ? RecordType::ArraySinglePrimitive : RecordType::ArraySingleObject, id,
          int32_t(type.size(source.value)));
      // The item type stands once, ahead of bare values. Without it, each item brings its own
      // record type.
      if (primitive) Put(*primitive);
      PutItems(source);
    } else {
      PutClass(id, type);
      // Copies four bytes, so an enumeration has to be as wide as an int32_t.
      if (type.kind == Kind::Enum) PutRaw(source.value, sizeof(int32_t));
      for (const auto& member : type.members) {
        if (!member.place) continue;
        member.read(source.value, [&](const void* value) { PutValue(*member.type, value); });
      }
    }
  }

  // The first object of a class describes it; later ones point to that description.
  void PutClass(int32_t id, const StoredType& type) {
    // Types are told apart by address, so each needs one lasting StoredType. The id kept here is
    // negative if the class first occurred as an enumeration or map entry, and later objects refer
    // to it as such.
    const auto [described, is_first] = described_.emplace(&type, id);
    if (!is_first) return Put(RecordType::ClassWithId, id, described->second);

    const std::vector<Field> fields = FieldsOf(type);
    Put(RecordType::ClassWithMembersAndTypes, id);
    PutText(ClassName(type));
    Put(int32_t(fields.size()));
    // The names, the type bytes and the extra details each form a block over all fields, as
    // TakeLayout reads them.
    for (const Field& field : fields) PutText(field.name);
    for (const Field& field : fields) Put(BinaryTypeOf(*field.type));
    for (const Field& field : fields) PutAdditionalInfo(*field.type);
    Put(kLibraryId);
  }

  void PutAdditionalInfo(const StoredType& type) {
    switch (BinaryTypeOf(type)) {
      case BinaryType::Primitive: return Put(*PrimitiveOf(type));
      case BinaryType::PrimitiveArray: return Put(*PrimitiveItemOf(type));
      case BinaryType::Class: PutText(ClassName(type)); return Put(kLibraryId);
      default: return;
    }
  }

  Bytes out_;
  std::deque<Waiting> waiting_;
  std::map<const StoredType*, int32_t> described_;
  // The first two ids belong to the root and the library.
  int32_t next_id_ = kLibraryId + 1;
};

}  // namespace

Bytes Write(StoredSource root) { return Writer().Message(root); }

}  // namespace lumora::nrbf
