#include "fonts/layout_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <utility>

namespace caloriva {
namespace {

// The faces built into the program as resources, on platforms where it carries them.
void LoadCarriedFonts() {
    const QDir carried(QStringLiteral(":/fonts"));
    for (const QString& file : carried.entryList(QDir::Files)) {
        QFontDatabase::addApplicationFont(carried.filePath(file));
    }
}

}  // namespace

void InstallFontSubstitutions() {
    static const bool loaded = (LoadCarriedFonts(), true);
    (void)loaded;
    // None of these families ships on the platforms the program runs on; all stand for the plain
    // faces the windows and graphs were laid out with, the metric twins that Linux's fontconfig
    // picks for them. A substitute only applies when the family itself is missing.
    const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const std::pair<QString, const QStringList&> substitutions[] = {
        {QStringLiteral("MS Sans Serif"), sansSerif},
        {QStringLiteral("Arial"), sansSerif},
        {QStringLiteral("Small Fonts"), sansSerif},
        {QStringLiteral("Times New Roman"), serif}};
    for (const auto& [family, faces] : substitutions) {
        if (QFont::substitutes(family).isEmpty()) {
            QFont::insertSubstitutions(family, faces);
        }
    }
}

QFont LayoutFont(const QString& family) {
    QFont font(family);
    const QStringList faces = QFont::substitutes(family);
    if (!faces.isEmpty()) {
        font.setFamilies(faces);
    }
    // The glyphs as Linux's fontconfig has them drawn: lightly hinted, in shades of grey. Left
    // to itself, Windows would hint them fully and tint their edges for its screens' subpixels.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace caloriva
