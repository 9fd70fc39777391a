/*
 * Converts between PNG or JPEG bytes and RGBA pixels stored bottom row first. Decode tells the
 * format from the leading bytes and passes the data to the matching decoder, which checks the
 * declared size before it allocates the pixels and flips the rows at the end. EncodePNG needs no
 * flip, since it has libpng walk the rows backwards. Decoding failures are logged and come back as
 * nullopt, while encoding failures give an empty vector without a log entry.
 */
#include "platform/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "platform/Log.h"

namespace platform {

namespace {
void FlipRows(std::vector<std::uint8_t>& rgba, int width, int height) {
  size_t stride = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> row(stride);
  // Swaps rows from both ends towards the middle; with an odd height the middle row stays where it
  // is.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = rgba.data() + y * stride;
    std::uint8_t* b = rgba.data() + (height - 1 - y) * stride;
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

bool SizeOk(long w, long h) {
  // Both sides are bounded before the overload below multiplies them, so the product cannot
  // overflow.
  return w > 0 && h > 0 && w <= ImageCodec::kMaxSide && h <= ImageCodec::kMaxSide;
}

bool SizeOk(long w, long h, std::size_t maxPixels) {
  // The side limit alone is not enough: 8192 by 8192 passes it but has four times the default
  // maxPixels, while 8192 by 2048 just fits.
  return SizeOk(w, h) && static_cast<std::size_t>(w) * static_cast<std::size_t>(h) <= maxPixels;
}

// libjpeg reports fatal errors through error_exit, which must not return.
struct JpegError {
  // Has to stay the first member: libjpeg only knows a pointer to base, and JpegErrorExit casts
  // that back to the whole struct.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  // The text is formatted now, while the decoder's state that it describes still exists.
  info->err->format_message(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings pass but for data that ends before the image does: the decoder would fill the
// rest with grey, and such a file is damaged.
void JpegWarning(j_common_ptr info, int level) {
  int code = info->err->msg_code;
  // Negative levels are warnings, the others trace messages. Handing the two codes to error_exit
  // ends the decode through the long jump, as a fatal error does.
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) info->err->error_exit(info);
}

// Only plain data lives in this frame, so the long jump skips no destructor; out is the caller's.
bool RunJpeg(const std::uint8_t* data, std::size_t size, std::size_t maxPixels, std::vector<std::uint8_t>* out,
             int* width, int* height, char* message) {
  jpeg_decompress_struct info;
  JpegError err;
  // jpeg_std_error fills in every handler, so the two replacements must come after it.
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = JpegErrorExit;
  err.base.emit_message = JpegWarning;
  err.message[0] = 0;
  // Returns 0 when set up and 1 when JpegErrorExit jumps back here, from whichever libjpeg call
  // below failed. The message is copied out because err ends with this frame.
  if (setjmp(err.jump)) {
    std::strncpy(message, err.message, JMSG_LENGTH_MAX);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // The header alone gives the size, so an oversized image is refused before its pixels are
  // allocated.
  if (!SizeOk(info.image_width, info.image_height, maxPixels)) {
    std::strncpy(message, "image too large", JMSG_LENGTH_MAX);
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Must be set between reading the header, which picks a default, and starting the decompression,
  // which uses it. The row loop relies on three bytes per pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  out->assign(static_cast<size_t>(*width) * *height * 4, 255);
  // Each row is decoded as RGB into the front of its RGBA row, then spread from the back.
  while (info.output_scanline < info.output_height) {
    std::uint8_t* dst = out->data() + static_cast<size_t>(info.output_scanline) * *width * 4;
    JSAMPROW rows[1] = {dst};
    jpeg_read_scanlines(&info, rows, 1);
    // Going from the last pixel to the first keeps unread RGB from being overwritten: pixel 1
    // moves from bytes 3 to 5 into bytes 4 to 7, when pixel 2 has already been moved away. Inside
    // a pixel the highest byte goes first for the same reason.
    for (int x = *width - 1; x >= 0; --x) {
      dst[x * 4 + 3] = 255;
      dst[x * 4 + 2] = dst[x * 3 + 2];
      dst[x * 4 + 1] = dst[x * 3 + 1];
      dst[x * 4 + 0] = dst[x * 3 + 0];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
}  // namespace

std::optional<ImageCodec::Pixels> ImageCodec::Decode(const std::uint8_t* data, std::size_t size,
                                                     const std::string& what, std::size_t maxPixels) {
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Eight bytes are what the PNG comparison reads, and they cover the two of the JPEG test as
  // well.
  if (!data || size < 8) {
    Log::Error(what + ": no image data");
    return std::nullopt;
  }
  if (std::memcmp(data, kPng, 8) == 0) return DecodePNG(data, size, what, maxPixels);
  if (data[0] == 0xFF && data[1] == 0xD8) return DecodeJPEG(data, size, what, maxPixels);
  Log::Error(what + ": neither PNG nor JPEG");
  return std::nullopt;
}

std::optional<ImageCodec::Pixels> ImageCodec::DecodePNG(const std::uint8_t* data, std::size_t size,
                                                        const std::string& what, std::size_t maxPixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  // libpng refuses a png_image whose version field is not set; the cleared rest tells it that
  // nothing is allocated yet.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    Log::Error(what + ": damaged PNG (" + image.message + ")");
    png_image_free(&image);
    return std::nullopt;
  }
  if (!SizeOk(image.width, image.height, maxPixels)) {
    Log::Error(what + ": PNG too large");
    png_image_free(&image);
    return std::nullopt;
  }
  // Chosen before the buffer is sized, since PNG_IMAGE_SIZE counts the channels of this format.
  // libpng converts palette, grey and 16-bit images to it.
  image.format = PNG_FORMAT_RGBA;
  Pixels out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  // The row stride of 0 means tightly packed rows. On success libpng releases its own state, so
  // only the failures need png_image_free.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    Log::Error(what + ": damaged PNG (" + image.message + ")");
    png_image_free(&image);
    return std::nullopt;
  }
  FlipRows(out.rgba, out.width, out.height);
  return out;
}

std::optional<ImageCodec::Pixels> ImageCodec::DecodeJPEG(const std::uint8_t* data, std::size_t size,
                                                         const std::string& what, std::size_t maxPixels) {
  Pixels out;
  char message[JMSG_LENGTH_MAX] = {0};
  // RunJpeg may have sized out before it failed; returning nullopt drops those partial pixels.
  if (!RunJpeg(data, size, maxPixels, &out.rgba, &out.width, &out.height, message)) {
    Log::Error(what + ": damaged JPEG (" + message + ")");
    return std::nullopt;
  }
  FlipRows(out.rgba, out.width, out.height);
  return out;
}

std::vector<std::uint8_t> ImageCodec::EncodePNG(const Pixels& in) {
  // libpng gets no buffer length for the pixels, so a size that disagrees with width and height
  // has to be turned away here.
  if (!SizeOk(in.width, in.height) || in.rgba.size() != static_cast<size_t>(in.width) * in.height * 4) return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(in.width);
  image.height = static_cast<png_uint_32>(in.height);
  image.format = PNG_FORMAT_RGBA;
  // A negative stride writes the bottom-first rows top row first.
  png_int_32 stride = -static_cast<png_int_32>(in.width * 4);
  png_alloc_size_t bytes = 0;
  // With no memory given, this call only works out the size needed; the second one writes.
  if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, in.rgba.data(), stride, nullptr)) return {};
  std::vector<std::uint8_t> out(bytes);
  if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, in.rgba.data(), stride, nullptr)) return {};
  // bytes now holds the length really written.
  out.resize(bytes);
  return out;
}

}  // namespace platform
