#pragma once

#include <string>

namespace lumora {

// The object graph of an MS-NRBF message as text, such as `Name{Member:1,List:["a"]}`. It is a
// second reader that shares nothing with the game's and follows the published grammar strictly: it
// throws for whatever that forbids.
std::string DumpNrbf(const std::string& message);

}  // namespace lumora
