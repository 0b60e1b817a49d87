// Renders a filled credit-transfer order (two copies, with part two) through the same routine
// the printer uses, as a PDF and a PNG, so that the layout can be held against the bank's form.
// Usage: print_sample <output folder>
#include "documents/credit_transfer/pln_print.h"
#include "platform/print/page_output.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace tandril;

namespace {

documents::PlnPrintInput sampleOrder() {
    documents::PlnPrintInput in;
    in.DoBanka = "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД";
    in.Clon = "Клон Витоша";
    in.Adress = "София, бул. Витоша 89";
    in.Grad = "2008030500042";
    in.pDate = "05 март 2008 г.";
    in.Poluchatel = "ТАНДРИЛ ООД";
    in.IBANp = "BG80BNBG96611020345678";
    in.BICp = "UBBSBGSF";
    in.Bankap = "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД";
    in.valuta = "bgn";
    in.suma = "1234,50";
    in.osnovanie = "Плащане по фактура 1502 от 28.02.2008";
    in.poiasnenia = "Доставка на канцеларски материали";
    in.Nareditel = "ЛУМБРАТ ЕООД";
    in.IBANn = "BG18RZBB91550123456789";
    in.BICn = "RZBBBGSF";
    in.paySystem = "БИСЕРА";
    in.tax = "2";
    in.workDate = "05.03.2008";
    in.narMode = 0;
    in.polMode = -1;
    in.countryN = "България";
    in.countryP = "Германия";
    in.adressN = "София, ул. Раковски 120";
    in.adressP = "Берлин, Фридрихщрасе 43";
    in.note = "Внос на стоки - канцеларски материали по договор 17/2008";
    in.BNBno = "200803051234";
    return in;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_sample <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    constexpr int pdfDpi = 1200;
    constexpr int pngDpi = 200;
    // Colour printing on a fine printer: the shaded boxes stay, as the PDF's resolution allows.
    const documents::PlnPrintOptions options{true, print::Copies::Two, true,
                                             print::twipsPerPixelAt(pdfDpi)};
    const print::PrintPage page = documents::FillPlnPrint(sampleOrder(), options);

    const QString pdf = out.filePath("credit-transfer-two-copies.pdf");
    const QString png = out.filePath("credit-transfer-two-copies.png");
    if (!print::renderPdf(page, pdf, pdfDpi)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pdf));
        return 1;
    }
    if (!print::renderImage(page, pngDpi).save(png)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(pdf), qPrintable(png));
    return 0;
}
