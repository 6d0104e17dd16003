#include "platform/media/ImageDecoder.h"

#include "engine/storage/Files.h"

#include <png.h>
// libjpeg's header needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>

namespace platform {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};

bool isPng(std::span<const uint8_t> bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::equal(kPngSignature, std::end(kPngSignature), bytes.begin());
}

bool isJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

engine::ImagePtr decodePng(std::span<const uint8_t> bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return nullptr;
    png.format = PNG_FORMAT_RGBA;
    auto image = engine::Image::make(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), int(png.width) * 4, nullptr)) {
        png_image_free(&png);
        return nullptr;
    }
    return image;
}

// libjpeg reports a broken file through error_exit, which must not return.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void leaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

engine::ImagePtr decodeJpeg(std::span<const uint8_t> bytes) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = ignoreJpegMessage;
    // Made before the jump point, so that a jump back skips no constructor
    // and the destructor runs when libjpeg gives up half way.
    std::shared_ptr<engine::Image> image = engine::Image::make(0, 0);
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image->width = int(info.output_width);
    image->height = int(info.output_height);
    image->pixels.resize(image->byteSize());
    const size_t row = size_t(info.output_width) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW at = image->pixels.data() + size_t(info.output_scanline) * row;
        jpeg_read_scanlines(&info, &at, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

} // namespace

engine::ImagePtr ImageDecoder::decode(std::span<const uint8_t> bytes) {
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    return nullptr;
}

engine::ImagePtr ImageDecoder::load(const std::string& file) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!engine::Files::getInstance()->read(file, bytes, why)) return nullptr;
    return decode(bytes);
}

} // namespace platform
