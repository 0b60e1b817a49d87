// Renders a filled credit-transfer order (two copies, with part two) through the same routine
// the printer uses, as a PDF and a PNG, so that the layout can be held against the bank's form.
// Usage: print_sample <output folder>
#include "documents/credit_transfer/pln_print.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/print/page_output.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace tandril;

namespace {

// The boxes of the screen as typed; part two comes from the record.
documents::BoxTexts sampleOrder() {
    documents::PlnDocument& r = documents::PlnRecord;
    r.narMode = 0;
    r.polMode = -1;
    r.countryN = QStringLiteral("България");
    r.countryP = QStringLiteral("Германия");
    r.adressN = QStringLiteral("София, ул. Раковски 120");
    r.adressP = QStringLiteral("Берлин, Фридрихщрасе 43");
    r.note = QStringLiteral("Внос на стоки - канцеларски материали по договор 17/2008");
    r.BNBno = QStringLiteral("200803051234");
    return {
        {"DoBanka", "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД"},
        {"Clon", "Клон Витоша"},
        {"Adress", "София, бул. Витоша 89"},
        {"Grad", "2008030500042"},
        {"pDate", "05 март 2008 г."},
        {"Poluchatel", "ТАНДРИЛ ООД"},
        {"IBANp", "BG80BNBG96611020345678"},
        {"BICp", "UBBSBGSF"},
        {"Bankap", "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД"},
        {"valuta", "bgn"},
        {"suma", "1234,50"},
        {"osnovanie", "Плащане по фактура 1502 от 28.02.2008"},
        {"poiasnenia", "Доставка на канцеларски материали"},
        {"Nareditel", "ЛУМБРАТ ЕООД"},
        {"IBANn", "BG18RZBB91550123456789"},
        {"BICn", "RZBBBGSF"},
        {"paySystem", "БИСЕРА"},
        {"tax", "2"},
        {"workDate", "05.03.2008"},
    };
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
    const documents::PrintOptions options{1, print::Copies::Two, true,
                                          print::twipsPerPixelAt(pdfDpi)};
    const print::PrintPage page =
        documents::FillDocument(documents::PlnPrint(), sampleOrder(), options).front();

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
