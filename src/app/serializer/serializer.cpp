/*
 * Saves and loads records in binary or XML form. The methods that take a file name do their work
 * inside Attempt, which logs a file or serialization error and reports failure. ReadBinary and
 * ReadXml work on bytes in memory without it, so there a SerializationError reaches the caller.
 */
#include "app/serializer/serializer.h"

#include "app/serializer/nrbf.h"
#include "app/serializer/xml_form.h"
#include "app/services/debug_logger.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

template <class Work>
bool Attempt(const std::string& fileName, Work work) {
  try {
    work(Service<FileSystem>());
    return true;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  } catch (const SerializationError& error) {
    Log::Error("{}: {}", fileName, error.what());
  }
  // Reached after one of the two errors above; exceptions of other types pass through to the
  // caller.
  return false;
}

}  // namespace

void Serializer::SetNormalAttributesForFile(const std::string& fileName) {
  FileSystem& files = Service<FileSystem>();
  if (files.Exists(fileName)) files.ClearReadOnly(fileName);
}

bool Serializer::SaveBinary(const std::string& fileName, StoredSource record) {
  return Attempt(fileName, [&](FileSystem& files) {
    SetNormalAttributesForFile(fileName);
    // The record is encoded before the file system is asked to write, so an encoding error leaves
    // the file's contents untouched.
    files.Write(fileName, nrbf::Write(record));
  });
}

std::optional<size_t> Serializer::LoadBinary(const std::string& fileName,
                                             std::span<const StoredTarget> choices) {
  std::optional<size_t> chosen;
  Attempt(fileName, [&](FileSystem& files) {
    // A missing file is no error to Attempt, so the result is told by `chosen`, which stays empty
    // here as it does after a failed read.
    if (!files.Exists(fileName)) return DebugLogger::Log("LoadFromFile NOT exist");
    chosen = nrbf::Read(files.Read(fileName), choices);
  });
  return chosen;
}

void Serializer::ReadBinary(ByteView stream, StoredTarget record) {
  DebugLogger::Log("LoadFromStream ");
  nrbf::Read(stream, {&record, 1});
}

void Serializer::SaveXml(const std::string& fileName, StoredSource record) {
  Attempt(fileName,
          [&](FileSystem& files) { files.Write(fileName, AsBytes(xml_form::Write(record))); });
}

bool Serializer::LoadXml(const std::string& fileName, StoredTarget record) {
  DebugLogger::Log("text file : " + fileName);
  return Attempt(fileName,
                 [&](FileSystem& files) { xml_form::Read(AsText(files.Read(fileName)), record); });
}

void Serializer::ReadXml(ByteView stream, StoredTarget record) {
  DebugLogger::Log("LoadFromTextStream ");
  xml_form::Read(AsText(stream), record);
}

}  // namespace lumora
