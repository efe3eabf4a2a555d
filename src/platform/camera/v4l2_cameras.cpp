#include "platform/camera/v4l2_cameras.h"

#include <fcntl.h>
#include <glob.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/bytes.h"

namespace lumora {
namespace {

// Frames are converted on the main thread, and a picture has a hundred cells a side at most. The
// driver takes its nearest size.
constexpr int kWantedWidth = 640;
constexpr int kWantedHeight = 480;

class OpenDevice {
 public:
  explicit OpenDevice(const std::string& path)
      : fd_(v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
  OpenDevice(const OpenDevice&) = delete;
  OpenDevice& operator=(const OpenDevice&) = delete;
  ~OpenDevice() {
    if (fd_ >= 0) v4l2_close(fd_);
  }

  int fd() const { return fd_; }
  bool Ask(unsigned long request, void* data) const {
    return fd_ >= 0 && v4l2_ioctl(fd_, request, data) == 0;
  }

  // A webcam has further device files, for its metadata.
  bool Captures() const {
    v4l2_capability info{};
    if (!Ask(VIDIOC_QUERYCAP, &info)) return false;
    const bool per_file = info.capabilities & V4L2_CAP_DEVICE_CAPS;
    return (per_file ? info.device_caps : info.capabilities) & V4L2_CAP_VIDEO_CAPTURE;
  }

  bool FacesFront() const {
    v4l2_control facing{.id = V4L2_CID_CAMERA_ORIENTATION, .value = 0};
    return Ask(VIDIOC_G_CTRL, &facing) && facing.value == V4L2_CAMERA_ORIENTATION_FRONT;
  }

 private:
  int fd_;
};

// libv4l2 converts whatever the camera sends to RGB, and streams behind a plain read.
class V4l2Stream : public CameraStream {
 public:
  explicit V4l2Stream(const std::string& path) : device_(path) {
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = kWantedWidth;
    format.fmt.pix.height = kWantedHeight;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    if (!device_.Ask(VIDIOC_S_FMT, &format)) Fail(path);
    if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) Fail(path, ENOTSUP);
    width_ = int(format.fmt.pix.width);
    height_ = int(format.fmt.pix.height);
    row_bytes_ = std::max(format.fmt.pix.bytesperline, format.fmt.pix.width * 3);
    // With less room than the driver's own figure, the rest of a frame would begin the next one.
    buffer_.resize(std::max<size_t>(FrameBytes(), format.fmt.pix.sizeimage));
    // The first read starts the camera, and tells when another program holds it.
    if (Read() < 0 && errno != EAGAIN) Fail(path);
  }

  bool Poll() override {
    const ssize_t count = Read();
    is_lost_ = count < 0 && errno == ENODEV;
    if (count < ssize_t(FrameBytes())) return false;
    if (frame_.pixels.empty()) frame_ = Image(width_, height_);
    for (int y = 0; y < height_; ++y) {
      const uint8_t* rgb = &buffer_[(height_ - 1 - y) * row_bytes_];
      for (int x = 0; x < width_; ++x, rgb += 3) frame_.At(x, y) = {rgb[0], rgb[1], rgb[2], 255};
    }
    return true;
  }

  const Image& Frame() const override { return frame_; }
  bool IsLost() const override { return is_lost_; }

 private:
  [[noreturn]] static void Fail(const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path);
  }
  size_t FrameBytes() const { return row_bytes_ * height_; }
  ssize_t Read() { return v4l2_read(device_.fd(), buffer_.data(), buffer_.size()); }

  OpenDevice device_;
  int width_ = 0;
  int height_ = 0;
  size_t row_bytes_ = 0;
  Bytes buffer_;
  Image frame_;
  bool is_lost_ = false;
};

bool IsForbidden(const std::string& path) {
  return access(path.c_str(), R_OK | W_OK) != 0 && errno != ENOENT;
}

}  // namespace

bool V4l2Cameras::HasPermission() {
  const std::vector<std::string> files = DeviceFiles();
  return files.empty() || !std::ranges::all_of(files, IsForbidden);
}

std::vector<CameraDevice> V4l2Cameras::Devices() {
  std::vector<CameraDevice> devices;
  for (const std::string& path : DeviceFiles()) {
    const OpenDevice device(path);
    if (device.Captures()) devices.push_back({path, device.FacesFront()});
  }
  return devices;
}

std::unique_ptr<CameraStream> V4l2Cameras::Play(const std::string& name) {
  return std::make_unique<V4l2Stream>(name);
}

std::vector<std::string> V4l2Cameras::DeviceFiles() const {
  if (!only_device_.empty()) return {only_device_};
  glob_t found{};
  glob("/dev/video*", 0, nullptr, &found);
  const std::vector<std::string> files(found.gl_pathv, found.gl_pathv + found.gl_pathc);
  globfree(&found);
  return files;
}

}  // namespace lumora
