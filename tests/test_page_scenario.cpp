// The scenario the page's test plays in the browser (tests/web/test_page.mjs), played here on the
// desktop build: its copied table and its graph are the reference files under tests/web/, which
// the page must give byte for byte and pixel for pixel. A change to either is a change to what
// the program shows, to be looked at before the files are written again (they are saved under the
// snapshot folder when they differ). The places the page's test clicks come from
// tests/web/layout.json, held here to the windows' own geometry.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <array>
#include <utility>
#include <vector>

#include "tests/program_test.h"
#include "tests/widget_snapshot.h"
#include "ui/graph_image.h"

namespace caloriva {
namespace {

using ScenarioTest = testing::ProgramTest;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A rectangle as layout.json writes it, [left, top, width, height]: gtest prints it as it reads.
using LayoutRect = std::array<int, 4>;

LayoutRect ToLayoutRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

LayoutRect ToLayoutRect(const QJsonValue& value) {
    const QJsonArray numbers = value.toArray();
    return {numbers[0].toInt(-1), numbers[1].toInt(-1), numbers[2].toInt(-1), numbers[3].toInt(-1)};
}

void SaveForReview(const QString& name, const QByteArray& bytes) {
    QFile file(testing::SnapshotPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(ScenarioTest, AHeatedFixedCountRunCopiesTheReferenceTableAndDrawsTheReferenceGraph) {
    // As the page's test does it, control by control.
    user_.OpenOptions();
    user_.ToggleGraphs();
    user_.SlidePaceTo(1);  // a step every 10 ms
    user_.EnterValue(Parameter::CalculationCount, QStringLiteral("500"));
    user_.SwitchHeater();
    user_.Simulate();
    ASSERT_EQ(user_.TickUntilStopped(1000), 500);
    user_.CopyPoints();

    const QByteArray table = QGuiApplication::clipboard()->text().toUtf8();
    const QByteArray expectedTable =
        FileBytes(QStringLiteral(CALORIVA_WEB_TESTS "/scenario_points.txt"));
    if (table != expectedTable) {
        SaveForReview(QStringLiteral("scenario_points.txt"), table);
    }
    EXPECT_EQ(table, expectedTable);
    EXPECT_TRUE(table.endsWith("\r\n"));

    const QImage graph = user_.OnGraph<GraphImage>(testing::kGraphImage)
                             .image()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage expectedGraph = QImage(QStringLiteral(CALORIVA_WEB_TESTS "/scenario_graph.png"))
                                     .convertToFormat(QImage::Format_RGB32);
    if (graph != expectedGraph) {
        graph.save(testing::SnapshotPath(QStringLiteral("scenario_graph.png")));
    }
    EXPECT_EQ(graph, expectedGraph);
}

// layout.json: each window's place, where PlaceWindow puts it (the frame's top left on the desktop,
// the client area's in the page), and its client area's size; the rectangle of each control the
// page's test clicks, in its window's client area, by layout name; and the pace switch's notches
// (x in the switch, at its middle height).
TEST_F(ScenarioTest, TheLayoutThePageTestClicksIsTheWindows) {
    user_.OpenOptions();
    user_.ToggleGraphs();  // the graph window, with its picture at its size
    const QJsonObject layout =
        QJsonDocument::fromJson(FileBytes(QStringLiteral(CALORIVA_WEB_TESTS "/layout.json")))
            .object();
    const std::vector<std::pair<QString, testing::Window>> windows{
        {QStringLiteral("main"), testing::Window::Main},
        {QStringLiteral("options"), testing::Window::Options},
        {QStringLiteral("graph"), testing::Window::Graph}};
    ASSERT_EQ(layout.size(), static_cast<qsizetype>(windows.size()));
    for (const auto& [key, window] : windows) {
        SCOPED_TRACE(key.toStdString());
        QWidget& shown = user_.WindowOf(window);
        const QJsonObject entry = layout[key].toObject();
        EXPECT_EQ(ToLayoutRect(entry[QStringLiteral("window")]),
                  ToLayoutRect(QRect(shown.pos(), shown.size())));
        const QJsonObject controls = entry[QStringLiteral("controls")].toObject();
        EXPECT_FALSE(controls.isEmpty());
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const QWidget& widget = testing::Control(shown, control.key().toLatin1().constData());
            EXPECT_EQ(ToLayoutRect(control.value()),
                      ToLayoutRect(QRect(widget.mapTo(&shown, QPoint()), widget.size())))
                << control.key().toStdString();
        }
    }

    const auto& paceSwitch = user_.OnOptions<SlideSwitch>(testing::kPaceSwitch);
    std::vector<int> notches;
    for (int position = 0; position < SlideSwitch::kPositionCount; ++position) {
        notches.push_back(PixelOfValue(paceSwitch.ThumbTrack(), position));
    }
    std::vector<int> listed;
    for (const QJsonValue x : layout[QStringLiteral("options")][QStringLiteral("notches")]
                                    [QLatin1String(testing::kPaceSwitch)]
                                        .toArray()) {
        listed.push_back(x.toInt(-1));
    }
    EXPECT_EQ(listed, notches);
}

}  // namespace
}  // namespace caloriva
