#include "ui/instruments/hover_button.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "fonts/layout_fonts.h"
#include "ui/instruments/control_painting.h"

namespace caloriva {
namespace {

constexpr int kBevel = 2;
constexpr int kPaddingX = 10;
constexpr int kPaddingY = 6;
constexpr int kFocusInset = 4;

QFont CaptionTypeface() {
    QFont font = LayoutFont(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

}  // namespace

HoverButton::HoverButton(const QString& text, QWidget* parent)
    : InstrumentButton(parent),
      fontEnter_{CaptionTypeface(), QColor(255, 0, 0)},
      fontLeave_{CaptionTypeface(), QColor(0, 0, 0)} {
    setText(text);
}

void HoverButton::setFontEnter(const CaptionFont& font) {
    if (font == fontEnter_) {
        return;
    }
    fontEnter_ = font;
    updateGeometry();
    update();
}

void HoverButton::setFontLeave(const CaptionFont& font) {
    if (font == fontLeave_) {
        return;
    }
    fontLeave_ = font;
    updateGeometry();
    update();
}

QSize HoverButton::sizeHint() const {
    // Room for the caption in either font, so the button keeps its size as the font swaps.
    QSize caption;
    for (const CaptionFont* font : {&fontEnter_, &fontLeave_}) {
        const QFontMetrics metrics(font->font);
        caption = caption.expandedTo(QSize(metrics.horizontalAdvance(text()), metrics.height()));
    }
    return caption + QSize(2 * (kBevel + kPaddingX), 2 * (kBevel + kPaddingY));
}

QSize HoverButton::minimumSizeHint() const {
    const QFontMetrics metrics(fontLeave_.font);
    return {2 * kBevel + metrics.averageCharWidth() * 3, 2 * kBevel + metrics.height()};
}

void HoverButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const bool down = isDown() || isChecked();
    painter.fillRect(rect(), pal.color(QPalette::Button));
    PaintBevel(painter, rect(), down ? BevelStyle::Sunken : BevelStyle::Raised, pal);

    const CaptionFont& caption = CurrentCaptionFont();
    painter.setFont(caption.font);
    painter.setPen(isEnabled() ? caption.color
                               : pal.color(QPalette::Disabled, QPalette::ButtonText));
    // A pressed face shows its caption one pixel down and right, as if pushed in.
    const QRect textArea =
        rect().adjusted(kBevel, kBevel, -kBevel, -kBevel).translated(down ? 1 : 0, down ? 1 : 0);
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        PaintFocusFrame(painter,
                        rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                        caption.color);
    }
}

}  // namespace caloriva
