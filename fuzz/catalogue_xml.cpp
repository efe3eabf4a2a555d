/*
 * Parses arbitrary bytes as an ImagesInfo text stream, where a SerializationError counts as a
 * normal rejection.
 */
#include "app/serializer/serializer.h"
#include "data/records/image_info.h"

namespace lumora {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    Serializer::LoadFromTextStream<ImagesInfo>({data, size});
  } catch (const SerializationError&) {
  }
  return 0;
}

}  // namespace lumora
