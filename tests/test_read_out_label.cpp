// Read-out label: the size it measures for itself is the size a label lays its text out to, for
// the numbers the main window shows, in both read-out fonts, and it still follows its text.
#include "ui/read_out_label.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <vector>

#include "charting/canvas.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

// Every display text of a sweep of times and temperatures, and texts picked for their pairs of
// characters, signs and exponents.
std::vector<QString> ReadOutTexts() {
    std::vector<QString> texts{QStringLiteral("0"),       QStringLiteral("11"),
                               QStringLiteral("1.1"),     QStringLiteral("111.71"),
                               QStringLiteral("-7.4"),    QStringLiteral(" 2E3"),
                               QStringLiteral("-1.2E3"),  QStringLiteral("9.87654321E+15"),
                               QStringLiteral("-0.0001"), QStringLiteral("4086.125")};
    for (int step = 0; step < 1500; ++step) {
        texts.push_back(DisplayText(step * 0.37));
        texts.push_back(DisplayText(-5 + step * 0.0311));
    }
    return texts;
}

QSize LabelSize(const QFont& font, const QString& text, bool framed) {
    QLabel label(text);
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    if (framed) {
        label.setFrameStyle(QFrame::Box);
    }
    label.adjustSize();
    return label.size();
}

class ReadOutLabelTest : public ::testing::TestWithParam<QFont> {
  protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

TEST_P(ReadOutLabelTest, TakesTheSizeALabelLaysItsTextOutTo) {
    ReadOutLabel readOut;
    readOut.setFont(GetParam());
    for (const QString& text : ReadOutTexts()) {
        readOut.setText(text);
        readOut.adjustSize();
        ASSERT_EQ(readOut.size(), LabelSize(GetParam(), text, false)) << text.toStdString();
        ASSERT_EQ(readOut.minimumSizeHint(), readOut.sizeHint()) << text.toStdString();
    }
}

TEST_P(ReadOutLabelTest, LeavesOtherTextsAndFramesToTheLabel) {
    ReadOutLabel readOut;
    readOut.setFont(GetParam());
    for (const QString& text : {QString(), QStringLiteral("12\n3.5"), QStringLiteral("1\t2")}) {
        readOut.setText(text);
        readOut.adjustSize();
        EXPECT_EQ(readOut.size(), LabelSize(GetParam(), text, false)) << text.toStdString();
    }
    readOut.setFrameStyle(QFrame::Box);
    readOut.setText(QStringLiteral("21.5"));
    readOut.adjustSize();
    EXPECT_EQ(readOut.size(), LabelSize(GetParam(), QStringLiteral("21.5"), true));
}

INSTANTIATE_TEST_SUITE_P(ReadOutFonts, ReadOutLabelTest,
                         ::testing::Values(PixelFont(QStringLiteral("Arial"), 19, true),
                                           PixelFont(QStringLiteral("Times New Roman"), 24)),
                         [](const ::testing::TestParamInfo<QFont>& font) {
                             return font.param.family().remove(QLatin1Char(' ')).toStdString();
                         });

}  // namespace
}  // namespace caloriva
