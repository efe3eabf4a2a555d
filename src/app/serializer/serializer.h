#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "app/serializer/stored_type_of.h"

namespace lumora {

// Turns records into files and back, in the binary form (MS-NRBF) or as XML. Include it from
// source files only; a record describes itself without it (see stored_type_of.h).
//
// The file operations log their failures: a failed load gives nothing, and after a failed save the
// file's earlier content stands. A save tells whether it wrote the file. The stream operations
// throw a SerializationError.
class Serializer {
 public:
  template <class T>
  static bool SaveToFile(const std::string& fileName, const T& serializableObject) {
    return SaveBinary(fileName, {StoredTypeOf<T>(), &serializableObject});
  }

  template <class T>
  static std::optional<T> LoadFromFile(const std::string& fileName) {
    T record{};
    const StoredTarget choices[] = {Into(record)};
    if (!LoadBinary(fileName, choices)) return std::nullopt;
    return record;
  }

  // For a file that may hold any of several records with a common base.
  template <class Base, class... Forms>
  static std::shared_ptr<Base> LoadAnyFromFile(const std::string& fileName) {
    const std::tuple made{std::make_shared<Forms>()...};
    const StoredTarget choices[] = {Into(*std::get<std::shared_ptr<Forms>>(made))...};
    const std::shared_ptr<Base> records[] = {std::get<std::shared_ptr<Forms>>(made)...};
    const std::optional<size_t> chosen = LoadBinary(fileName, choices);
    return chosen ? records[*chosen] : nullptr;
  }

  template <class T>
  static T LoadFromStream(ByteView stream) {
    T record{};
    ReadBinary(stream, Into(record));
    return record;
  }

  template <class T>
  static void SaveToTextFile(const std::string& fileName, const T& serializableObject) {
    SaveXml(fileName, {StoredTypeOf<T>(), &serializableObject});
  }

  template <class T>
  static std::optional<T> LoadFromTextFile(const std::string& fileName) {
    T record{};
    if (!LoadXml(fileName, Into(record))) return std::nullopt;
    return record;
  }

  template <class T>
  static T LoadFromTextStream(ByteView stream) {
    T record{};
    ReadXml(stream, Into(record));
    return record;
  }

  // Clears the read-only mark of a file that exists.
  static void SetNormalAttributesForFile(const std::string& fileName);

 private:
  template <class T>
  static StoredTarget Into(T& record) {
    return {StoredTypeOf<T>(), &record};
  }

  static bool SaveBinary(const std::string& fileName, StoredSource record);
  static std::optional<size_t> LoadBinary(const std::string& fileName,
                                          std::span<const StoredTarget> choices);
  static void ReadBinary(ByteView stream, StoredTarget record);
  static void SaveXml(const std::string& fileName, StoredSource record);
  static bool LoadXml(const std::string& fileName, StoredTarget record);
  static void ReadXml(ByteView stream, StoredTarget record);
};

}  // namespace lumora
