// A read-out of the main window: a label whose number changes at every step and whose size follows
// its text, as any label's does. A label works that size out with three full text layouts at every
// change of text and paints through a fourth, which made the two read-outs a fifth of a step's
// processor time. This one measures its one line of plain text once, to the same size, and draws
// it on its baseline, to the same pixels. Its glyphs come straight from the font, without shaping,
// with the kerning that shaping gives each pair of neighbouring characters, asked once per pair.
#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QRawFont>
#include <optional>

namespace caloriva {

class ReadOutLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ReadOutLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Whether the text is one line of plain text with nothing around it, the case measured here;
    // anything else is sized by the label itself.
    bool IsPlainLine() const;
    // The text's glyphs on its baseline from 0, and its advance; an empty run when the text needs
    // the full shaping (a pair shaped beyond kerning, a character the font lacks, a script of
    // its own).
    const QGlyphRun& Glyphs() const;
    qreal Advance() const;
    // What shaping adds to the first character's advance when the second follows it (a null
    // second: the text's end); none when shaping does more than that to the pair. Asked once per
    // pair and font.
    std::optional<qreal> KerningOf(QChar first, QChar second) const;

    // Worked out again when the text or the font changes.
    mutable QString glyphsText_;
    mutable QGlyphRun glyphs_;
    mutable qreal advance_ = 0;
    mutable QRawFont rawFont_;
    mutable QHash<quint32, std::optional<qreal>> kerning_;
};

}  // namespace caloriva
