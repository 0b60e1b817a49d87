/*
 * Turns a print table and the texts of the screen's boxes into filled pages and sends them to the
 * printer. PrintDocument runs the checks and the copies question, fills blank boxes in its own
 * copy of the texts and hands that to PrintDocumentPages, which opens the job and has FillDocument
 * build the sheets. FillDocument lays out each sheet and calls FillCopy, where one switch decides
 * how each row's text is written. A row reads its text at fill time, either from the box texts or
 * by calling its own function, so a blank default reaches the rows that read the box but not those
 * that read the record.
 */
#include "documents/common/gui/document_print.h"

#include "core/amount_in_words.h"
#include "core/code_checks.h"
#include "core/leading_number.h"
#include "core/number_text.h"
#include "core/print_text.h"
#include "core/text_services.h"
#include "core/text_trim.h"
#include "documents/common/box_rules.h"

namespace tandril::documents {

namespace {

// The amount a box holds, read as the box reads it; none for an empty, unreadable or not
// positive one.
std::optional<storage::Currency> amountOf(const QString& typed) {
    const auto amount = core::ReadTypedAmount(typed, core::AmountSign::Allowed);
    // A minus sign is accepted in the reading and dropped here, so "-5,00" and "0" count as no
    // amount just as an empty box does.
    if (!amount || *amount <= storage::Currency()) {
        return std::nullopt;
    }
    return amount;
}

// The formatted amount is trimmed, so that the blanks a row asks for through `arg` are the ones
// around it on paper.
QString amountText(const QString& typed) {
    const auto amount = amountOf(typed);
    return amount ? core::trimBlanks(core::FormatRightComma(*amount, 12, 2)) : QString();
}

// A function in the source wins over its box name. A box name that the texts lack gives an empty
// text, not an error.
QString sourceText(const FillSource& from, const BoxTexts& boxes) {
    if (from.value) {
        return from.value();
    }
    return boxes.value(from.box);
}

bool numberIs(const QString& text, int value) {
    return core::leadingNumberValue(text) == double(value);
}

} // namespace

// Labels "a", "b", "c" give three rows with `arg` 0, 1 and 2 and `cells` 3, each with its own copy
// of `from`. The labels must be listed in reading order, since the position picks the character.
std::vector<FillRow> CellRow(std::initializer_list<const char*> labels, const FillSource& from) {
    std::vector<FillRow> rows;
    int at = 0;
    for (const char* label : labels) {
        rows.push_back({.label = QString::fromLatin1(label),
                        .from = from,
                        .how = Fill::Cell,
                        .arg = at++,
                        .cells = int(labels.size())});
    }
    return rows;
}

void FillCopy(print::PrintPage& page, int copy, const std::vector<FillRow>& rows,
              const BoxTexts& boxes) {
    for (const FillRow& row : rows) {
        QString text = sourceText(row.from, boxes);
        switch (row.how) {
        case Fill::AsIs:
            page.setText(row.label, copy, text + row.after);
            break;
        case Fill::Trimmed:
            page.setText(row.label, copy, core::trimBlanks(text) + row.after);
            break;
        case Fill::Upper:
            page.setText(row.label, copy, text.toUpper());
            break;
        case Fill::SpaceOut:
            page.setText(row.label, copy, core::SpaceOut(text));
            break;
        case Fill::SpaceOutUpper:
            page.setText(row.label, copy, core::SpaceOut(text).toUpper());
            break;
        case Fill::SpaceOutInFours:
            page.setText(row.label, copy, core::SpaceOutInFours(text));
            break;
        case Fill::AmountLeading: {
            const QString amount = amountText(text);
            page.setText(row.label, copy,
                         amount.isEmpty() ? amount : QString(row.arg, QChar(u' ')) + amount);
            break;
        }
        case Fill::AmountTrailing: {
            const QString amount = amountText(text);
            page.setText(row.label, copy,
                         amount.isEmpty() ? amount : amount + QString(row.arg, QChar(u' ')));
            break;
        }
        case Fill::DateDigit:
            // Positions count the dots: of "05.03.2024", `arg` 3 gives "0" and `arg` 2 the dot.
            // The text is not trimmed, so a leading blank moves every digit one cell on; a
            // position past the end gives an empty cell.
            page.setText(row.label, copy, text.mid(row.arg, 1));
            break;
        case Fill::Date: {
            // The text is read as a date and written anew, so the paper shows one form however it
            // was typed. With no date `after` is left out too, and no lone suffix prints.
            const QDate date = TypedDate(text);
            page.setText(row.label, copy,
                         storage::isZeroDate(date) ? QString()
                                                   : core::FormatDate(date) + row.after);
            break;
        }
        case Fill::TrimmedDateDigit:
            page.setText(row.label, copy, core::trimBlanks(text).mid(row.arg, 1));
            break;
        case Fill::Cell: {
            const QString value = core::trimBlanks(text);
            page.setText(row.label, copy, value.mid(row.arg, 1));
            // The row's first cell tells of what the row leaves out.
            if (row.arg == 0) {
                // Ten characters in a row of four cells print the first four and set the mark (10
                // > 4); exactly four clear it. A row built without CellRow must set `cells`,
                // because with the default 0 any text that is not blank counts as too long.
                page.setOverflows(row.label, copy, value.size() > row.cells);
            }
            break;
        }
        case Fill::CheckedWhen:
            page.setChecked(row.label, copy, numberIs(text, row.arg));
            break;
        case Fill::CheckedUnless:
            page.setChecked(row.label, copy, !numberIs(text, row.arg));
            break;
        case Fill::ShownWithoutAmount:
            // Zero and negative amounts also show the element, as amountOf gives nothing for them.
            page.setVisible(row.label, copy, !amountOf(text).has_value());
            break;
        case Fill::AmountInFull: {
            const auto amount = amountOf(text);
            // Written straight from the amount and not through amountText, whose fixed width of 12
            // would limit it.
            page.setText(row.label, copy,
                         amount ? amount->toString(2, QChar(u',')) + QString(row.arg, QChar(u' '))
                                : QString());
            break;
        }
        case Fill::PositiveOrBlank:
            page.setText(row.label, copy,
                         core::leadingNumberValue(text) > 0 ? core::trimBlanks(text)
                                                            : QStringLiteral(" "));
            break;
        case Fill::AmountInWords: {
            const auto amount = amountOf(text);
            // The currency is looked up among the boxes even when the amount comes from the
            // record, so `currency` must name a box.
            page.setText(row.label, copy,
                         amount ? core::AmountInWords(*amount, boxes.value(row.currency).trimmed())
                                : QString());
            break;
        }
        }
    }
}

std::vector<print::PrintPage> FillDocument(const DocumentPrint& def, const BoxTexts& boxes,
                                           const PrintOptions& options) {
    const print::PrintLayout layout = def.layout(options.variant);
    std::vector<print::PrintPage> pages;
    if (def.copies == CopyLayout::TwoOnAPage) {
        print::PrintPage page = print::makePage(layout, print::cutHeight(options.copies));
        print::applyColourRule(page, options.colorPrint, options.twipsPerPixel);
        // The lower copy is filled for one copy too; the cut leaves it off the page.
        for (int copy : {0, 1}) {
            FillCopy(page, copy, def.fill, boxes);
        }
        pages.push_back(std::move(page));
        return pages;
    }
    print::PrintPage page = print::makePage(layout, print::twoCopiesHeight);
    print::applyColourRule(page, options.colorPrint, options.twipsPerPixel);
    FillCopy(page, 0, def.fill, boxes);
    // Copied, not moved, because the same filled page may be needed again as the second sheet.
    // Both sheets are thus identical, and the table is run once, for copy 0.
    pages.push_back(page);
    if (options.copies == print::Copies::Two) {
        pages.push_back(page);
    }
    return pages;
}

bool PrintDocumentPages(const DocumentPrint& def, const BoxTexts& boxes, int variant,
                        print::Copies copies, bool colorPrint, const print::PrinterTarget& target) {
    print::PrintJob job(target);
    if (!job.ready()) {
        return false;
    }
    // The scale comes from the opened job, so the pages can't be built before the job is ready.
    const PrintOptions options{variant, copies, colorPrint, job.twipsPerPixel()};
    return job.print(FillDocument(def, boxes, options));
}

void PrintDocument(const DocumentPrint& def, const BoxTexts& boxes, int variant, bool colorPrint,
                   const print::PrinterTarget& target, const AskCopies& askCopies,
                   const WriteBox& writeBack) {
    for (const QString& box : def.ibanBoxes) {
        // The result is not used: a bad account does not stop the print.
        core::CheckIban(boxes.value(box));
    }
    if (def.checkBeforePrint && !def.checkBeforePrint()) {
        return;
    }
    // With no function to ask, the print ends here as if the user had cancelled.
    const std::optional<print::Copies> copies = askCopies ? askCopies() : std::nullopt;
    if (!copies) {
        return;
    }
    // The defaults go into a copy, after the last point where the print can be cancelled, so a
    // cancelled print leaves the screen's boxes as they were.
    BoxTexts filled = boxes;
    for (const auto& blank : def.blankDefaults) {
        // The text is not trimmed first: a box holding a single blank keeps it and gets no
        // default, while a box missing from the texts counts as empty.
        if (filled.value(blank.box).isEmpty()) {
            filled.insert(blank.box, blank.text);
            if (writeBack) {
                writeBack(blank.box, blank.text);
            }
        }
    }
    PrintDocumentPages(def, filled, variant, *copies, colorPrint, target);
}

} // namespace tandril::documents
