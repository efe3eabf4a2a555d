#pragma once

#include "engine/core/bytes.h"

namespace lumora {

// The cached form of a catalogue picture: its file exactly as it was fetched.
struct CashImage {
  static void Describe(auto& stored) {
    stored.Named("CashImage");
    stored("Bytes", &CashImage::Bytes);
  }

  lumora::Bytes Bytes;
};

}  // namespace lumora
