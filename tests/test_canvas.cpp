// The drawing layer's raster convention (end point excluded, one pixel per step of the major
// axis), clipping, text boxes, fonts and the picture holder.
#include "charting/canvas.h"
#include "fonts/layout_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "case_name.h"

namespace caloriva {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);

using Pixel = std::pair<int, int>;

std::set<Pixel> PixelsOf(const QImage& image, QRgb color) {
    std::set<Pixel> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

Canvas BlackCanvas(int width, int height) {
    Canvas canvas(width, height);
    canvas.SetBrushColor(kBlack);
    canvas.FillRect(0, 0, width, height);
    return canvas;
}

struct LineCase {
    const char* name;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
    int x0, y0, x1, y1;
};

class LineTo : public ::testing::TestWithParam<LineCase> {};

// Every line paints its start, never its end, exactly one pixel per step along its longer
// side, each within half a pixel of the ideal line.
TEST_P(LineTo, PaintsUpToButNotIncludingItsEnd) {
    const LineCase& c = GetParam();
    Canvas canvas = BlackCanvas(40, 40);
    canvas.SetPenColor(kRed);
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);

    const std::set<Pixel> painted = PixelsOf(canvas.Image(), kRed);
    const int dx = c.x1 - c.x0;
    const int dy = c.y1 - c.y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(painted.size(), static_cast<std::size_t>(steps));
    EXPECT_TRUE(painted.count({c.x0, c.y0}));
    EXPECT_FALSE(painted.count({c.x1, c.y1}));
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    std::set<int> majors;
    for (const auto& [x, y] : painted) {
        const double along =
            xMajor ? static_cast<double>(x - c.x0) / dx : static_cast<double>(y - c.y0) / dy;
        EXPECT_GE(along, 0.0) << x << "," << y;
        EXPECT_LT(along, 1.0) << x << "," << y;
        const double ideal = xMajor ? c.y0 + along * dy : c.x0 + along * dx;
        EXPECT_LE(std::abs((xMajor ? y : x) - ideal), 0.5) << x << "," << y;
        majors.insert(xMajor ? x : y);
    }
    EXPECT_EQ(majors.size(), painted.size());
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineTo,
    ::testing::Values(
        LineCase{"HorizontalRight", 5, 7, 15, 7}, LineCase{"HorizontalLeft", 15, 7, 5, 7},
        LineCase{"VerticalDown", 3, 2, 3, 30}, LineCase{"VerticalUp", 3, 30, 3, 2},
        LineCase{"Diagonal", 2, 2, 12, 12}, LineCase{"DiagonalReversed", 12, 12, 2, 2},
        LineCase{"AntiDiagonal", 2, 20, 20, 2}, LineCase{"Shallow", 1, 1, 30, 8},
        LineCase{"ShallowReversed", 30, 8, 1, 1}, LineCase{"Steep", 10, 1, 14, 35},
        LineCase{"SteepReversedUpLeft", 14, 35, 10, 1}, LineCase{"SingleStep", 20, 20, 21, 21}),
    caloriva::testing::CaseName());

// A line whose ends both lie on the image is walked without clipping; the same line with its end
// just off the image is walked with it. Both must paint the same pixels, ties included.
TEST(Canvas, LinesPaintTheSamePixelsWhetherTheirEndLiesOnTheImageOrNot) {
    constexpr int kSize = 17;
    constexpr int kStart = 8;
    for (int dx = -kStart; dx <= kStart; ++dx) {
        for (int dy = -kStart; dy <= kStart; ++dy) {
            if (dx <= 0 && dy <= 0) {
                continue;  // only an end to the right or below can be put off a smaller image
            }
            Canvas whole = BlackCanvas(kSize, kSize);
            const int width = dx > 0 ? kStart + dx : kSize;
            const int height = dx > 0 ? kSize : kStart + dy;
            Canvas cut = BlackCanvas(width, height);
            for (Canvas* canvas : {&whole, &cut}) {
                canvas->SetPenColor(kRed);
                canvas->MoveTo(kStart, kStart);
                canvas->LineTo(kStart + dx, kStart + dy);
            }
            EXPECT_EQ(whole.Image().copy(0, 0, width, height), cut.Image())
                << "to " << dx << "," << dy;
        }
    }
}

// A curve drawn as one polyline paints what its segments paint one by one: along flat
// stretches, back and forth on a row, up and down a column, over repeated points, off the image
// and in steps between neighbouring pixels, with a plain, a dotted and a doubled pen; and the next
// picture on the same ground clears all of it.
TEST(Canvas, APolylinePaintsWhatItsSegmentsPaintOneByOne) {
    const std::vector<QPoint> points{
        {-3, 4},  {0, 4},   {2, 4},   {2, 4},   {5, 4},   {9, 4},   {7, 4},   {3, 4},   {3, 4},
        {3, 7},   {3, 9},   {3, 8},   {3, 2},   {4, 2},   {6, 3},   {8, 3},   {8, 3},   {12, 3},
        {12, 14}, {12, 22}, {15, 22}, {19, 22}, {19, 18}, {19, 9},  {25, 9},  {30, 9},  {30, 9},
        {20, 12}, {21, 13}, {22, 12}, {22, 13}, {23, 14}, {24, 13}, {25, 12}, {-1, 16}, {0, 17},
        {1, 16},  {17, 6},  {16, 7},  {16, 8},  {17, 9}};
    // Only steps between neighbours, on their own.
    const std::vector<QPoint> steps{{36, 28}, {37, 29}, {38, 28}, {38, 29}, {39, 30},
                                    {40, 29}, {41, 28}, {42, 27}, {41, 26}, {40, 27}};
    for (const double ratio : {1.0, 2.0}) {
        for (const PenStyle style : {PenStyle::Solid, PenStyle::Dotted}) {
            const std::string name = "ratio " + std::to_string(static_cast<int>(ratio)) +
                                     (style == PenStyle::Solid ? " solid" : " dotted");
            Canvas polyline(64, 40, ratio);
            Canvas segments(64, 40, ratio);
            for (Canvas* canvas : {&polyline, &segments}) {
                canvas->SetBrushColor(kBlack);
                canvas->FillRect(0, 0, canvas->Width(), canvas->Height());
                canvas->SetPenColor(kRed);
                canvas->SetPenStyle(style);
            }
            polyline.Polyline(points);
            segments.MoveTo(points.front().x(), points.front().y());
            for (const QPoint& point : points) {
                segments.LineTo(point.x(), point.y());
            }
            // The pen ends on the last point either way.
            for (Canvas* canvas : {&polyline, &segments}) {
                canvas->SetPenColor(kGreen);
                canvas->LineTo(0, 0);
                canvas->SetPenColor(kRed);
            }
            polyline.Polyline(steps);
            segments.MoveTo(steps.front().x(), steps.front().y());
            for (const QPoint& point : steps) {
                segments.LineTo(point.x(), point.y());
            }
            EXPECT_EQ(polyline.Image(), segments.Image()) << name;
            polyline.SetBrushColor(kBlack);
            polyline.FillRect(0, 0, polyline.Width(), polyline.Height());
            EXPECT_TRUE(PixelsOf(polyline.Image(), kRed).empty()) << name;
            EXPECT_TRUE(PixelsOf(polyline.Image(), kGreen).empty()) << name;
        }
    }
}

TEST(Canvas, LineToItsOwnStartPaintsNothing) {
    Canvas canvas = BlackCanvas(10, 10);
    canvas.SetPenColor(kRed);
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_TRUE(PixelsOf(canvas.Image(), kRed).empty());
}

TEST(Canvas, ConsecutiveLinesPaintEachJointOnceAndLeaveEarlierDrawingAtTheirEnd) {
    Canvas canvas = BlackCanvas(20, 20);
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(10, 0);
    canvas.LineTo(10, 20);
    canvas.SetPenColor(kRed);
    canvas.MoveTo(2, 5);
    canvas.LineTo(10, 5);  // ends on the green line, which stays green there
    canvas.LineTo(10, 9);  // the joint (10, 5) is this line's start
    const QImage& image = canvas.Image();
    EXPECT_EQ(image.pixel(9, 5), kRed);
    EXPECT_EQ(image.pixel(10, 5), kRed);
    EXPECT_EQ(image.pixel(10, 8), kRed);
    EXPECT_EQ(image.pixel(10, 9), kGreen);
}

TEST(Canvas, DottedPenInksEveryOtherPixelFromTheStart) {
    Canvas canvas = BlackCanvas(20, 3);
    canvas.SetPenColor(kRed);
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.MoveTo(2, 1);
    canvas.LineTo(12, 1);
    for (int x = 0; x < 20; ++x) {
        const bool inked = x >= 2 && x < 12 && (x - 2) % 2 == 0;
        EXPECT_EQ(canvas.Image().pixel(x, 1), inked ? kRed : kBlack) << x;
    }
}

// Lines reaching far off the image, up to the ends of the 32-bit range, paint only what
// crosses the image, along the same ideal line.
TEST(Canvas, LinesFarOffTheImageAreClipped) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    Canvas canvas = BlackCanvas(30, 20);
    canvas.SetPenColor(kRed);
    canvas.MoveTo(kLeast, 4);
    canvas.LineTo(kMost, 4);
    EXPECT_EQ(PixelsOf(canvas.Image(), kRed).size(), 30u);

    Canvas steep = BlackCanvas(30, 20);
    steep.SetPenColor(kRed);
    steep.MoveTo(7, kMost);
    steep.LineTo(7, kLeast);
    EXPECT_EQ(PixelsOf(steep.Image(), kRed).size(), 20u);

    Canvas corner = BlackCanvas(30, 20);
    corner.SetPenColor(kRed);
    corner.MoveTo(kLeast, kLeast);
    corner.LineTo(kMost, kMost);  // passes through (0, 0) ... (19, 19) within a pixel
    const std::set<Pixel> diagonal = PixelsOf(corner.Image(), kRed);
    EXPECT_EQ(diagonal.size(), 20u);
    for (const auto& [x, y] : diagonal) {
        EXPECT_LE(std::abs(x - y), 1);
    }
}

TEST(Canvas, FillRectIsClippedAndExcludesItsRightAndBottomEdges) {
    Canvas canvas = BlackCanvas(10, 10);
    canvas.SetBrushColor(kRed);
    canvas.FillRect(-5, 8, 3, 100);
    const std::set<Pixel> filled = PixelsOf(canvas.Image(), kRed);
    EXPECT_EQ(filled, (std::set<Pixel>{{0, 8}, {1, 8}, {2, 8}, {0, 9}, {1, 9}, {2, 9}}));
}

TEST(Canvas, NewCanvasIsWhiteAndTinyOrHugeSizesDrawNothing) {
    Canvas canvas(3, 2);
    EXPECT_EQ(PixelsOf(canvas.Image(), qRgb(255, 255, 255)).size(), 6u);
    Canvas empty(0, 5);
    empty.MoveTo(0, 0);
    empty.LineTo(5, 5);
    empty.TextOut(0, 0, QStringLiteral("x"));
    EXPECT_TRUE(empty.Image().isNull());
}

TEST(Canvas, TextSitsOnABoxOfTheBrushColorAtItsTopLeftCorner) {
    Canvas canvas = BlackCanvas(80, 40);
    canvas.SetBrushColor(kGreen);
    canvas.SetFont(QStringLiteral("ARIAL"), 8, kRed);
    const QString text = QStringLiteral(" 7E2");
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight();
    canvas.TextOut(10, 5, text);

    const QImage& image = canvas.Image();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inBox = x >= 10 && x < 10 + width && y >= 5 && y < 5 + height;
            const QRgb pixel = image.pixel(x, y);
            if (inBox) {
                // Plain raster glyphs: text color or background, nothing blended.
                EXPECT_TRUE(pixel == kRed || pixel == kGreen) << x << "," << y;
                inked += pixel == kRed;
            } else {
                EXPECT_EQ(pixel, kBlack) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inked, 0);
    // The leading blank leaves the first column of the box bare.
    for (int y = 5; y < 5 + height; ++y) {
        EXPECT_EQ(image.pixel(10, y), kGreen);
    }
}

// The canvas places glyphs itself; it must measure and draw the graph's texts exactly as the
// toolkit's own text drawing does in the same font.
TEST(Canvas, TextsMatchTheToolkitsOwnTextDrawing) {
    const QStringList texts{QStringLiteral("t (s)"), QStringLiteral(" 7E2"),
                            QStringLiteral(" 1.5E3"), QStringLiteral("300"), QStringLiteral("-5"),
                            QStringLiteral("0.0251"), QStringLiteral("11"), QStringLiteral("WAVE"),
                            // The time axis's labels: new numbers at every step.
                            QStringLiteral("12.5"), QStringLiteral("312.25"),
                            QStringLiteral("-287.5"), QStringLiteral("4086.125"),
                            QStringLiteral("1E-5"), QStringLiteral("-9.87654321E+15"),
                            QStringLiteral("1.1"), QStringLiteral("7711.7")};
    for (const char* family : {"ARIAL", "MS Sans Serif"}) {
        for (const QString& text : texts) {
            Canvas canvas = BlackCanvas(120, 20);
            canvas.SetBrushColor(kBlack);
            canvas.SetFont(QString::fromLatin1(family), 8, kRed);
            canvas.TextOut(3, 2, text);

            // The layout's font, drawn as every platform draws it.
            QFont font = LayoutFont(QString::fromLatin1(family));
            font.setPixelSize(11);
            font.setStyleStrategy(QFont::NoAntialias);
            const QFontMetrics metrics(font);
            EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(text))
                << text.toStdString();
            EXPECT_EQ(canvas.TextHeight(), metrics.height());
            QImage expected(120, 20, QImage::Format_RGB32);
            expected.fill(kBlack);
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(kRed));
            painter.drawText(QPoint(3, 2 + metrics.ascent()), text);
            painter.end();
            EXPECT_EQ(canvas.Image(), expected) << family << ": " << text.toStdString();
        }
    }
}

// Near every edge, on either side of the ink's first and last pixel: what lies off the image is
// left out, and nothing else moves.
TEST(Canvas, TextsAtTheEdgesAreCutAsTheToolkitCutsThem) {
    const QString text = QStringLiteral("WAVE 7E2");
    QFont font = LayoutFont(QStringLiteral("ARIAL"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    constexpr int kWidth = 60;
    constexpr int kHeight = 16;
    std::vector<QPoint> places;
    for (int shift = -3; shift <= 3; ++shift) {
        places.insert(places.end(), {QPoint(shift, 2), QPoint(kWidth - width + shift, 2),
                                     QPoint(2, shift), QPoint(2, kHeight - height + shift)});
    }
    for (const QPoint& place : places) {
        Canvas canvas = BlackCanvas(kWidth, kHeight);
        canvas.SetBrushColor(kBlack);
        canvas.SetFont(QStringLiteral("ARIAL"), 8, kRed);
        canvas.TextOut(place.x(), place.y(), text);

        QImage expected(kWidth, kHeight, QImage::Format_RGB32);
        expected.fill(kBlack);
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(kRed));
        painter.drawText(place + QPoint(0, metrics.ascent()), text);
        painter.end();
        EXPECT_EQ(canvas.Image(), expected) << place.x() << "," << place.y();
    }
}

TEST(Canvas, FontsAreGivenInPointsAt96DotsPerInch) {
    EXPECT_EQ(PointsToPixels(8), 11);
    EXPECT_EQ(PointsToPixels(9), 12);
    EXPECT_EQ(PointsToPixels(10), 13);
    EXPECT_EQ(PointsToPixels(12), 16);

    Canvas canvas(10, 10);
    canvas.SetFont(QStringLiteral("ARIAL"), 12, kRed);
    QFont reference(QStringLiteral("Liberation Sans"));
    reference.setPixelSize(16);
    EXPECT_EQ(canvas.TextHeight(), QFontMetrics(reference).height());
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("WWW")),
              QFontMetrics(reference).horizontalAdvance(QStringLiteral("WWW")));
}

TEST(Canvas, ClassicFontNamesResolveToTheInstalledSansSerif) {
    InstallFontSubstitutions();
    InstallFontSubstitutions();  // a second call changes nothing
    EXPECT_EQ(QFont::substitutes(QStringLiteral("MS Sans Serif")).size(), 2);
    for (const char* name : {"ARIAL", "MS Sans Serif"}) {
        QFont font{QString::fromLatin1(name)};
        font.setPixelSize(11);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans")) << name;
    }
}

TEST(PictureHolder, KeepsTheImageAsItWasWhenAssigned) {
    Canvas canvas = BlackCanvas(5, 5);
    PictureHolder picture;
    EXPECT_TRUE(picture.Image().isNull());
    picture.Assign(canvas);
    canvas.SetPenColor(kRed);
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 0);
    EXPECT_EQ(picture.Image().size(), QSize(5, 5));
    EXPECT_TRUE(PixelsOf(picture.Image(), kRed).empty());
    EXPECT_EQ(PixelsOf(canvas.Image(), kRed).size(), 4u);
}

}  // namespace
}  // namespace caloriva
