// SPDX-License-Identifier: MIT
#include "store/store_test_support.h"

#include <random>

namespace velmora::store::testing {

TempDir::TempDir() {
    std::random_device random;
    // create_directories accepts a folder that already exists, so only the two random numbers keep
    // parallel tests apart.
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void launch(FileSqlite& store, const std::filesystem::path& documentsDir,
            std::string_view deviceLanguage) {
    store.crearBD(documentsDir);
    store.crearTablaNotificaciones();
    store.insertDatosNotificaciones(1, 1);
    store.crearTablaIdioma();
    store.insertDatosIdioma(1, deviceLanguage);
    store.crearTablaParametros();
    store.deleteTablaParametros();
    store.insertDatosParametros(1, "insertPartidos", 0);
    store.crearTablaPartidos();
    store.deleteTablaPartido();
}

} // namespace velmora::store::testing
