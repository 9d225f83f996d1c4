// SPDX-License-Identifier: MIT
#pragma once

#include <QTemporaryDir>
#include <filesystem>

namespace velmora::testing {

// A scratch directory removed with the test.
class TempDir {
public:
    std::filesystem::path path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

} // namespace velmora::testing
