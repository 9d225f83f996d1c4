// SPDX-License-Identifier: MIT
#include "platform/display/png_row_writer.h"

#include "platform/log/console_log.h"

#include <system_error>

namespace velmora::platform {
namespace {

void logPngError(png_structp, png_const_charp message) {
    logLine(std::string("PNG: ") + message);
}

} // namespace

PngRowWriter::~PngRowWriter() {
    close();
    std::error_code ignored;
    // The error_code forms keep a failure from throwing out of the destructor.
    if (!finished_ && std::filesystem::is_regular_file(file_, ignored)) {
        std::filesystem::remove(file_, ignored);
    }
}

bool PngRowWriter::open(const std::filesystem::path& file, QSize size, int dotsPerMeter) {
    if (size.isEmpty()) {
        return false;
    }
    file_ = file;
    out_ = std::fopen(file.c_str(), "wb");
    if (!out_) {
        return false;
    }
    // The null error function leaves libpng's own, which jumps to the setjmp; logPngError receives
    // only warnings.
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, logPngError);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) {
        return false;
    }
    png_init_io(png_, out_);
    width_ = size.width();
    rowsLeft_ = size.height();
    return writeHeader(size, dotsPerMeter);
}

// The libpng calls sit in functions of their own that hold nothing to destroy: libpng reports a
// failure by jumping back to the setjmp, past any destructor in between.
bool PngRowWriter::writeHeader(QSize size, int dotsPerMeter) {
    // A setjmp target is valid only while its function is running, so each function that calls
    // libpng this way sets its own.
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(size.width()),
                 static_cast<png_uint_32>(size.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (dotsPerMeter > 0) {
        png_set_pHYs(png_, info_, static_cast<png_uint_32>(dotsPerMeter),
                     static_cast<png_uint_32>(dotsPerMeter), PNG_RESOLUTION_METER);
    }
    png_write_info(png_, info_);
    return true;
}

bool PngRowWriter::write(const QImage& rows) {
    if (!png_ || rows.width() != width_ || rows.height() > rowsLeft_) {
        return false;
    }
    // Unpremultiplied in PNG's byte order, as Qt's writer hands its rows to libpng.
    const QImage rgba = rows.convertToFormat(QImage::Format_RGBA8888);
    if (!writeRows(rgba)) {
        return false;
    }
    // Counted only after success: with 100 rows in bands of 40, 40 and 20 this goes 60, 20, 0, and
    // a failed band leaves finish() refusing.
    rowsLeft_ -= rows.height();
    return true;
}

bool PngRowWriter::writeRows(const QImage& rgba) {
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    for (int y = 0; y < rgba.height(); ++y) {
        png_write_row(png_, rgba.constScanLine(y));
    }
    return true;
}

bool PngRowWriter::finish() {
    if (!png_ || rowsLeft_ != 0 || !writeEnd()) {
        return false;
    }
    png_destroy_write_struct(&png_, &info_);
    // Closing flushes the last buffered bytes, so a full disk may show only here. The stream is
    // gone even when this fails, hence the null below.
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    finished_ = closed;
    return closed;
}

bool PngRowWriter::writeEnd() {
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    png_write_end(png_, nullptr);
    return true;
}

void PngRowWriter::close() {
    if (png_) {
        png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
    }
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
}

} // namespace velmora::platform
