// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <png.h>

namespace velmora::platform {

// Writes an 8-bit RGBA PNG a few rows at a time, so that the picture it encodes is
// never held whole. The file is laid out as Qt's own PNG writer lays out a premultiplied ARGB
// picture (filters, compression, chunks and resolution), so that a picture written either way is
// the same file byte for byte.
class PngRowWriter {
public:
    PngRowWriter() = default;
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;
    // A file left unfinished is removed.
    ~PngRowWriter();

    // Creates `file` for a picture of `size` pixels at `dotsPerMeter`, and writes its header.
    bool open(const std::filesystem::path& file, QSize size, int dotsPerMeter);
    // Appends `rows` (premultiplied ARGB32, the picture's width) below the rows written so far.
    bool write(const QImage& rows);
    // Writes the end of the file once every row is written, and closes it.
    bool finish();

private:
    bool writeHeader(QSize size, int dotsPerMeter);
    bool writeRows(const QImage& rgba);
    bool writeEnd();
    void close();

    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int width_ = 0;
    int rowsLeft_ = 0;
    bool finished_ = false;
};

} // namespace velmora::platform
