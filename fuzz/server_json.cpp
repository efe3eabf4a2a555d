/*
 * Runs arbitrary text through both server reply parsers, discarding the results; the catalogue
 * gets a one-entry category list.
 */
#include "data/server/server_replies.h"
#include "engine/core/bytes.h"

namespace lumora {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParseCatalogueReply(AsText({data, size}), {{{CateAsset::Animal, "Animals", "3"}}});
  ParseDailyReply(AsText({data, size}));
  return 0;
}

}  // namespace lumora
