#pragma once

#include "data/records/image_info.h"
#include "data/records/list_configs.h"
#include "engine/core/bytes.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumora {

// Fetches content for the DataManager from the packed data and the picture server, and watches for
// the network's return. Every request is answered once, on a later frame.
class ServerConnector : public Component {
 public:
  using ListHandler = Callback<const ImagesInfo&>;
  using BytesHandler = Callback<bool, const Bytes&>;

  // Starts the reachability poll, whose first check runs inside this call.
  void Init();

  // The server's catalogue, or the packed one when the server gives none.
  void GetImagesList(ListHandler handler);
  // These two try the packed data first and the server second.
  void GetImageAsset(const ImageInfo& imageInfo, BytesHandler handler);
  void GetImageAsset3D(const ImageInfo& imageInfo, BytesHandler handler);

  // The packed catalogue; an empty one when it cannot be read.
  void GetLocalStreamData(ListHandler handler);
  // A file of the packed data.
  void GetLocalStreamData(std::string path, BytesHandler handler, Callback<> notFoundHandler);

  void SendDirectServerRequestForTextResponse(std::string url,
                                              Callback<bool, std::string_view> handler);
  void SendDirectServerRequestForBinaryResponse(std::string url, BytesHandler handler);

  Event<> OnInternetAppeared;
  ListCategoriesConfig listCategoriesConfig;

 private:
  Routine PollReachability();
  void GetFile(const std::string& packed_path, const std::string& url, BytesHandler handler);

  bool m_internetAvailable = false;
};

}  // namespace lumora
