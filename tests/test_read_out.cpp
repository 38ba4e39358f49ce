// Read-out: the size it measures for itself is the size a label lays its text out to, and its
// pixels are the label's, for the numbers the main window shows, in both read-out fonts.
#include "ui/instruments/read_out.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <vector>

#include "fonts/layout_fonts.h"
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

// The widget drawn as a screen of that many device pixels per pixel shows it.
QImage Rendered(QWidget& widget, double ratio) {
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

class ReadOutTest : public ::testing::TestWithParam<QFont> {
  protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
};

TEST_P(ReadOutTest, TakesTheSizeALabelLaysItsTextOutTo) {
    ReadOut readOut;
    readOut.setFont(GetParam());
    for (const QString& text : ReadOutTexts()) {
        readOut.setText(text);
        readOut.adjustSize();
        ASSERT_EQ(readOut.size(), LabelSize(GetParam(), text, false)) << text.toStdString();
        ASSERT_EQ(readOut.minimumSizeHint(), readOut.sizeHint()) << text.toStdString();
    }
}

// On the main window's panel, in its colors.
TEST_P(ReadOutTest, DrawsItsTextAsALabelDoes) {
    QPalette colors;
    colors.setColor(QPalette::Window, QColor(133, 152, 124));
    colors.setColor(QPalette::WindowText, QColor(128, 0, 0));
    ReadOut readOut;
    QLabel label;
    for (QLabel* each : {static_cast<QLabel*>(&readOut), &label}) {
        each->setTextFormat(Qt::PlainText);
        each->setFont(GetParam());
        each->setPalette(colors);
        each->setAutoFillBackground(true);
    }
    const std::vector<QString> texts = ReadOutTexts();
    for (std::size_t i = 0; i < texts.size(); i += 7) {
        for (QLabel* each : {static_cast<QLabel*>(&readOut), &label}) {
            each->setText(texts[i]);
            each->adjustSize();
        }
        for (const double ratio : {1.0, 1.5, 2.0}) {
            ASSERT_EQ(Rendered(readOut, ratio), Rendered(label, ratio))
                << texts[i].toStdString() << " at a ratio of " << ratio;
        }
    }
}

TEST_P(ReadOutTest, LeavesOtherTextsAndFramesToTheLabel) {
    ReadOut readOut;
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

// The line laid out in one font is not used for the next.
TEST(ReadOutFontTest, FollowsANewFont) {
    InstallFontSubstitutions();
    const QString text = QStringLiteral("11.7");
    ReadOut readOut;
    readOut.setFont(PixelFont(QStringLiteral("Arial"), 19, true));
    readOut.setText(text);
    readOut.adjustSize();
    const QFont next = PixelFont(QStringLiteral("Times New Roman"), 24);
    readOut.setFont(next);
    readOut.adjustSize();
    QLabel label(text);
    label.setFont(next);
    label.adjustSize();
    EXPECT_EQ(readOut.size(), label.size());
    EXPECT_EQ(Rendered(readOut, 1), Rendered(label, 1));
}

INSTANTIATE_TEST_SUITE_P(ReadOutFonts, ReadOutTest,
                         ::testing::Values(PixelFont(QStringLiteral("Arial"), 19, true),
                                           PixelFont(QStringLiteral("Times New Roman"), 24)),
                         [](const ::testing::TestParamInfo<QFont>& font) {
                             return font.param.family().remove(QLatin1Char(' ')).toStdString();
                         });

}  // namespace
}  // namespace caloriva
