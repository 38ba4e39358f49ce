// The pictures as the program reads them from its resources: their sizes and full color, the
// window opening further at each position, room for the labels that the main window lays over
// the heater photo, and the icon on white.
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QSize>
#include <string>
#include <vector>

#include "engine/simulation_state.h"

namespace caloriva {
namespace {

struct PictureCase {
    std::string name;
    QImage image;
    QSize size;
};

std::vector<PictureCase> AllPictures() {
    std::vector<PictureCase> cases{{"Heater", HeaterPicture(), QSize(218, 209)},
                                   {"Icon", ApplicationIconImage(), QSize(32, 32)}};
    const QList<QImage> windows = WindowPictures();
    for (int position = 0; position < windows.size(); ++position) {
        cases.push_back({"Window" + std::to_string(position), windows[position], QSize(265, 200)});
    }
    return cases;
}

TEST(Pictures, EachLoadsWithItsSizeInOpaqueFullColor) {
    for (const PictureCase& picture : AllPictures()) {
        SCOPED_TRACE(picture.name);
        ASSERT_FALSE(picture.image.isNull());
        EXPECT_EQ(picture.image.size(), picture.size);
        EXPECT_GE(picture.image.depth(), 24);
        EXPECT_FALSE(picture.image.hasAlphaChannel());
        EXPECT_FALSE(picture.image.isGrayscale());
    }
}

int CountDifferingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

class WindowPicturesTest : public ::testing::Test {
  protected:
    const QList<QImage> pictures_ = WindowPictures();
    const QRect leftHalf_{0, 0, 265 / 2, 200};
    const QRect rightHalf_{265 / 2, 0, 265 - 265 / 2, 200};
};

// Only the right leaf moves: the left leaf and what is seen through it never change.
TEST_F(WindowPicturesTest, LeftHalfIsTheSameAtEveryPosition) {
    ASSERT_EQ(pictures_.size(), kWindowPositionCount);
    for (int position = 1; position < kWindowPositionCount; ++position) {
        EXPECT_EQ(CountDifferingPixels(pictures_[0], pictures_[position], leftHalf_), 0)
            << "position " << position;
    }
}

TEST_F(WindowPicturesTest, RightHalfChangesMoreAtEachPosition) {
    ASSERT_EQ(pictures_.size(), kWindowPositionCount);
    int previous = 0;
    for (int position = 1; position < kWindowPositionCount; ++position) {
        const int changed = CountDifferingPixels(pictures_[0], pictures_[position], rightHalf_);
        EXPECT_GT(changed, previous) << "position " << position;
        previous = changed;
    }
    // Wide open, most of the right half shows something other than the closed leaf.
    EXPECT_GT(previous, rightHalf_.width() * rightHalf_.height() / 2);
}

bool AllLight(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)).lightness() < 200) {
                return false;
            }
        }
    }
    return true;
}

// The main window places the photo at (208, 224) and lays labels over it: the lamp with its
// black "Chauffe" caption on the plain front, the opaque credit label on the small plate. Both
// need a light, plain background, with a margin round the credit for the plate's rim.
TEST(HeaterPicture, LabelsOfTheMainWindowLieOnLightPlainParts) {
    const QImage heater = HeaterPicture();
    ASSERT_FALSE(heater.isNull());
    const QPoint photo(208, 224);
    const QRect lampAndCaption = QRect(248, 368, 33 + 7 + 37, 17).translated(-photo);
    const QRect credit = QRect(360, 400, 46, 13).translated(-photo);
    EXPECT_TRUE(AllLight(heater, lampAndCaption));
    EXPECT_TRUE(AllLight(heater, credit.adjusted(-2, -2, 2, 2)));
    // ...and the rim of the plate shows round the credit.
    EXPECT_FALSE(AllLight(heater, credit.adjusted(-8, -6, 8, 6)));
}

TEST(ApplicationIcon, RedThermometerAndYellowSunOnWhiteInSixteenColors) {
    const QImage icon = ApplicationIconImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
        EXPECT_EQ(icon.pixel(corner), qRgb(255, 255, 255));
    }
    QSet<QRgb> colors;
    int redOnTheLeft = 0;
    int yellowTopRight = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c(icon.pixel(x, y));
            colors.insert(icon.pixel(x, y));
            redOnTheLeft += x < 16 && c.red() > 150 && c.green() < 80 && c.blue() < 80;
            yellowTopRight +=
                x >= 16 && y < 16 && c.red() > 200 && c.green() > 180 && c.blue() < 100;
        }
    }
    EXPECT_LE(colors.size(), 16);
    EXPECT_GE(redOnTheLeft, 30);
    EXPECT_GE(yellowTopRight, 30);
}

TEST(ApplicationIcon, GivesA32PixelIcon) {
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

}  // namespace
}  // namespace caloriva
