#pragma once

#include "window/common/qt_text.h"

#include <QtGlobal>

// The Save page dialog's texts, in its own context "Save page". UTF-8.
namespace velmora {

inline constexpr char SavePageContext[] = "Save page";
using SavePageText = TextIn<SavePageContext>;

// The "Save page" dialog; %1 in SavePageFailed is the file.
inline constexpr SavePageText SavePageTitle{QT_TRANSLATE_NOOP("Save page", "Save page")};
inline constexpr SavePageText LeaveBlankCaption{QT_TRANSLATE_NOOP("Save page", "Leave blank:")};
inline constexpr std::array<SavePageText, 6> BlankColumnCaptions = {
    SavePageText{QT_TRANSLATE_NOOP("Save page", "&x")},
    SavePageText{QT_TRANSLATE_NOOP("Save page", "&y")},
    SavePageText{QT_TRANSLATE_NOOP("Save page", "&a")},
    SavePageText{QT_TRANSLATE_NOOP("Save page", "&b")},
    SavePageText{QT_TRANSLATE_NOOP("Save page", "&c")},
    SavePageText{QT_TRANSLATE_NOOP("Save page", "a&ngle")}};
inline constexpr SavePageText SavePageHint{QT_TRANSLATE_NOOP(
    "Save page",
    "A PDF is a worksheet, with its answers on the second page. Its sheet code makes the same "
    "sheet again, and shows it in Check yourself.")};
inline constexpr SavePageText RandomCellsCaption{
    QT_TRANSLATE_NOOP("Save page", "only one or two of them a row, at &random")};
inline constexpr SavePageText RowCountCaption{QT_TRANSLATE_NOOP("Save page", "R&ows:")};
// A class set: so many sheets, each a version of its own, and the order of their pages. %1 in
// ClassSetRefused is what the box held, %2 the largest set and %3 the number kept.
inline constexpr SavePageText ClassSetCaption{QT_TRANSLATE_NOOP("Save page", "Class se&t:")};
inline constexpr SavePageText SetOrderCaption{QT_TRANSLATE_NOOP("Save page", "Or&der:")};
inline constexpr std::array<SavePageText, 2> SetOrderChoices = {
    SavePageText{QT_TRANSLATE_NOOP("Save page", "each sheet, then its answers")},
    SavePageText{QT_TRANSLATE_NOOP("Save page", "all sheets, then all answers")}};
inline constexpr SavePageText ClassSetRefused{QT_TRANSLATE_NOOP(
    "Save page", "'%1' is not a number of sheets from 1 to %2: the class set stays %3.")};
// The address of the school's copy of the web page, which the sheet's QR code leads to; %1 in
// CheckSiteRefused is what the box held.
inline constexpr SavePageText CheckSiteCaption{
    QT_TRANSLATE_NOOP("Save page", "&Web page for the QR code:")};
inline constexpr SavePageText CheckSiteRefused{QT_TRANSLATE_NOOP(
    "Save page", "'%1' is not a web address: type the school's page as https://..., or leave the "
                 "box empty for a sheet without a QR code.")};
inline constexpr SavePageText ShuffleRowsCaption{QT_TRANSLATE_NOOP("Save page", "s&huffle rows")};
inline constexpr SavePageText VersionCaption{QT_TRANSLATE_NOOP("Save page", "&Version:")};
inline constexpr SavePageText SavePageButtonCaption{QT_TRANSLATE_NOOP("Save page", "&Save...")};
inline constexpr SavePageText CsvFilter{
    QT_TRANSLATE_NOOP("Save page", "CSV for a spreadsheet (*.csv)")};
inline constexpr SavePageText AnswersCsvFilter{
    QT_TRANSLATE_NOOP("Save page", "CSV of the answers for a spreadsheet (*.csv)")};
inline constexpr SavePageText LargePrintFilter{
    QT_TRANSLATE_NOOP("Save page", "Large print PDF, 18 points (*.pdf)")};
inline constexpr SavePageText AnswersLargePrintFilter{
    QT_TRANSLATE_NOOP("Save page", "Large print PDF of the answers (*.pdf)")};
inline constexpr SavePageText HtmlFilter{
    QT_TRANSLATE_NOOP("Save page", "Web page for a screen reader or large print (*.html)")};
inline constexpr SavePageText AnswersHtmlFilter{
    QT_TRANSLATE_NOOP("Save page", "Web page of the answers (*.html)")};
inline constexpr SavePageText BrailleFilter{
    QT_TRANSLATE_NOOP("Save page", "Braille for an embosser or a braille display (*.brf)")};
inline constexpr SavePageText AnswersBrailleFilter{
    QT_TRANSLATE_NOOP("Save page", "Braille of the answers (*.brf)")};
inline constexpr SavePageText SaveKindCaption{QT_TRANSLATE_NOOP("Save page", "Sav&e as:")};
inline constexpr SavePageText SavePageFailed{
    QT_TRANSLATE_NOOP("Save page", "The page could not be saved to %1.")};

} // namespace velmora
