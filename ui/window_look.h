// What the three windows share in looks and texts: the silver face, the fonts given by family and
// pixel height, and the one conversion of a number into the text a label shows.
#pragma once

#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

namespace caloriva {

// Silver grey (192, 192, 192) with the 3D shades derived from it, black text. Defined here, so
// that the instruments' tests, which link the instruments alone, paint on the windows' own face.
inline QPalette SilverPalette() {
    return QPalette(QColor(192, 192, 192));
}

// A font of the given family whose characters are `pixels` high, whatever the screen's dpi.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// The windows' default text font: "MS Sans Serif", 11 px.
QFont WindowFont();

// Gives a child its name and its place, (left, top) and size, in its parent; the windows place
// every control by hand, as they keep their layout when resized.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A named label with its top-left corner at (left, top) that takes the size of its text; a label
// of the program's own kind (a read-out) is placed the same way.
template <typename Label = QLabel>
Label* AutoLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
    auto* label = new Label(parent);
    label->setText(text);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The color of a widget's own text, whatever role its style paints the text in.
void SetTextColor(QWidget& widget, const QColor& color);

// Puts a top-level window at its layout place. In the browser, where the toolkit draws the frame
// around the client area, the place is the client area's.
void PlaceWindow(QWidget& window, int left, int top);

// Makes screen readers see the program's three windows as windows (frames), not as plain areas.
void UseWindowRoles();

// The display text of a number (four decimals at most, or compact scientific notation).
QString DisplayText(double value);

}  // namespace caloriva
