/*
 * Describes C++ types at run time as StoredType values, so that readers and writers can work
 * through void pointers and callbacks. StoredTypeOf selects a Describe overload with a null
 * pointer of the wanted type and keeps the result in a static. Lists, optionals and records ask
 * StoredTypeOf for their item and member types in turn, which links the descriptions by pointer. A
 * record's own Describe lists its members on a RecordDescription, whose finished type is then
 * copied out.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "app/serializer/stored_type.h"
#include "engine/core/bytes.h"
#include "engine/core/date_time.h"

// A record becomes storable by listing its members once, for both file forms:
//
//   static void Describe(auto& stored) {
//     stored.Named("PhotoInfo");
//     stored("Id", &PhotoInfo::Id);
//   }
//
// The record's header needs no include for that.

namespace lumora {

template <class T>
const StoredType& StoredTypeOf();

namespace detail {

template <class Record>
struct RecordDescription {
  void Named(std::string_view name) { type.name = name; }

  // Owner may be a base of Record, so inherited members can be listed too. The void pointer is
  // cast to Record first, because that is the type it was made from.
  template <class T, class Owner>
  void operator()(std::string_view name, T Owner::*member) {
    type.members.push_back(
        {name, &StoredTypeOf<T>(),
         [member](const void* record, const StoredType::Reader& read) {
           read(&(static_cast<const Record*>(record)->*member));
         },
         [member](void* record) -> void* { return &(static_cast<Record*>(record)->*member); }});
  }

  template <class T>
  void Derived(std::string_view name, T (Record::*getter)() const) {
    type.members.push_back(
        {name, &StoredTypeOf<T>(), [getter](const void* record, const StoredType::Reader& read) {
           // The value lives only until read returns, so a reader must not keep the pointer.
           const T value = (static_cast<const Record*>(record)->*getter)();
           read(&value);
         }});
  }

  StoredType type{StoredType::Kind::Record};
};

template <class List, class Item>
StoredType DescribeList() {
  return {.kind = StoredType::Kind::List,
          .item = &StoredTypeOf<Item>(),
          .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
          .for_each =
              [](const void* list, const StoredType::Reader& read) {
                for (const auto& stored : *static_cast<const List*>(list)) {
                  // For a vector this binds to the stored item itself. A map stores pairs with a
                  // const key, so here it makes a converted copy that lasts for one turn of the
                  // loop.
                  const Item& item = stored;
                  read(&item);
                }
              },
          .add =
              [](void* list, const StoredType::Filler& fill) {
                // The item is filled before it is inserted, so a fill that throws leaves the list
                // as it was.
                Item item{};
                fill(&item);
                List& items = *static_cast<List*>(list);
                // Insertion at the end suits vectors and maps alike. For a map the position is
                // only a hint, and a repeated key keeps the entry that came first.
                items.insert(items.end(), std::move(item));
              },
          .clear = [](void* list) { static_cast<List*>(list)->clear(); }};
}

template <class T>
StoredType Describe(std::vector<T>*) {
  return DescribeList<std::vector<T>, T>();
}

inline StoredType Describe(std::pair<int, int>*) {
  RecordDescription<std::pair<int, int>> entry;
  entry.Named("Int32Entry");
  entry("Key", &std::pair<int, int>::first);
  entry("Value", &std::pair<int, int>::second);
  entry.type.is_map_entry = true;
  return entry.type;
}

inline StoredType Describe(std::map<int, int>*) {
  return DescribeList<std::map<int, int>, std::pair<int, int>>();
}

template <class T>
StoredType Describe(std::optional<T>*) {
  using Optional = std::optional<T>;
  static_assert(std::is_class_v<T>, "the binary form has no absent numbers");
  return {
      .kind = StoredType::Kind::Optional,
      .item = &StoredTypeOf<T>(),
      .size = [](const void* v) { return size_t(static_cast<const Optional*>(v)->has_value()); },
      .for_each =
          [](const void* v, const StoredType::Reader& read) {
            if (const Optional& optional = *static_cast<const Optional*>(v)) read(&*optional);
          },
      .add = [](void* v,
                const StoredType::Filler& fill) { fill(&static_cast<Optional*>(v)->emplace()); },
      .clear = [](void* v) { static_cast<Optional*>(v)->reset(); }};
}

// The fallback for types without a closer overload; any class that reaches the last branch must
// have a static Describe.
template <class T>
StoredType Describe(T*) {
  using Kind = StoredType::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return {Kind::Bool};
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return {Kind::Int16};
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return {Kind::Int32};
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return {Kind::Int64};
  } else if constexpr (std::is_same_v<T, float>) {
    return {Kind::Float};
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return {Kind::DateTime};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {Kind::Text};
  } else if constexpr (NamedEnum<T>) {
    // The XML form copies enum values as int32_t, so any other size would read or write the wrong
    // number of bytes.
    static_assert(sizeof(T) == sizeof(int32_t));
    return {Kind::Enum, NamesOf(T{}).type, NamesOf(T{}).values};
  } else {
    RecordDescription<T> record;
    T::Describe(record);
    return record.type;
  }
}

inline StoredType Describe(Bytes*) { return {StoredType::Kind::Bytes}; }

}  // namespace detail

template <class T>
const StoredType& StoredTypeOf() {
  // Built on the first call and shared afterwards, so its address can serve as the item or member
  // type elsewhere. A record must not reach its own type through its members, since that would
  // enter this initialisation again while it runs.
  static const StoredType type = detail::Describe(static_cast<T*>(nullptr));
  return type;
}

}  // namespace lumora
