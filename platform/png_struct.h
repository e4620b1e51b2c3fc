// libpng's read or write struct with its info struct, made and freed together.
#pragma once

#include <png.h>

namespace platform {

enum class PngDirection { Read, Write };

inline void IgnorePngWarning(png_structp, png_const_charp) {}

template <PngDirection direction>
class PngStruct {
 public:
  // onError must not return (it longjmps); warnings are ignored.
  PngStruct(png_voidp errorData, png_error_ptr onError)
      : png_(direction == PngDirection::Read
                 ? png_create_read_struct(PNG_LIBPNG_VER_STRING, errorData, onError, IgnorePngWarning)
                 : png_create_write_struct(PNG_LIBPNG_VER_STRING, errorData, onError, IgnorePngWarning)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  ~PngStruct() {
    if constexpr (direction == PngDirection::Read) {
      png_destroy_read_struct(&png_, &info_, nullptr);
    } else {
      png_destroy_write_struct(&png_, &info_);
    }
  }
  PngStruct(const PngStruct&) = delete;
  PngStruct& operator=(const PngStruct&) = delete;

  bool valid() const { return png_ != nullptr && info_ != nullptr; }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

}  // namespace platform
