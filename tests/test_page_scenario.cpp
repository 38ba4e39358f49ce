// The scenario the page's test plays in the browser (tests/web/test_page.mjs), played here on the
// desktop build: its copied table and its graph are the reference files under tests/web/, which
// the page must give byte for byte and pixel for pixel. A change to either is a change to what
// the program shows, to be looked at before the files are written again (they are saved under the
// snapshot folder when they differ).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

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

}  // namespace
}  // namespace caloriva
