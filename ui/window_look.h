// What the three windows share in looks and texts: the silver face, the fonts given by family and
// pixel height, and the one conversion of a number into the text a label shows.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

namespace caloriva {

// Silver grey (192, 192, 192) with the 3D shades derived from it, black text.
QPalette SilverPalette();

// A font of the given family whose characters are `pixels` high, whatever the screen's dpi.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// The windows' default text font: "MS Sans Serif", 11 px.
QFont WindowFont();

// The display text of a number (four decimals at most, or compact scientific notation).
QString DisplayText(double value);

}  // namespace caloriva
