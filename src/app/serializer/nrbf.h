#pragma once

#include "app/serializer/stored_type.h"
#include "engine/core/bytes.h"

// The binary form: one MS-NRBF message whose root is a record or a list.
namespace lumora::nrbf {

Bytes Write(StoredSource root);

// Fills the first of `choices` that has the root's type and gives its index. Throws a
// SerializationError for a damaged message or a root of none of these types.
size_t Read(ByteView message, std::span<const StoredTarget> choices);

}  // namespace lumora::nrbf
