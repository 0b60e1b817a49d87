// The print of a document kind as data: which layout, how its copies go on paper, which boxes
// are checked as accounts first, and the fill table (each label of the layout, where its text
// comes from and how it is written). One fill routine and one print road serve every kind, so
// a kind names each printed field once.
#pragma once

#include "platform/print/page_output.h"
#include "platform/print/print_layout.h"
#include "platform/storage/fixed_text.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tandril::documents {

// How a source's text is written into its label.
enum class Fill {
    AsIs,
    Trimmed,            // blanks at both ends removed
    Upper,              // upper case
    SpaceOut,           // one blank after each character (the boxes of a code)
    SpaceOutUpper,      // the same, upper case (a currency code)
    SpaceOutInFours,    // the same, two blanks more after every fourth character (an IBAN)
    AmountLeading,      // `arg` blanks, then the amount with two decimals and a comma; nothing
                        // for no amount, so that a handwritten one has its empty cells
    AmountTrailing,     // the amount with two decimals and a comma, then `arg` blanks; nothing
                        // for no amount
    DateDigit,          // the character at `arg` of a "dd.mm.yyyy" text (one date cell)
    CheckedWhen,        // the check box is ticked when the source's number is `arg`
    CheckedUnless,      // ... when it is not `arg`
    ShownWithoutAmount, // the element shows only when the source holds no amount
    AmountInWords,      // the amount in Bulgarian words, in the currency of box `currency`
    AmountInFull,       // as AmountTrailing, with no width limit: every digit prints
    TrimmedDateDigit,   // as DateDigit, of the text with its blanks trimmed (a box with no
                        // date leaves every cell empty)
    PositiveOrBlank,    // the trimmed text; one blank when its number is not above 0 (a code
                        // cell of the form)
    Date,               // the date a date box's text reads as (bare digits too), "dd.mm.yyyy",
                        // then `after`; nothing for a box with no date
    Cell,               // the character at `arg` of the trimmed text: one of a row of `cells`
                        // cells (see CellRow)
};

// Where a printed text comes from: a box of the screen as typed, or a value of the record (or
// anything computed from it).
struct FillSource {
    QString box;
    std::function<QString()> value = {};
};

inline FillSource fromBox(const QString& box) {
    return {box};
}
template <class R, int N> FillSource fromRecord(const R& record, storage::FixedText<N> R::*member) {
    return {{}, [&record, member] { return (record.*member).trimmed(); }};
}
template <class R, class Int>
requires std::is_integral_v<Int> FillSource fromRecord(const R& record, Int R::*member) {
    return {{}, [&record, member] { return QString::number(record.*member); }};
}

struct FillRow {
    QString label;
    FillSource from;
    Fill how = Fill::AsIs;
    int arg = 0;
    QString currency = {}; // AmountInWords: the box holding the currency code
    QString after = {};    // AsIs, Trimmed, Date: written after the text (" г." after a date)
    int cells = 0;         // Cell: the number of cells of its row
};

// A value spread into a row of cells, one character a cell, left to right: the row knows how
// many cells it has, and a value longer than that cannot print whole, so it is asked about
// before printing as any value that does not fit its box (a code of four cells given ten
// characters would print its first four without a word).
std::vector<FillRow> CellRow(std::initializer_list<const char*> labels, const FillSource& from);

// A label filled from the screen's box of the same name, or of the name given.
inline FillRow boxRow(const char* label, Fill how = Fill::AsIs, const char* box = nullptr) {
    return {QString::fromLatin1(label), fromBox(QString::fromLatin1(box ? box : label)), how};
}

// The texts of the screen's boxes by box name, as the print takes them.
using BoxTexts = QHash<QString, QString>;

// How the copies of a form go on paper.
enum class CopyLayout {
    TwoOnAPage, // an upper and a lower copy on one sheet, cut for one copy
    OnePerPage, // one copy a sheet, printed once or twice
};

struct DocumentPrint {
    // The layout; `variant` is what the screen chose (the part-two check: 1 with part two).
    std::function<print::PrintLayout(int variant)> layout;
    CopyLayout copies = CopyLayout::TwoOnAPage;
    std::vector<FillRow> fill;
    // Account boxes warned of, in order, before the copies question (printing goes on).
    QStringList ibanBoxes = {};
    // Runs after the account warnings; false stops the print before the copies question (it
    // has told the user why).
    std::function<bool()> checkBeforePrint = {};
    // A box left quite empty gets this text once the copies are chosen, on paper and on the
    // screen (the currency of a cleared document prints as "BGL").
    struct BlankDefault {
        QString box;
        QString text;
    };
    std::vector<BlankDefault> blankDefaults = {};
};

struct PrintOptions {
    int variant = 0;
    print::Copies copies = print::Copies::Two;
    bool colorPrint = true;
    double twipsPerPixel = 1440.0 / 600;
};

// Writes the fill table into one copy of the page. A label the layout lacks is skipped, so
// one table serves layouts with and without a part.
void FillCopy(print::PrintPage& page, int copy, const std::vector<FillRow>& rows,
              const BoxTexts& boxes);

// The filled sheets: one sheet with both copies (cut to the copies chosen), or one sheet a
// copy.
std::vector<print::PrintPage> FillDocument(const DocumentPrint& def, const BoxTexts& boxes,
                                           const PrintOptions& options);

// Prints the filled sheets as one job; the user is told when there is no printer or the job
// fails. Returns whether the sheets went out.
bool PrintDocumentPages(const DocumentPrint& def, const BoxTexts& boxes, int variant,
                        print::Copies copies, bool colorPrint, const print::PrinterTarget& target);

// The Print key of every kind: the account warnings, the copies question (nothing is a
// cancel), the blank defaults (written back into the screen's boxes through `writeBack`), then
// the print. Nothing is stored.
using AskCopies = std::function<std::optional<print::Copies>()>;
using WriteBox = std::function<void(const QString& box, const QString& text)>;
void PrintDocument(const DocumentPrint& def, const BoxTexts& boxes, int variant, bool colorPrint,
                   const print::PrinterTarget& target, const AskCopies& askCopies,
                   const WriteBox& writeBack = {});

} // namespace tandril::documents
