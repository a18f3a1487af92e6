#include "documents/worksheet_braille.h"

#include "documents/worksheet_document.h"
#include "presentation/sheet_code.h"
#include "text/translatable.h"
#include "translations/translated_text.h"
#include "web/link/page_link.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <array>
#include <cstdint>
#include <liblouis.h>
#include <string>
#include <vector>

namespace velmora {

namespace {

// A cell's dots as six bits, dot 1 the lowest.
using Cell = std::uint8_t;
using CellLine = std::vector<Cell>;

// North American braille ASCII: the character of each six-dot cell, by its dots' bits.
constexpr std::string_view BrailleAscii =
    " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";

// A runover line starts two cells in, so that a reader finds where a paragraph begins.
constexpr int RunoverIndent = 2;

struct BrailleCode {
    std::string_view language;
    std::string_view tables;
    // The formulas' squares as x^2, where the table has no superscript two.
    bool caretSquares;
};

constexpr std::array<BrailleCode, 3> BrailleCodes{{
    {"en", "en-ueb-g1.ctb", false},
    {"de", "de-g1.ctb", false},
    {"fr", "fr-bfu-comp6.utb", true},
}};

// Where the Windows program carries its tables: liblouis/tables beside it. On Linux liblouis
// reads the system's (liblouis-data).
void findTables() {
    static const bool found = [] {
        const QString beside = QCoreApplication::applicationDirPath();
        if (!beside.isEmpty() && QDir(beside + QStringLiteral("/liblouis/tables")).exists()) {
            lou_setDataPath(QDir::toNativeSeparators(beside).toLocal8Bit().constData());
        }
        return true;
    }();
    (void)found;
}

// A line of text in braille cells, or nothing when the tables cannot translate it.
std::optional<CellLine> cellsOf(const QString& text, std::string_view tables) {
    findTables();
    std::vector<widechar> input;
    for (const char32_t character : text.toUcs4()) {
        input.push_back(static_cast<widechar>(character));
    }
    if (input.empty()) {
        return CellLine{};
    }
    const std::string tableList(tables);
    std::vector<widechar> output(input.size() * 4 + 64);
    int inputLength = static_cast<int>(input.size());
    int outputLength = static_cast<int>(output.size());
    if (lou_translateString(tableList.c_str(), input.data(), &inputLength, output.data(),
                            &outputLength, nullptr, nullptr, dotsIO | ucBrl) == 0) {
        return std::nullopt;
    }
    CellLine cells;
    for (int index = 0; index < outputLength; ++index) {
        const widechar cell = output[static_cast<std::size_t>(index)];
        // Unicode braille (U+2800 and on); a space as a blank cell. Dots 7 and 8 have no place
        // in a six-dot file: the tables chosen use none.
        cells.push_back(cell >= 0x2800 && cell < 0x2900 ? static_cast<Cell>((cell - 0x2800) & 0x3f)
                                                        : Cell{0});
    }
    return cells;
}

// A paragraph's cells in lines of at most the line's cells, broken at blank cells, the lines
// after the first indented; a word longer than a line is broken where the line ends.
std::vector<CellLine> wrapped(const CellLine& paragraph, bool centred) {
    std::vector<CellLine> lines;
    std::vector<CellLine> words(1);
    for (const Cell cell : paragraph) {
        if (cell == 0) {
            if (!words.back().empty()) {
                words.emplace_back();
            }
        } else {
            words.back().push_back(cell);
        }
    }
    const std::size_t runover = static_cast<std::size_t>(RunoverIndent);
    CellLine line;
    // Where the line's words start: after the indent of a runover line.
    std::size_t start = 0;
    for (CellLine& word : words) {
        while (!word.empty()) {
            const bool atStart = line.size() == start;
            const std::size_t room = static_cast<std::size_t>(BrailleLineCells) - line.size();
            if (word.size() + (atStart ? 0 : 1) <= room) {
                if (!atStart) {
                    line.push_back(0);
                }
                line.insert(line.end(), word.begin(), word.end());
                word.clear();
                continue;
            }
            if (atStart) {
                // Longer than a whole line: as much as fits.
                const auto part = static_cast<std::ptrdiff_t>(room);
                line.insert(line.end(), word.begin(), word.begin() + part);
                word.erase(word.begin(), word.begin() + part);
            }
            lines.push_back(line);
            line.assign(runover, 0);
            start = runover;
        }
    }
    if (line.size() > start) {
        lines.push_back(line);
    }
    if (centred && lines.size() == 1) {
        const std::size_t margin =
            (static_cast<std::size_t>(BrailleLineCells) - lines[0].size()) / 2;
        lines[0].insert(lines[0].begin(), margin, 0);
    }
    return lines;
}

// The sheet's paragraphs, as the braille reader meets them; the first is its heading.
std::vector<QString> paragraphsOf(const Worksheet& sheet, std::string_view checkSite, bool answers,
                                  const BrailleCode& code) {
    std::vector<QString> paragraphs;
    paragraphs.push_back(sheetHeading(sheet, answers));
    if (const std::optional<QString> codeLine = sheetCodeLine(sheet)) {
        paragraphs.push_back(*codeLine);
    }
    if (!answers) {
        // A line to write on is no use in braille: the name line's words alone.
        static const QRegularExpression writingLines(QStringLiteral("_+"));
        paragraphs.push_back(
            translatedCore(WorksheetContext, WorksheetNameLine).remove(writingLines).simplified());
        paragraphs.push_back(translatedCore(WorksheetContext, WorksheetInstructions));
        const QString square = code.caretSquares ? QStringLiteral("^2") : QStringLiteral("\u00b2");
        // English braille has the minus sign; the others write a hyphen for it.
        const QString minus =
            code.language == "en" ? QStringLiteral("\u2212") : QStringLiteral("-");
        paragraphs.push_back(QStringLiteral("a = x%1 %2 y%1").arg(square, minus));
        paragraphs.push_back(QStringLiteral("b = 2xy"));
        paragraphs.push_back(QStringLiteral("c = x%1 + y%1").arg(square));
        paragraphs.push_back(QStringLiteral("a%1 + b%1 = c%1").arg(square));
    }
    const QStringList headings = tableColumnHeadings();
    for (std::size_t row = 0; row < sheet.answers.size(); ++row) {
        QStringList cells;
        for (std::size_t column = 0; column < ColumnHeadings.size(); ++column) {
            const bool blank = !answers && sheet.blanks[row][column];
            cells.append(headings[static_cast<qsizetype>(column)] + u' ' +
                         (blank ? QStringLiteral("?") : qtText(sheet.answers[row][column])));
        }
        paragraphs.push_back(
            QStringLiteral("%1. %2").arg(row + 1).arg(cells.join(QStringLiteral(", "))));
    }
    const std::string link = checkLinkOf(sheet, checkSite);
    if (!answers && isWebAddress(link)) {
        paragraphs.push_back(qtText(link));
    }
    return paragraphs;
}

const BrailleCode* codeFor(std::string_view language) {
    for (const BrailleCode& code : BrailleCodes) {
        if (code.language == language) {
            return &code;
        }
    }
    return nullptr;
}

std::string programLanguage() {
    return translatedCore("Window", "en").toStdString();
}

} // namespace

std::optional<std::string_view> brailleTablesFor(std::string_view language) {
    if (const BrailleCode* code = codeFor(language)) {
        return code->tables;
    }
    return std::nullopt;
}

bool brailleWritten() {
    return codeFor(programLanguage()) != nullptr;
}

std::optional<QByteArray> worksheetBraille(std::span<const Worksheet> sheets,
                                           std::string_view checkSite, bool answers) {
    const BrailleCode* code = codeFor(programLanguage());
    if (code == nullptr) {
        return std::nullopt;
    }
    QByteArray file;
    for (const Worksheet& sheet : sheets) {
        std::vector<CellLine> page;
        const auto endPage = [&file, &page] {
            for (const CellLine& line : page) {
                for (const Cell cell : line) {
                    file.append(BrailleAscii[cell]);
                }
                file.append("\r\n");
            }
            file.append('\f');
            page.clear();
        };
        bool heading = true;
        for (const QString& paragraph : paragraphsOf(sheet, checkSite, answers, *code)) {
            const std::optional<CellLine> cells = cellsOf(paragraph, code->tables);
            if (!cells) {
                return std::nullopt;
            }
            for (CellLine& line : wrapped(*cells, heading)) {
                if (static_cast<int>(page.size()) == BraillePageLines) {
                    endPage();
                }
                page.push_back(std::move(line));
            }
            heading = false;
        }
        endPage();
    }
    return file;
}

} // namespace velmora
