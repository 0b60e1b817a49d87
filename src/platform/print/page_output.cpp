#include "platform/print/page_output.h"

#include "platform/print/page_painter.h"
#include "platform/ui/message_door.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>
#include <optional>

namespace tandril::print {

namespace {

const QString notPrinted = QStringLiteral(" Документът не е отпечатан.");

void tellPrinterMissing(const QString& name) {
    ui::message(QStringLiteral("Принтерът „%1“ не е намерен.").arg(name) + notPrinted,
                ui::Buttons::Ok, ui::Icon::Warning);
}

void tellJobFailed(const QString& name) {
    ui::message(QStringLiteral("Печатът на „%1“ не успя.").arg(name) + notPrinted, ui::Buttons::Ok,
                ui::Icon::Warning);
}

// The keys of the question before a print that cannot show every value whole.
const QString printAnyway = QStringLiteral("Печатай");
const QString goBack = QStringLiteral("Отказ");

// Asks, once for the whole job, whether to print values that cannot fit their boxes whole;
// true when there are none or the user prints anyway. Going back is the default: the user has
// to choose a cut text.
bool printsDespiteValuesNotWhole(const std::vector<PrintPage>& pages) {
    const QStringList captions = valuesNotWhole(pages);
    if (captions.isEmpty()) {
        return true;
    }
    QStringList quoted;
    for (const QString& caption : captions) {
        quoted << QStringLiteral("„%1“").arg(caption);
    }
    const QString text =
        QStringLiteral("Текстът на тези полета не се побира изцяло на формуляра и ще се "
                       "отпечата непълен:\n\n%1\n\n%2 – отпечатва документа така.\n%3 – връща "
                       "към документа, без да печата.")
            .arg(quoted.join(QChar(u'\n')), printAnyway, goBack);
    return ui::choose(text, QStringLiteral("Печат"), {printAnyway, goBack}, 1, 1) == 0;
}

// The chosen printer, else the system's default, else the only one there is.
QPrinterInfo findPrinter(const QString& name) {
    if (!name.isEmpty()) {
        return QPrinterInfo::printerInfo(name);
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty()) {
            info = all.first();
        }
    }
    return info;
}

// The folder the user last chose a PDF file in, while the program runs; empty until then.
QString& lastPdfFolder() {
    static QString folder;
    return folder;
}

QString pdfFolder() {
    if (!lastPdfFolder().isEmpty() && QFileInfo(lastPdfFolder()).isDir()) {
        return lastPdfFolder();
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return folder;
}

// The PDF file a job goes to, asked of the user; ".pdf" is added to a name without it.
std::optional<QString> askPdfFile(bool noPrinter, const QString& documentName) {
    const QString title = noPrinter
                              ? QStringLiteral("Няма инсталиран принтер – печат във файл (PDF)")
                              : QStringLiteral("Печат във файл (PDF)");
    std::optional<QString> name =
        ui::saveFileName(title, QDir(pdfFolder()).filePath(PdfFileNameOf(documentName)),
                         QStringLiteral("PDF (*.pdf)"));
    if (!name || name->trimmed().isEmpty()) {
        return std::nullopt;
    }
    if (!name->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        *name += QStringLiteral(".pdf");
    }
    lastPdfFolder() = QFileInfo(*name).absolutePath();
    return name;
}

QPageLayout::Orientation orientationOf(const PrintPage& page, QPageLayout::Orientation chosen) {
    return page.orientation.value_or(chosen);
}

} // namespace

QString PdfFileNameOf(const QString& documentName) {
    QString name = documentName.simplified();
    name.replace(QChar(u'/'), QChar(u'-')).replace(QChar(u':'), QChar(u'-'));
    if (name.isEmpty()) {
        name = QStringLiteral("Документ");
    }
    return name + QStringLiteral(".pdf");
}

PrintJob::PrintJob(const PrinterTarget& target) {
    QString file = target.outputFile;
    if (file.isEmpty()) {
        bool noPrinter = false;
        if (!target.toPdfFile) {
            const QPrinterInfo info = findPrinter(target.printerName);
            if (!info.isNull()) {
                m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
                m_printerName = info.printerName();
                m_printer->setPageOrientation(target.orientation);
                m_printer->setDocName(target.documentName);
                return;
            }
            if (!target.printerName.isEmpty()) {
                tellPrinterMissing(target.printerName);
                return;
            }
            noPrinter = true;
        }
        // A file prompt the user cancelled prints nothing and says nothing more: its title has
        // already told that there is no printer.
        const std::optional<QString> chosen = askPdfFile(noPrinter, target.documentName);
        if (!chosen) {
            return;
        }
        file = *chosen;
    }
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(file);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setCreator(QStringLiteral("Тандрил"));
    m_printerName = file;
    m_printer->setPageOrientation(target.orientation);
    m_printer->setDocName(target.documentName);
}

PrintJob::~PrintJob() = default;

double PrintJob::twipsPerPixel() const {
    if (!m_printer) {
        return 0;
    }
    const int dpi = m_printer->resolution();
    return dpi > 0 ? 1440.0 / dpi : 0;
}

bool PrintJob::print(const PrintPage& page) {
    return print(std::vector<PrintPage>{page});
}

bool PrintJob::print(const std::vector<PrintPage>& pages) {
    if (!m_printer || pages.empty() || !printsDespiteValuesNotWhole(pages)) {
        return false;
    }
    m_printer->setFullPage(false);
    m_printer->setPageOrientation(
        orientationOf(pages.front(), m_printer->pageLayout().orientation()));
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        tellJobFailed(m_printerName);
        return false;
    }
    bool fed = true;
    for (std::size_t i = 0; i < pages.size() && fed; ++i) {
        if (i > 0) {
            fed = m_printer->newPage();
        }
        drawPage(painter, pages[i], m_printer->resolution(), m_printer->resolution());
    }
    const bool ended = painter.end() && fed;
    if (!ended || m_printer->printerState() == QPrinter::Error ||
        m_printer->printerState() == QPrinter::Aborted) {
        tellJobFailed(m_printerName);
        return false;
    }
    return true;
}

int printableHeight(const PrinterTarget& target) {
    std::unique_ptr<QPrinter> printer;
    if (!target.outputFile.isEmpty() || target.toPdfFile) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
    } else {
        const QPrinterInfo info = findPrinter(target.printerName);
        if (info.isNull()) {
            return 0;
        }
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setPageOrientation(target.orientation);
    const double points = printer->pageLayout().paintRect(QPageLayout::Point).height();
    return int(std::lround(points * twipsPerPoint));
}

bool renderPdf(const PrintPage& page, const QString& path, int dpi) {
    QPdfWriter writer(path);
    writer.setResolution(dpi);
    writer.setCreator(QStringLiteral("Тандрил"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     orientationOf(page, QPageLayout::Portrait), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    drawPage(painter, page, writer.resolution(), writer.resolution());
    return painter.end();
}

QImage renderImage(const PrintPage& page, int dpi) {
    const auto pixels = [dpi](int twips) {
        return static_cast<int>(std::lround(twips * double(dpi) / 1440.0));
    };
    QImage image(pixels(page.width), pixels(page.height), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, page, dpi, dpi);
    painter.end();
    return image;
}

} // namespace tandril::print
