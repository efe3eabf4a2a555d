#pragma once

#include <string>

#include "app/serializer/stored_type.h"

// The XML form: an element for each member, under a root named after the record. It holds texts,
// booleans, 32-bit integers, enumerations, records and lists of records.
namespace lumora::xml_form {

std::string Write(StoredSource root);

// Throws a SerializationError for anything but a document of the root's type.
void Read(std::string_view document, StoredTarget root);

}  // namespace lumora::xml_form
