// Read-out: a label showing one number that changes at every step, its size following its text.
// A label works that size out with three full text layouts at every change of text and paints
// through a fourth; this one lays its one line out once per text, as a static text that gives both
// its width and its painting, to the label's size and pixels. The painter draws the text itself,
// so every platform's font engine places its own glyphs. Anything but one line of plain text is
// left to the label.
#pragma once

#include <QLabel>
#include <QSize>
#include <QStaticText>

namespace caloriva {

class ReadOut : public QLabel {
    Q_OBJECT

  public:
    explicit ReadOut(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // One line of plain text with nothing around it, the case drawn here.
    bool IsPlainLine() const;
    // The text laid out in the widget's font, again only when the text or the font changes.
    const QStaticText& Line() const;

    mutable QStaticText line_;
};

}  // namespace caloriva
