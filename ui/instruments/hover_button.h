// Push button whose caption changes font and color while the mouse is over it: `FontEnter`
// under the mouse, `FontLeave` otherwise. A raised grey face that sinks while pressed; focusable,
// Space, Enter and Return click it. Its one signal of interest is clicked().
#pragma once

#include <QColor>
#include <QFont>

#include "ui/instruments/instrument_button.h"

namespace caloriva {

// A caption's font together with its color.
struct CaptionFont {
    QFont font;
    QColor color;

    bool operator==(const CaptionFont& other) const {
        return font == other.font && color == other.color;
    }
};

class HoverButton : public InstrumentButton {
    Q_OBJECT
    Q_PROPERTY(caloriva::CaptionFont fontEnter READ fontEnter WRITE setFontEnter)
    Q_PROPERTY(caloriva::CaptionFont fontLeave READ fontLeave WRITE setFontLeave)

  public:
    explicit HoverButton(const QString& text = {}, QWidget* parent = nullptr);

    const CaptionFont& fontEnter() const { return fontEnter_; }
    void setFontEnter(const CaptionFont& font);
    const CaptionFont& fontLeave() const { return fontLeave_; }
    void setFontLeave(const CaptionFont& font);

    // The caption font in force: FontEnter while hovered, FontLeave otherwise.
    const CaptionFont& CurrentCaptionFont() const { return IsHovered() ? fontEnter_ : fontLeave_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CaptionFont fontEnter_;
    CaptionFont fontLeave_;
};

}  // namespace caloriva
