#include "ui/instruments/picture_switcher.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "ui/instruments/accessible_value.h"
#include "ui/instruments/click_detector.h"
#include "ui/instruments/control_painting.h"
#include "ui/instruments/instrument_accessibility.h"
#include "ui/instruments/instrument_painting.h"

namespace caloriva {
namespace {

// The picture switcher as the button it is to the user: pressing it does what a click does.
class PictureAccessible final : public QAccessibleWidget {
  public:
    explicit PictureAccessible(PictureSwitcher* switcher)
        : QAccessibleWidget(switcher, QAccessible::Button), switcher_(*switcher) {}

    QStringList actionNames() const override {
        // Press first: it is the action a screen reader offers by default.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (switcher_.isEnabled()) {
            switcher_.Click();
        }
    }

  private:
    PictureSwitcher& switcher_;
};

}  // namespace

PictureSwitcher::PictureSwitcher(QWidget* parent) : QWidget(parent) {
    UseAccessibleInterface<PictureSwitcher, PictureAccessible>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Image"));
    FollowPicture();
}

void PictureSwitcher::setPictures(const QList<QPixmap>& pictures) {
    pictures_ = pictures;
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs ordered
    // bounds. Index 4 becomes 2 when three pictures remain.
    const int clamped = std::clamp(index_, 0, std::max(count() - 1, 0));
    const bool indexMoved = clamped != index_;
    index_ = clamped;
    // Needed even if the index stays, as the picture behind it may differ.
    FollowPicture();
    if (indexMoved) {
        emit indexChanged(index_);
    }
}

void PictureSwitcher::setIndex(int index) {
    index = std::clamp(index, 0, std::max(count() - 1, 0));
    if (index == index_) {
        return;
    }
    index_ = index;
    FollowPicture();
    emit indexChanged(index_);
}

void PictureSwitcher::setPictureDescriptions(const QStringList& descriptions) {
    if (descriptions == descriptions_) {
        return;
    }
    descriptions_ = descriptions;
    FollowPicture();
}

QSize PictureSwitcher::sizeHint() const {
    if (pictures_.isEmpty()) {
        return QSize(0, 0);
    }
    return RoundedSize(pictures_.at(index_).deviceIndependentSize());
}

void PictureSwitcher::Click() {
    emit clicked();
}

void PictureSwitcher::FollowPicture() {
    // The descriptions may be fewer than the pictures; past their end the bare index is given.
    if (index_ < descriptions_.size()) {
        SetAccessibleValue(*this, descriptions_.at(index_));
    } else {
        SetAccessibleValue(*this, index_);
    }
    updateGeometry();
    // updateGeometry only informs a layout; without one, the widget has to resize itself.
    resize(sizeHint());
    update();
}

void PictureSwitcher::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Covers what a transparent or smaller picture leaves open, as the opaque attribute requires.
    painter.fillRect(rect(), palette().window());
    if (!pictures_.isEmpty()) {
        painter.drawPixmap(QPointF(0.0, 0.0), pictures_.at(index_));
    }
    if (hasFocus()) {
        // Light and dark together, so the frame shows on any picture.
        PaintFocusFrame(painter, rect().adjusted(2, 2, -2, -2), QColor(255, 255, 255));
        PaintFocusFrame(painter, rect().adjusted(3, 3, -3, -3), QColor(0, 0, 0));
    }
}

void PictureSwitcher::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
}

void PictureSwitcher::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(*event, rect())) {
        Click();
    }
}

void PictureSwitcher::keyPressEvent(QKeyEvent* event) {
    if (!ClickDetector::IsClickKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key clicks once; its repeats are swallowed, not passed on to the parent.
    if (!event->isAutoRepeat()) {
        Click();
    }
}

}  // namespace caloriva
