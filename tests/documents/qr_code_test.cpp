// A QR code made by libqrencode reads back, through zbar's reader, as the text it was made of;
// what no QR code holds is none.

#include "documents/qr_code.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace velmora::testing {
namespace {

// The code as a picture: 4 pixels a module, inside a quiet zone of four modules.
QImage pictureOf(const QrCode& code) {
    constexpr int Scale = 4;
    constexpr int Quiet = 4;
    const int side = (static_cast<int>(code.width) + 2 * Quiet) * Scale;
    QImage picture(side, side, QImage::Format_Grayscale8);
    picture.fill(255);
    for (std::size_t row = 0; row < code.width; ++row) {
        for (std::size_t column = 0; column < code.width; ++column) {
            if (!code.isDark(row, column)) {
                continue;
            }
            for (int y = 0; y < Scale; ++y) {
                for (int x = 0; x < Scale; ++x) {
                    picture.setPixel((static_cast<int>(column) + Quiet) * Scale + x,
                                     (static_cast<int>(row) + Quiet) * Scale + y, qRgb(0, 0, 0));
                }
            }
        }
    }
    return picture;
}

// What zbarimg reads in a picture, or nothing where it is not installed (Wine).
std::optional<std::string> decoded(const QImage& picture) {
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty()) {
        return std::nullopt;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("code.png"));
    EXPECT_TRUE(picture.save(path));
    QProcess process;
    process.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    EXPECT_TRUE(process.waitForFinished(30'000));
    std::string text = process.readAllStandardOutput().toStdString();
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

class QrCodeReadsBack : public ::testing::TestWithParam<std::string> {};

TEST_P(QrCodeReadsBack, AsItsText) {
    const std::optional<QrCode> code = qrCodeOf(GetParam());
    ASSERT_TRUE(code);
    EXPECT_GE(code->width, 21u); // the smallest QR code
    EXPECT_EQ(code->dark.size(), code->width * code->width);
    const std::optional<std::string> read = decoded(pictureOf(*code));
    if (!read) {
        GTEST_SKIP() << "no zbarimg here";
    }
    EXPECT_EQ(*read, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, QrCodeReadsBack,
                         ::testing::Values("https://www.school.example/velmora/?check=13-4-9592-AC",
                                           "http://10.0.0.5/?check=9999-9998-9999-RXYABCD-S-17",
                                           "https://school.example/" + std::string(400, 'v') +
                                               "/?check=13-4-1000"));

TEST(QrCode, NoneForNothingOrTooMuch) {
    EXPECT_FALSE(qrCodeOf(""));
    EXPECT_FALSE(qrCodeOf(std::string(3000, 'x')));
}

TEST(QrCode, ALongerTextTakesMoreModules) {
    EXPECT_LT(qrCodeOf("https://a.example/?check=13-4-9592")->width,
              qrCodeOf("https://a.example/" + std::string(200, 'v'))->width);
}

} // namespace
} // namespace velmora::testing
