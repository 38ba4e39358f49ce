// Picture switcher: the index kept within the list, the widget taking its picture's size, and
// clicks reported without touching the index.
#include "ui/instruments/picture_switcher.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

// A flat picture with a white corner at the top left and a black one at the bottom right, to
// see that it is drawn whole and from its top-left corner.
QPixmap Picture(QSize size, const QColor& color) {
    // A format without alpha keeps the pixels opaque, so colors read back from a drawing can be
    // compared directly with qRgb values.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(size.width() - 1, size.height() - 1, qRgb(0, 0, 0));
    return QPixmap::fromImage(image);
}

// gtest builds a new fixture for each test, so every test starts with the three pictures loaded
// and index 0. Their sizes differ in both width and height, which lets a size alone tell which
// picture is current.
class PictureSwitcherTest : public ::testing::Test {
  protected:
    PictureSwitcherTest() {
        switcher_.setPictures({Picture(QSize(265, 200), QColor(200, 40, 40)),
                               Picture(QSize(120, 60), QColor(40, 40, 200)),
                               Picture(QSize(30, 90), QColor(40, 160, 40))});
    }

    PictureSwitcher switcher_;
};

// With three pictures the index runs from 0 to 2. Setting 0 again is silent, 1 is reported, 7 is
// held at 2 and reported, 9 is held at 2 again and silent, and -4 is held at 0 and reported: three
// signals in all.
TEST_F(PictureSwitcherTest, TheIndexIsKeptInTheListAndReportedOnlyWhenItMoves) {
    QSignalSpy spy(&switcher_, &PictureSwitcher::indexChanged);
    switcher_.setIndex(0);
    switcher_.setIndex(1);
    switcher_.setIndex(7);
    switcher_.setIndex(9);  // still the last: no change
    switcher_.setIndex(-4);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 2);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 0);
}

TEST_F(PictureSwitcherTest, AShorterListPullsTheIndexIn) {
    switcher_.setIndex(2);
    // The spy is attached after the index is moved to 2, so it counts only what the change of list
    // causes.
    QSignalSpy spy(&switcher_, &PictureSwitcher::indexChanged);
    switcher_.setPictures({Picture(QSize(50, 50), Qt::gray)});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(switcher_.index(), 0);
    EXPECT_EQ(switcher_.size(), QSize(50, 50));
    // With an empty list the index rests at 0 without a signal, as it was there already, and the
    // size hint becomes empty.
    switcher_.setPictures({});
    EXPECT_EQ(switcher_.index(), 0);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(switcher_.sizeHint().isEmpty());
}

TEST_F(PictureSwitcherTest, TheWidgetTakesTheSizeOfItsPicture) {
    EXPECT_EQ(switcher_.size(), QSize(265, 200));
    EXPECT_EQ(switcher_.sizeHint(), QSize(265, 200));
    switcher_.setIndex(1);
    EXPECT_EQ(switcher_.size(), QSize(120, 60));
    switcher_.setIndex(2);
    EXPECT_EQ(switcher_.sizeHint(), QSize(30, 90));
    EXPECT_EQ(switcher_.size(), QSize(30, 90));
}

TEST_F(PictureSwitcherTest, AClickIsReportedAndLeavesTheIndexToTheCaller) {
    QSignalSpy spy(&switcher_, &PictureSwitcher::clicked);
    // Without a position, QTest clicks the center of the widget.
    QTest::mouseClick(&switcher_, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(switcher_.index(), 0);
    QTest::mouseClick(&switcher_, Qt::RightButton);
    QTest::mousePress(&switcher_, Qt::LeftButton);
    // The press lands inside, but (400, 400) lies beyond the 265 by 200 picture, so the release
    // must not complete a click.
    QTest::mouseRelease(&switcher_, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(spy.count(), 1) << "right button and a release off the picture are no clicks";
}

TEST_F(PictureSwitcherTest, TheIndexIsTheAccessibleValue) {
    switcher_.setIndex(2);
    // Qt keeps ownership of the interface it returns, so the test does not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&switcher_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("2"));
}

TEST_F(PictureSwitcherTest, ThePictureIsDrawnWholeFromItsTopLeftCorner) {
    switcher_.setIndex(1);
    const QImage image =
        testing::SaveSnapshot(switcher_, switcher_.sizeHint(), QStringLiteral("picture_switcher"));
    // The size is asserted first because reading a pixel outside the image would give no
    // meaningful color.
    ASSERT_EQ(image.size(), QSize(120, 60));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(60, 30), qRgb(40, 40, 200));
    // The last pixel of a 120 by 60 picture is (119, 59); a shifted, cropped or scaled drawing
    // would lose this single black dot or the white one.
    EXPECT_EQ(image.pixel(119, 59), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace caloriva
