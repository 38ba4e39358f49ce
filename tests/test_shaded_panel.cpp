// Shaded panel: face and shadow colors where they belong, children left where the window puts
// them, and a size hint that makes room for them.
#include "ui/instruments/shaded_panel.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

constexpr QRgb kFace = qRgb(133, 152, 124);
constexpr QRgb kShadow = qRgb(102, 119, 94);

// A panel holding read-outs as the main window lays them out.
class ShadedPanelTest : public ::testing::Test {
  protected:
    ShadedPanelTest() {
        AddLabel(QStringLiteral("Temps (s) :"), QPoint(16, 16), QFont());
        QFont big(QStringLiteral("Arial"));
        big.setPixelSize(19);
        big.setBold(true);
        time_ = AddLabel(QStringLiteral("0"), QPoint(24, 32), big);
        AddLabel(QStringLiteral("Température (°C):"), QPoint(16, 56), QFont());
        QFont serif(QStringLiteral("Times New Roman"));
        serif.setPixelSize(24);
        AddLabel(QStringLiteral("16"), QPoint(24, 72), serif);
    }

    QLabel* AddLabel(const QString& text, QPoint where, const QFont& font) {
        auto* label = new QLabel(text, &panel_);  // owned by the panel
        label->setFont(font);
        label->move(where);
        label->adjustSize();
        return label;
    }

    ShadedPanel panel_;
    QLabel* time_ = nullptr;
};

TEST_F(ShadedPanelTest, ShadowAlongTheTopAndLeftFaceEverywhereElse) {
    const QSize size(169, 121);
    const QImage image = testing::SaveSnapshot(panel_, size, QStringLiteral("shaded_panel"));
    EXPECT_EQ(image.pixel(0, 0), kShadow);
    EXPECT_EQ(image.pixel(1, size.height() / 2), kShadow);
    EXPECT_EQ(image.pixel(size.width() / 2, 1), kShadow);
    EXPECT_EQ(image.pixel(size.width() - 1, size.height() / 2), kFace);
    EXPECT_EQ(image.pixel(size.width() / 2, size.height() - 1), kFace);
    EXPECT_EQ(image.pixel(size.width() - 10, size.height() - 10), kFace);
    // The labels keep their places and show through on the face.
    EXPECT_EQ(time_->pos(), QPoint(24, 32));
    int dark = 0;
    for (int x = 16; x < 80; ++x) {
        dark += qGray(image.pixel(x, 22)) < 80 ? 1 : 0;
    }
    EXPECT_GT(dark, 3) << "the first label's text";
}

// What a step does to the panel: one area is painted again over the last picture. Whether the
// area lies on the face or across an edge, the picture is the one a whole paint gives.
TEST_F(ShadedPanelTest, APartialRepaintGivesThePixelsOfAWholePaint) {
    panel_.resize(169, 121);
    const QImage whole = panel_.grab().toImage();
    for (const QRect& area : {time_->geometry(), QRect(0, 40, 12, 12), QRect(150, 100, 19, 21),
                              QRect(2, 2, 165, 117)}) {
        QImage repainted(whole.size(), whole.format());
        repainted.fill(Qt::black);
        panel_.render(&repainted, area.topLeft(), QRegion(area));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                ASSERT_EQ(repainted.pixel(x, y), whole.pixel(x, y))
                    << "at " << x << ", " << y << " in an area at " << area.x() << ", " << area.y();
            }
        }
    }
}

TEST_F(ShadedPanelTest, ColorsAndShadowWidthCanBeChanged) {
    panel_.setFaceColor(QColor(255, 255, 255));
    panel_.setShadowColors(QColor(0, 0, 0), QColor(0, 0, 255));
    panel_.setShadowWidth(40);  // limited to 16
    EXPECT_EQ(panel_.shadowWidth(), 16);
    const QImage image =
        testing::SaveSnapshot(panel_, QSize(169, 121), QStringLiteral("shaded_panel_recolored"));
    EXPECT_EQ(image.pixel(15, 60), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(17, 60), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(160, 60), qRgb(0, 0, 255));
}

TEST_F(ShadedPanelTest, TheSizeHintKeepsTheChildrenMarginsOnTheFarSides) {
    const QRect children = panel_.childrenRect();
    const QSize hint = panel_.sizeHint();
    EXPECT_EQ(hint.width(), children.right() + 1 + children.left());
    EXPECT_EQ(hint.height(), children.bottom() + 1 + children.top());
    EXPECT_FALSE(ShadedPanel().sizeHint().isEmpty()) << "an empty panel still shows";
}

}  // namespace
}  // namespace caloriva
