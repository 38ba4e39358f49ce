// Picture switcher: shows one picture of its list at a time, takes that picture's size, and
// reports clicks (what a click does to the index is the caller's business). It takes the
// keyboard focus, shown by a dotted frame, and Space, Return and Enter click it. Accessible name
// "Image"; the accessible description says which picture is shown: its index, or the caller's
// words for it. A screen reader sees a button, whose press is a click.
#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include "ui/instruments/click_detector.h"

namespace caloriva {

class PictureSwitcher : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QList<QPixmap> pictures READ pictures WRITE setPictures)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(
        QStringList pictureDescriptions READ pictureDescriptions WRITE setPictureDescriptions)

  public:
    explicit PictureSwitcher(QWidget* parent = nullptr);

    const QList<QPixmap>& pictures() const { return pictures_; }
    int count() const { return static_cast<int>(pictures_.size()); }
    int index() const { return index_; }

    // Replaces the list; the index is pulled into the new list.
    void setPictures(const QList<QPixmap>& pictures);
    // Kept within 0 to count() - 1 (0 while the list is empty).
    void setIndex(int index);
    // What a screen reader says for each picture, by index; an index without words is spoken.
    const QStringList& pictureDescriptions() const { return descriptions_; }
    void setPictureDescriptions(const QStringList& descriptions);
    // What a click, the keyboard and a screen reader's press all come down to.
    void Click();

    // The size of the picture shown, in device-independent pixels.
    QSize sizeHint() const override;

  signals:
    void indexChanged(int index);
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FollowPicture();

    QList<QPixmap> pictures_;
    QStringList descriptions_;
    int index_ = 0;
    ClickDetector clicks_;
};

}  // namespace caloriva
