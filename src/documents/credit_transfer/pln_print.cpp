#include "documents/credit_transfer/pln_print.h"

#include "core/code_checks.h"
#include "core/number_text.h"
#include "core/print_text.h"
#include "core/text_trim.h"
#include "documents/credit_transfer/pln_print_layout.h"

namespace tandril::documents {

namespace {

// The services space out their argument in place; the screen's text must stay
// as typed.
QString spacedOut(QString text) {
    return core::SpaceOut(text);
}
QString spacedOutInFours(QString text) {
    return core::SpaceOutInFours(text);
}

// Three blanks, then the amount with two decimals and a comma; nothing for no
// amount, so that the empty cells are printed for a handwritten one.
QString amountText(const QString& typed) {
    QString text = typed;
    const storage::Currency amount = core::ParseAmount(text);
    if (amount <= storage::Currency()) {
        return {};
    }
    return QStringLiteral("   ") + core::trimBlanks(core::FormatRightComma(amount, 12, 2));
}

void fillCopy(print::PrintPage& page, int copy, const PlnPrintInput& in, bool partTwo) {
    page.setText("DoBanka", copy, in.DoBanka);
    page.setText("Clon", copy, in.Clon);
    page.setText("Adress", copy, in.Adress);
    page.setText("Grad", copy, in.Grad);
    page.setText("pDate", copy, in.pDate);
    page.setText("Poluchatel", copy, in.Poluchatel);
    page.setText("IBANp", copy, spacedOutInFours(in.IBANp));
    page.setText("BICp", copy, spacedOut(in.BICp));
    page.setText("Bankap", copy, in.Bankap);
    page.setText("valuta", copy, spacedOut(in.valuta).toUpper());

    const QString amount = amountText(in.suma);
    page.setText("suma", copy, amount);
    page.setVisible("SumNul", copy, amount.isEmpty());

    page.setText("osnovanie", copy, in.osnovanie);
    page.setText("poiasnenia", copy, in.poiasnenia);
    page.setText("nareditel", copy, in.Nareditel);
    page.setText("IBANn", copy, spacedOutInFours(in.IBANn));
    page.setText("BICn", copy, spacedOut(in.BICn));
    page.setText("paysystem", copy, in.paySystem);
    page.setText("tax", copy, in.tax);

    // Day, month and the last two digits of the year, from "dd.mm.yyyy".
    static const struct {
        const char* name;
        int at;
    } dateCells[] = {{"di1", 0}, {"di2", 1}, {"mi1", 3}, {"mi2", 4}, {"gi3", 8}, {"gi4", 9}};
    for (const auto& cell : dateCells) {
        page.setText(cell.name, copy, in.workDate.mid(cell.at, 1));
    }

    if (!partTwo) {
        return;
    }
    page.setChecked("Checkn1", copy, in.narMode == 0);
    page.setChecked("Checkn2", copy, in.narMode != 0);
    page.setChecked("Checkp1", copy, in.polMode == 0);
    page.setChecked("Checkp2", copy, in.polMode != 0);
    page.setText("countryN", copy, core::trimBlanks(in.countryN));
    page.setText("countryP", copy, core::trimBlanks(in.countryP));
    page.setText("adressN", copy, core::trimBlanks(in.adressN));
    page.setText("adressP", copy, core::trimBlanks(in.adressP));
    page.setText("note", copy, core::trimBlanks(in.note));
    page.setText("BNBno", copy, spacedOut(in.BNBno));
}

} // namespace

print::PrintLayout PlnPrintLayout(bool partTwo) {
    return partTwo ? PrintPln() : PrintPln2();
}

print::PrintPage FillPlnPrint(const PlnPrintInput& input, const PlnPrintOptions& options) {
    print::PrintPage page =
        print::makePage(PlnPrintLayout(options.partTwo), print::cutHeight(options.copies));
    print::applyColourRule(page, options.colorPrint, options.twipsPerPixel);
    // The lower copy is filled for one copy too; the cut leaves it off the page.
    for (int copy : {0, 1}) {
        fillCopy(page, copy, input, options.partTwo);
    }
    return page;
}

bool PrintPlnPage(const PlnPrintInput& input, bool partTwo, print::Copies copies, bool colorPrint,
                  const print::PrinterTarget& target) {
    print::PrintJob job(target);
    if (!job.ready()) {
        return false;
    }
    const PlnPrintOptions options{partTwo, copies, colorPrint, job.twipsPerPixel()};
    return job.print(FillPlnPrint(input, options));
}

void PrintPlnOrder(const PlnPrintInput& input, bool partTwo, bool colorPrint,
                   const print::PrinterTarget& target, const AskCopies& askCopies) {
    core::CheckIban(input.IBANp);
    core::CheckIban(input.IBANn);
    const std::optional<print::Copies> copies = askCopies ? askCopies() : std::nullopt;
    if (!copies) {
        return;
    }
    PrintPlnPage(input, partTwo, *copies, colorPrint, target);
}

} // namespace tandril::documents
