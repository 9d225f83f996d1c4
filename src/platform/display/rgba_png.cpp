// SPDX-License-Identifier: MIT
#include "platform/display/rgba_png.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <vector>

namespace velmora::platform {
namespace {

// libpng reports a refused file by a jump back to the helper that started the step; nothing
// is said, since Qt's reader decodes the same file next and logs its own reason.
[[noreturn]] void refuse(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

struct Reading {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reading() {
        png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
        if (file) {
            std::fclose(file);
        }
    }
};

// The steps that may jump hold nothing that needs destroying: the caller owns it all.
bool readHeader(Reading& r, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(r.png))) {
        return false;
    }
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    int depth = 0;
    int colour = 0;
    int interlace = 0;
    png_get_IHDR(r.png, r.info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (depth != 8 || colour != PNG_COLOR_TYPE_RGB_ALPHA || interlace != PNG_INTERLACE_NONE ||
        png_get_valid(r.png, r.info, PNG_INFO_tRNS)) {
        return false;
    }
#ifdef PNG_IGNORE_ADLER32
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_update_info(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == static_cast<png_size_t>(width) * 4;
}

bool readPixels(Reading& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png))) {
        return false;
    }
    png_read_image(r.png, rows);
    png_read_end(r.png, nullptr);
    return true;
}

} // namespace

std::optional<QImage> readRgbaPng(const std::filesystem::path& file) {
    Reading r;
    r.file = std::fopen(file.c_str(), "rb");
    if (!r.file) {
        return std::nullopt;
    }
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, refuse, ignoreWarning);
    if (!r.png) {
        return std::nullopt;
    }
    r.info = png_create_info_struct(r.png);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!r.info || !readHeader(r, width, height)) {
        return std::nullopt;
    }
    // The file's own byte order: swapping channels is left to the conversion the picture goes
    // through anyway, which does it for a fraction of what libpng's transform costs.
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGBA8888);
    if (image.isNull()) {
        return std::nullopt;
    }
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = image.scanLine(static_cast<int>(y));
    }
    if (!readPixels(r, rows.data())) {
        return std::nullopt;
    }
    image.setDotsPerMeterX(static_cast<int>(png_get_x_pixels_per_meter(r.png, r.info)));
    image.setDotsPerMeterY(static_cast<int>(png_get_y_pixels_per_meter(r.png, r.info)));
    return image;
}

} // namespace velmora::platform
