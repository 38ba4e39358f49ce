// A read-out of the main window: a label whose number changes at every step and whose size follows
// its text, as any label's does. A label works that size out with three full text layouts at every
// change of text and paints through a fourth, which made the two read-outs a fifth of a step's
// processor time; this one measures its one line of plain text once, to the same size, and draws
// it on its baseline, to the same pixels.
#pragma once

#include <QLabel>

namespace caloriva {

class ReadOutLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ReadOutLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Whether the text is one line of plain text with nothing around it, the case measured here;
    // anything else is sized by the label itself.
    bool IsPlainLine() const;
};

}  // namespace caloriva
