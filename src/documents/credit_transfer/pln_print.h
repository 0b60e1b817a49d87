// Printing of the credit-transfer order: the fill of its print layout from the
// texts of the entry screen and the part-two fields of the record, and the
// print road of the Print key.
#pragma once

#include "platform/print/page_output.h"
#include "platform/print/print_layout.h"

#include <QString>
#include <functional>
#include <optional>

namespace tandril::documents {

// What the printed order shows. The order's fields are the entry screen's boxes
// as typed, not the record; the part-two fields come from the record.
struct PlnPrintInput {
    QString DoBanka;
    QString Clon;
    QString Adress;
    QString Grad;
    QString pDate;
    QString Poluchatel;
    QString IBANp;
    QString BICp;
    QString Bankap;
    QString valuta;
    QString suma;
    QString osnovanie;
    QString poiasnenia;
    QString Nareditel;
    QString IBANn;
    QString BICn;
    QString paySystem;
    QString tax;
    QString workDate; // "dd.mm.yyyy"

    int narMode = 0; // 0 local person, any other value foreign person
    int polMode = 0;
    QString countryN;
    QString countryP;
    QString adressN;
    QString adressP;
    QString note;
    QString BNBno;
};

// How a print is made: Check1 ("Печата част втора") chooses the layout with
// part two; the colour flag and the printer's resolution decide the shading.
struct PlnPrintOptions {
    bool partTwo = true;
    print::Copies copies = print::Copies::Two;
    bool colorPrint = true;
    double twipsPerPixel = 1440.0 / 600;
};

// The layout Check1 chooses.
print::PrintLayout PlnPrintLayout(bool partTwo);

// The filled page: both copies filled alike, cut to the height of the copies
// chosen.
print::PrintPage FillPlnPrint(const PlnPrintInput& input, const PlnPrintOptions& options);

// Prints the filled order on the target printer; the user is told when there is
// no printer or the job fails. Returns whether the page went out.
bool PrintPlnPage(const PlnPrintInput& input, bool partTwo, print::Copies copies, bool colorPrint,
                  const print::PrinterTarget& target);

// The Print key: warns of a bad payee IBAN, then of a bad orderer IBAN
// (printing goes on either way), asks for the number of copies ("2 копия" / "1
// копие"; nothing is a cancel) and prints. Nothing is stored.
using AskCopies = std::function<std::optional<print::Copies>()>;
void PrintPlnOrder(const PlnPrintInput& input, bool partTwo, bool colorPrint,
                   const print::PrinterTarget& target, const AskCopies& askCopies);

} // namespace tandril::documents
