/*
 * Reads arbitrary bytes as each of eight record types and checks that accepted input settles:
 * written, read and written again, it must give the same bytes.
 */
#include "app/serializer/nrbf.h"

#include <cstdlib>

#include "app/serializer/stored_type_of.h"
#include "data/records/cash_image_3d.h"
#include "data/works/saved_works_list.h"

namespace lumora {
namespace {

template <class T>
Bytes Rewritten(ByteView message) {
  T record{};
  const StoredTarget target{StoredTypeOf<T>(), &record};
  nrbf::Read(message, {&target, 1});
  return nrbf::Write({StoredTypeOf<T>(), &record});
}

// Whatever is read must survive being written and read again.
template <class T>
void ReadAs(ByteView message) {
  Bytes written;
  try {
    written = Rewritten<T>(message);
  } catch (const SerializationError&) {
    return;
  }
  // This second pass stays outside the try: a SerializationError on bytes that nrbf::Write itself
  // produced is a finding, so it must escape and end the run.
  if (Rewritten<T>(written) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto read :
       {ReadAs<SavedWorkData>, ReadAs<SavedWorkData3D>, ReadAs<CashImage>, ReadAs<CashImage3D>,
        ReadAs<std::vector<PictureSaves>>, ReadAs<std::vector<PhotoInfo>>,
        ReadAs<std::vector<DailyImageInfo>>, ReadAs<std::vector<ImageInfo>>}) {
    read({data, size});
  }
  return 0;
}

}  // namespace lumora
