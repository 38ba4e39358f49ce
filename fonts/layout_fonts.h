// The font families the windows and graphs were laid out with, made to stand for the same faces
// on every platform.
#pragma once

#include <QFont>
#include <QString>

namespace caloriva {

// Maps the names of fonts that the program's texts ask for onto the faces they were laid out
// with, and loads those faces first where the program carries them (the Windows build, which
// cannot count on them being installed). Safe to call any number of times; Canvas does it when
// it is built.
void InstallFontSubstitutions();

// A font of a family the layout names, set to the faces that stand for it, so that a platform's
// own face of that name (Windows' Arial) does not take their place, and drawn as on Linux.
QFont LayoutFont(const QString& family);

}  // namespace caloriva
