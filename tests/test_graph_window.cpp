// The graph window driven as a user drives it: graphs redrawn at every step while "GRAPHIQUES" is
// ticked and at every resize, the curve boxes taking effect at the next redraw, the points copied
// to the real clipboard, and a frame the window system cannot close.
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWindow>
#include <algorithm>
#include <ostream>

#include "case_name.h"
#include "charting/point_table.h"
#include "tests/program_test.h"
#include "tests/user_actions.h"
#include "ui/graph_image.h"

namespace caloriva {
namespace {

using caloriva::testing::Click;
using caloriva::testing::Control;

bool HasColor(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

class GraphWindowTest : public caloriva::testing::ProgramTest {
  protected:
    QCheckBox& GraphsBox() { return user_.OnOptions<QCheckBox>(testing::kGraphsBox); }
    const QImage& Picture() { return user_.OnGraph<GraphImage>(testing::kGraphImage).image(); }

    // "GRAPHIQUES" ticked from the options window, opened as the user opens it.
    void ShowGraphs() {
        user_.OpenOptions();
        user_.ToggleGraphs();
        ASSERT_TRUE(GraphsBox().isChecked());
        ASSERT_TRUE(user_.Graph().isVisible());
    }

    // One step at the default timer pace, where "Simuler" starts the timer.
    void Step() { ASSERT_TRUE(user_.Tick()); }
};

TEST_F(GraphWindowTest, TickedGraphsAreRedrawnAtEveryStepAtTheDefaultSize) {
    ASSERT_NO_FATAL_FAILURE(ShowGraphs());
    user_.Simulate();
    // A curve needs two samples: from the second step on, every step extends it.
    ASSERT_NO_FATAL_FAILURE(Step());
    for (int step = 2; step <= 5; ++step) {
        const QImage before = Picture();
        ASSERT_NO_FATAL_FAILURE(Step());
        ASSERT_EQ(user_.State().SampleCount, step);
        EXPECT_EQ(Picture().size(), QSize(434, 186)) << "step " << step;
        EXPECT_NE(Picture(), before) << "step " << step;
    }
}

TEST_F(GraphWindowTest, ClearedGraphsLeaveTheLastPictureThroughLaterSteps) {
    ASSERT_NO_FATAL_FAILURE(ShowGraphs());
    user_.Simulate();
    ASSERT_NO_FATAL_FAILURE(Step());
    ASSERT_NO_FATAL_FAILURE(Step());
    const QImage last = Picture();
    ASSERT_FALSE(last.isNull());

    Click(GraphsBox());
    ASSERT_FALSE(GraphsBox().isChecked());
    for (int step = 0; step < 3; ++step) {
        ASSERT_NO_FATAL_FAILURE(Step());
    }
    EXPECT_EQ(user_.State().SampleCount, 5);
    EXPECT_EQ(Picture(), last);
}

// The picture is drawn at the window's own pixel density and shown at its logical size.
TEST_F(GraphWindowTest, PictureCarriesTheWindowsDensityAtItsLogicalSize) {
    ShowGraphs();
    user_.Simulate();
    Step();
    Step();
    const auto& image = user_.OnGraph<GraphImage>(testing::kGraphImage);
    EXPECT_EQ(Picture().devicePixelRatio(), user_.Graph().devicePixelRatioF());
    EXPECT_EQ(image.size(), QSize(434, 186));
    EXPECT_EQ(Picture().deviceIndependentSize().toSize(), QSize(434, 186));
}

struct ResizeCase {
    const char* name;
    QSize size;  // as resize() takes it
    QSize graph;
};

std::ostream& operator<<(std::ostream& os, const ResizeCase& c) {
    return os << c.name;
}

class GraphResize : public GraphWindowTest, public ::testing::WithParamInterface<ResizeCase> {};

// A resize redraws at once, and the steps after it keep the new size.
TEST_P(GraphResize, RedrawsAtTheNewSizeNeverBelowTheMinimum) {
    const ResizeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowGraphs());
    user_.Simulate();
    ASSERT_NO_FATAL_FAILURE(Step());
    ASSERT_NO_FATAL_FAILURE(Step());

    user_.Graph().resize(c.size);
    EXPECT_EQ(Picture().size(), c.graph);

    ASSERT_NO_FATAL_FAILURE(Step());
    EXPECT_EQ(Picture().size(), c.graph);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GraphResize,
                         ::testing::Values(ResizeCase{"Enlarged", {700, 450}, {660, 350}},
                                           ResizeCase{"ShortOnly", {140, 130}, {100, 100}},
                                           ResizeCase{"Tiny", {60, 60}, {100, 100}}),
                         caloriva::testing::CaseName());

struct CurveBoxCase {
    const char* name;
    const char* box;
    QRgb color;
    bool tickedAtStart;
};

std::ostream& operator<<(std::ostream& os, const CurveBoxCase& c) {
    return os << c.name;
}

class CurveBox : public GraphWindowTest, public ::testing::WithParamInterface<CurveBoxCase> {};

// A box changes the graph at the next redraw, not when clicked: the picture is a snapshot.
TEST_P(CurveBox, TakesEffectAtTheNextStep) {
    const CurveBoxCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowGraphs());
    user_.Simulate();
    ASSERT_NO_FATAL_FAILURE(Step());
    ASSERT_NO_FATAL_FAILURE(Step());
    const QImage before = Picture();
    ASSERT_EQ(HasColor(before, c.color), c.tickedAtStart);

    QCheckBox& box = user_.OnGraph<QCheckBox>(c.box);
    Click(box);
    ASSERT_NE(box.isChecked(), c.tickedAtStart);
    EXPECT_EQ(Picture(), before);

    ASSERT_NO_FATAL_FAILURE(Step());
    EXPECT_EQ(HasColor(Picture(), c.color), !c.tickedAtStart);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CurveBox,
    ::testing::Values(
        CurveBoxCase{"TemperatureCleared", testing::kTemperatureCurveBox, qRgb(255, 0, 0), true},
        CurveBoxCase{"PowerTicked", testing::kPowerCurveBox, qRgb(255, 255, 0), false},
        CurveBoxCase{"SetPointTicked", testing::kSetPointCurveBox, qRgb(0, 128, 0), false},
        CurveBoxCase{"PerturbationTicked", testing::kPerturbationCurveBox, qRgb(255, 0, 255),
                     false}),
    caloriva::testing::CaseName());

QStringList ClipboardLines() {
    return QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
}

TEST_F(GraphWindowTest, CopyPointsReplacesTheClipboardWithTheStartUpTable) {
    ASSERT_NO_FATAL_FAILURE(ShowGraphs());
    QGuiApplication::clipboard()->setText(QStringLiteral("d\u00e9j\u00e0 l\u00e0\n"));

    user_.CopyPoints();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, QString::fromUtf8(PointTable(user_.State())));
    EXPECT_TRUE(copied.startsWith(
        QStringLiteral("\r\nEvolution de la temp\u00e9rature dans une piece\r\n")));
    EXPECT_TRUE(copied.contains(QStringLiteral("\r\ns\t\u00b0C\tW\t\u00b0C\t%\r\n")));
    // 204 lines, each ended by CR LF, so nothing after the last one.
    const QStringList lines = ClipboardLines();
    ASSERT_EQ(lines.size(), 205);
    EXPECT_EQ(lines[4], QStringLiteral("10\t0\t0\t0\t0"));
    EXPECT_EQ(lines[203], QStringLiteral(" 2E3\t0\t0\t0\t0"));
    EXPECT_TRUE(lines[204].isEmpty());
}

// One copy offers both flavours: a spreadsheet takes the HTML, a text editor the text.
TEST_F(GraphWindowTest, CopyPointsOffersTheTableAsTextAndAsHtmlAtOnce) {
    ShowGraphs();
    user_.Simulate();
    Step();
    Step();
    QGuiApplication::clipboard()->setText(QStringLiteral("autre chose"));

    user_.CopyPoints();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasText());
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_EQ(copied->text(), QString::fromUtf8(PointTable(user_.State())));
    EXPECT_EQ(copied->html(), QString::fromUtf8(PointTableHtml(user_.State())));
    EXPECT_TRUE(
        copied->html().contains(QStringLiteral("<td>Evolution de la temp\u00e9rature dans "
                                               "une piece</td>")));
}

TEST_F(GraphWindowTest, CopyPointsAfterTwoManualHeatedStepsInAWindowOfThree) {
    ASSERT_NO_FATAL_FAILURE(ShowGraphs());
    user_.EnterValue(Parameter::CalculationCount, QStringLiteral("3"));
    ASSERT_EQ(user_.State().CalculationCount, 3);
    user_.SwitchHeater();
    ASSERT_EQ(user_.State().HeaterEnabled, 1);
    // The pace switch to "M", the manual pace where each "Simuler" makes one step.
    QWidget& pace = user_.OnOptions(testing::kPaceSwitch);
    QTest::keyClick(&pace, Qt::Key_Left);
    QTest::keyClick(&pace, Qt::Key_Left);
    ASSERT_EQ(user_.Run().Pace(), 0);
    user_.Simulate();
    user_.Simulate();
    ASSERT_EQ(user_.State().SampleCount, 2);
    // A curve left out of the graph stays in the table.
    Click(user_.OnGraph(testing::kTemperatureCurveBox));
    QGuiApplication::clipboard()->setText(QStringLiteral("autre chose"));

    user_.CopyPoints();
    const QByteArray expected =
        "\r\n"
        "Evolution de la temp\xC3\xA9rature dans une piece\r\n"
        "t\ttemp\tpuiss\tconsigne\tperturb\r\n"
        "s\t\xC2\xB0"
        "C\tW\t\xC2\xB0"
        "C\t%\r\n"
        "10\t16\t 1.2E3\t20\t0\r\n"
        "20\t16.0559\t 1.2E3\t20\t0\r\n"
        "30\t0\t0\t0\t0\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(expected));
}

TEST_F(GraphWindowTest, HasNoCloseBoxAndStaysOpenWhenTheWindowSystemAsksToClose) {
    ASSERT_NO_FATAL_FAILURE(ShowGraphs());
    EXPECT_FALSE(user_.Graph().windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // Delivered to the native window as the window system delivers its close request.
    QCloseEvent close;
    QCoreApplication::sendEvent(user_.Graph().windowHandle(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(user_.Graph().isVisible());
    EXPECT_TRUE(GraphsBox().isChecked());
}

}  // namespace
}  // namespace caloriva
