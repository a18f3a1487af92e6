#include "app/worksheet_job.h"

#include "documents/pdf_document.h"
#include "documents/worksheet_braille.h"
#include "documents/worksheet_document.h"
#include "presentation/sheet_code.h"
#include "printing/command_line_messages.h"
#include "storage/whole_file.h"
#include "system/error_lines.h"
#include "system/output.h"
#include "text/visible_text.h"
#include "translations/program_language.h"
#include "translations/translated_text.h"

#include <QGuiApplication>
#include <QLocale>
#include <cstdlib>
#include <vector>

namespace velmora {

int writeWorksheetJob(int argc, char** argv, const WorksheetRequest& request,
                      const std::optional<std::string>& language) {
#ifdef Q_OS_LINUX
    // The pages are drawn, not shown: no display is needed, as on a school's server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    const QGuiApplication application(argc, argv);
    const InstalledLanguage installed(
        chooseLanguage(language ? std::optional(QString::fromStdString(*language)) : std::nullopt,
                       desktopLanguages())
            .language);
    if (request.start.corrected) {
        printErrorLine(programMessage(saidInProgramLanguage(commandLinePhrase(
            translatable("CommandLine", "the pair was corrected: the pages start at %1"),
            {std::to_string(request.start.pair.x) + "," + std::to_string(request.start.pair.y)}))));
    }
    const Handout page = pageHandout(request.start.pair);
    std::vector<Worksheet> sheets;
    std::string codes;
    for (const WorksheetOptions& options : classSet(request.options, request.versions)) {
        sheets.push_back(makeWorksheet(page, options));
        codes += sheetCode(page.first, options).value_or("") + '\n';
    }
    const WorksheetFile kind = worksheetFileFor(request.output);
    if (kind == WorksheetFile::Braille && !brailleWritten()) {
        printErrorLine(programMessage(saidInProgramLanguage(
            commandLinePhrase(NoBrailleInLanguage, {visibleText(request.output)}))));
        return EXIT_FAILURE;
    }
    const QString path = QString::fromStdString(request.output);
    const WholeFileWrite written = writeWholeFile(path, [&](QIODevice& file) {
        return writeWorksheetFile(file, kind, sheets, paperSizeFor(QLocale::system()), request.site,
                                  request.order);
    });
    if (!written.written) {
        printErrorLine(programMessage(saidInProgramLanguage(commandLinePhrase(
            CannotWriteFile, {visibleText(request.output), written.failure.toStdString()}))));
        return EXIT_FAILURE;
    }
    return writeAll(Stream::Output, codes).outcome == WriteResult::Outcome::Failed ? EXIT_FAILURE
                                                                                   : EXIT_SUCCESS;
}

} // namespace velmora
