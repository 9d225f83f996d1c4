// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::text {

// The form of a team name that stands inside an image file name (`replaceCharsImage`); the
// caller puts a folder before it and ".png" after it. Each screen calls its own form:
//   1: Detalles, DetalleEquipo, TablaInglaterra, TablaChampions, DetallePlantilla
//   2: Partidos, DetallesGoleador, Goleadores  (no final lower-casing: "Ñ" gives "N")
//   3: Equipos                                 ("Á", "É", "Í", "Ó" stay as they are)
std::string replaceCharsImage1(std::string_view name);
std::string replaceCharsImage2(std::string_view name);
std::string replaceCharsImage3(std::string_view name);

enum class ImageNameForm { Form1, Form2, Form3 };

std::string replaceCharsImage(ImageNameForm form, std::string_view name);

// Image names are built from names that come from the network. A name that could leave its
// folder or confuse the file system ("/", "\", "..", NUL or any other control byte) is not a
// picture name at all: callers treat it as a picture that cannot be loaded.
bool isSafeImageName(std::string_view imageName);

} // namespace velmora::text
