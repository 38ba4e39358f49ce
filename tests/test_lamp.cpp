// Lamp: the active flag's signal, its colors and what a screen reader hears.
#include "ui/instruments/lamp.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>

#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

TEST(LampActive, ReportedOnlyOnARealChange) {
    Lamp lamp;
    QSignalSpy spy(&lamp, &Lamp::activeChanged);
    // A new lamp is already off, so this call changes nothing and must emit nothing.
    lamp.setActive(false);
    EXPECT_EQ(spy.count(), 0);
    lamp.setActive(true);
    lamp.setActive(true);
    lamp.setActive(false);
    // Of the four calls, only the second (off to on) and the fourth (on to off) change the state.
    // The assertion stops the test on a wrong count, because at(0) and at(1) need both entries to
    // exist.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST(LampAccessibility, TheDescriptionFollowsTheState) {
    Lamp lamp;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&lamp);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("éteint"));
    lamp.setActive(true);
    // The same interface is asked again without a new query, so the description has to follow the
    // lamp rather than keep the text of the first call.
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("allumé"));
}

class LampRendering : public ::testing::Test {
  protected:
    QImage Snapshot(const QString& name) { return testing::SaveSnapshot(lamp_, size_, name); }
    QRgb Centre(const QImage& image) const {
        // Integer division gives the exact middle when both sides are odd: 33 by 17 gives pixel
        // (16, 8).
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    Lamp lamp_;
    const QSize size_{33, 17};
};

TEST_F(LampRendering, RedWhenOnMaroonWhenOffInARaisedBezel) {
    const QImage off = Snapshot(QStringLiteral("lamp_off"));
    EXPECT_EQ(Centre(off), qRgb(128, 0, 0));
    lamp_.setActive(true);
    const QImage on = Snapshot(QStringLiteral("lamp_on"));
    EXPECT_EQ(Centre(on), qRgb(255, 0, 0));
    // Raised: light along the top edge, dark along the bottom.
    EXPECT_GT(qGray(on.pixel(size_.width() / 2, 0)), 200);
    // Rows run from 0 to 16, so height - 1 is the last one; height itself would fall outside the
    // image.
    EXPECT_LT(qGray(on.pixel(size_.width() / 2, size_.height() - 1)), 150);
    // The black rim between the bezel and the light.
    EXPECT_EQ(on.pixel(size_.width() / 2, size_.height() - 3), qRgb(0, 0, 0));
}

TEST_F(LampRendering, ColorsCanBeChanged) {
    // The first color of the pair is the one expected at the centre. The on and off pairs differ,
    // so mixing them up would fail one of the two checks below.
    lamp_.setOnColors({QColor(0, 0, 255), QColor(0, 0, 0)});
    lamp_.setOffColors({QColor(0, 0, 128), QColor(0, 0, 0)});
    EXPECT_EQ(Centre(Snapshot(QStringLiteral("lamp_blue_off"))), qRgb(0, 0, 128));
    lamp_.setActive(true);
    EXPECT_EQ(Centre(Snapshot(QStringLiteral("lamp_blue_on"))), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace caloriva
