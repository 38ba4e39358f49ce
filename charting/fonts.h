// The font families the windows and graphs were laid out with, made to stand for the same faces
// on every platform.
#pragma once

namespace caloriva {

// Maps the names of fonts that the program's texts ask for onto the faces they were laid out
// with, and loads those faces first where the program carries them (the Windows build, which
// cannot count on them being installed). Safe to call any number of times; Canvas does it when
// it is built.
void InstallFontSubstitutions();

}  // namespace caloriva
