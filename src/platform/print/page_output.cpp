#include "platform/print/page_output.h"

#include "platform/files.h"
#include "platform/print/job_follow.h"
#include "platform/print/page_painter.h"
#include "platform/print/print_system.h"
#include "platform/print/printer_choice.h"
#include "platform/print/state_words.h"
#include "platform/ui/message_door.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cmath>
#include <optional>

namespace tandril::print {

namespace {

const QString notPrinted = QStringLiteral(" Документът не е отпечатан.");

void tellNotPrinted(const QString& text) {
    ui::message(text + notPrinted, ui::Buttons::Ok, ui::Icon::Warning);
}

void tellJobFailed(const QString& name, const QString& why = {}) {
    const QString cause = why.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why);
    tellNotPrinted(QStringLiteral("Печатът на „%1“ не успя%2.").arg(name, cause));
}

const QString notAnswering = QStringLiteral("Печатната система не отговаря.");

void tellNotRunning(const QString& printer) {
    tellNotPrinted(
        QStringLiteral("Печатната система не работи: принтерът „%1“ не може да бъде достигнат.")
            .arg(printer));
}

// A job handed over that the print system may hold whole: the user looks at the queue before
// printing again, which could give two copies of a payment order.
void tellUnknown(const QString& document, const QString& printer, const SendAnswer& answer) {
    const QString look = QStringLiteral(" Вижте опашката на принтера, преди да го отпечатате "
                                        "отново.");
    if (answer.reach == Reach::NotAnswering) {
        ui::message(QStringLiteral("Печатната система не отговаря: не се знае дали „%1“ ще се "
                                   "отпечата на принтера „%2“.")
                            .arg(document, printer) +
                        look,
                    ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const QString cause =
        answer.error.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(answer.error);
    ui::message(QStringLiteral("Печатната система не потвърди дали „%1“ ще се отпечата на "
                               "принтера „%2“%3.")
                        .arg(document, printer, cause) +
                    look,
                ui::Buttons::Ok, ui::Icon::Warning);
}

void tellRefusing(const Queue& queue) {
    const QString why = stateWords(queue.stateReasons, queue.stateMessage);
    tellNotPrinted(
        QStringLiteral("Принтерът „%1“ не приема документи за печат%2.").arg(queue.name, why));
}

// A stopped queue keeps the job until it is started again: the user says whether to leave it
// waiting there. Not printing is the default, as nothing comes out now either way.
bool sendsToStoppedQueue(const Queue& queue) {
    const QString send = QStringLiteral("Изпрати на опашката");
    const QString dont = QStringLiteral("Не печатай");
    const QString why = stateWords(queue.stateReasons, queue.stateMessage);
    const QString text =
        QStringLiteral("Принтерът „%1“ е спрян%2.\n\nДокументът ще чака на опашката и ще се "
                       "отпечата, когато принтерът бъде пуснат отново.\n\n%3 – документът "
                       "остава да чака на опашката.\n%4 – документът не се отпечатва.")
            .arg(queue.name, why, send, dont);
    return ui::choose(text, QStringLiteral("Печат"), {send, dont}, 1, 1) == 0;
}

// The queue a job goes to, asked of the print system: nothing when the job cannot go there
// (the user has been told why); a queue not found when there is none and a PDF file is to be
// offered under `fileTitle`. A chosen printer that is gone is told, and the default is used.
std::optional<QueueAnswer> readyQueue(const QString& chosen, QString& fileTitle,
                                      PrintPatience& patience) {
    QueueAnswer answer = askQueue(chosen, patience);
    if (answer.reach == Reach::Answered && answer.askedIsGone) {
        ui::message(QStringLiteral("Избраният принтер „%1“ вече не е инсталиран. Документът "
                                   "отива към принтера по подразбиране.")
                        .arg(chosen),
                    ui::Buttons::Ok, ui::Icon::Information);
        forgetPrinter(chosen);
    }
    switch (answer.reach) {
    case Reach::NotAnswering:
        tellNotPrinted(notAnswering);
        return std::nullopt;
    case Reach::NotRunning:
        if (!chosen.isEmpty()) {
            tellNotRunning(chosen);
            return std::nullopt;
        }
        fileTitle = QStringLiteral("Печатната система не работи – печат във файл (PDF)");
        answer.found = false;
        return answer;
    case Reach::Failed:
        tellNotPrinted(QStringLiteral("Печатната система върна грешка (%1).").arg(answer.error));
        return std::nullopt;
    case Reach::Answered:
        break;
    }
    if (!answer.found) {
        fileTitle = QStringLiteral("Няма инсталиран принтер – печат във файл (PDF)");
        return answer;
    }
    if (answer.queue.state == QueueState::Refusing) {
        tellRefusing(answer.queue);
        return std::nullopt;
    }
    if (answer.queue.state == QueueState::Stopped && !sendsToStoppedQueue(answer.queue)) {
        return std::nullopt;
    }
    return answer;
}

// The PDF a job is drawn into: fine enough for any printer, whatever its own resolution.
constexpr int drawingResolution = 1200;
// The resolution taken for a printer that does not tell its own.
constexpr int unknownPrinterResolution = 1200;

// An A4 sheet in the orientation: with the printer's margins, or, for a PDF file, those of a
// PDF of Qt's own.
QPageLayout a4Sheet(QPageLayout::Orientation orientation, const QMarginsF& margins) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Point);
}

const QMarginsF pdfMargins(10, 10, 10, 10);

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
std::optional<QString> askPdfFile(const QString& title, const QString& documentName) {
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
        QString fileTitle = QStringLiteral("Печат във файл (PDF)");
        if (!target.toPdfFile) {
            m_patience = std::make_unique<PrintPatience>();
            const std::optional<QueueAnswer> queue =
                readyQueue(target.printerName, fileTitle, *m_patience);
            if (!queue) {
                return;
            }
            if (queue->found) {
                openQueue(*queue, target);
                return;
            }
        }
        // A file prompt the user cancelled prints nothing and says nothing more: its title has
        // already told why there is no printer.
        const std::optional<QString> chosen = askPdfFile(fileTitle, target.documentName);
        if (!chosen) {
            return;
        }
        file = *chosen;
    }
    if (!openSpool(file)) {
        return;
    }
    m_printerName = file;
    m_outputFile = file;
    m_printerResolution = drawingResolution;
    openWriter(a4Sheet(target.orientation, pdfMargins), target.documentName);
}

// The page is drawn into a PDF file laid out as the printer's A4 sheet (its margins and
// resolution), which is then handed to the print system as the job: its answer is seen, where a
// job sent through Qt ends in silence whatever the print system said.
bool PrintJob::openSpool(const QString& name) {
    m_spool = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("tandril-print-XXXXXX.pdf")));
    if (!m_spool->open()) {
        tellJobFailed(name, m_spool->errorString());
        m_spool.reset();
        return false;
    }
    m_spool->close();
    return true;
}

// A PDF writer, not Qt's printer: Qt's printer asks the print system for its printers on the
// window's thread, with no limit on the wait.
void PrintJob::openWriter(const QPageLayout& sheet, const QString& documentName) {
    m_writer = std::make_unique<QPdfWriter>(m_spool->fileName());
    m_writer->setResolution(drawingResolution);
    m_writer->setPageLayout(sheet);
    m_writer->setCreator(QStringLiteral("Тандрил"));
    m_writer->setTitle(documentName);
}

void PrintJob::openQueue(const QueueAnswer& queue, const PrinterTarget& target) {
    if (!openSpool(queue.queue.name)) {
        return;
    }
    m_queue = std::make_unique<QueueAnswer>(queue);
    m_queueStopped = queue.queue.state == QueueState::Stopped;
    m_printerName = queue.queue.name;
    m_documentName = target.documentName;
    m_printerResolution =
        queue.sheet.resolution > 0 ? queue.sheet.resolution : unknownPrinterResolution;
    openWriter(a4Sheet(target.orientation, queue.sheet.margins), target.documentName);
}

PrintJob::~PrintJob() = default;

double PrintJob::twipsPerPixel() const {
    return m_writer && m_printerResolution > 0 ? 1440.0 / m_printerResolution : 0;
}

bool PrintJob::print(const PrintPage& page) {
    return print(std::vector<PrintPage>{page});
}

bool PrintJob::print(const std::vector<PrintPage>& pages) {
    if (!m_writer || pages.empty() || !printsDespiteValuesNotWhole(pages)) {
        return false;
    }
    m_writer->setPageOrientation(
        orientationOf(pages.front(), m_writer->pageLayout().orientation()));
    QPainter painter;
    if (!painter.begin(m_writer.get())) {
        tellJobFailed(m_printerName);
        return false;
    }
    bool fed = true;
    for (std::size_t i = 0; i < pages.size() && fed; ++i) {
        if (i > 0) {
            fed = m_writer->newPage();
        }
        drawPage(painter, pages[i], m_writer->resolution(), m_writer->resolution());
    }
    if (!painter.end() || !fed) {
        tellJobFailed(m_printerName);
        return false;
    }
    // The PDF writer says nothing of a write that failed: a file cut short lacks the end mark
    // its last write puts there.
    QFile drawn(m_spool->fileName());
    if (!drawn.open(QIODevice::ReadOnly) || drawn.size() < 8 || !drawn.seek(drawn.size() - 8) ||
        !drawn.readAll().contains("%%EOF")) {
        tellJobFailed(m_printerName);
        return false;
    }
    drawn.close();
    return m_queue ? sendToQueue() : putInFile();
}

bool PrintJob::putInFile() {
    QFile drawn(m_spool->fileName());
    files::WholeFileWriter file(m_outputFile);
    if (!drawn.open(QIODevice::ReadOnly) || !file.open() || !file.write(drawn.readAll()) ||
        !file.commit()) {
        tellJobFailed(m_printerName);
        return false;
    }
    return true;
}

bool PrintJob::sendToQueue() {
    const QString title =
        m_documentName.trimmed().isEmpty() ? QStringLiteral("Тандрил") : m_documentName;
    const SendAnswer answer = sendPdf(*m_queue, m_spool->fileName(), title, *m_patience);
    switch (answer.outcome) {
    case JobOutcome::Taken:
        followJob({answer.server, m_printerName, answer.job, title, m_queueStopped});
        return true;
    case JobOutcome::Unknown:
        tellUnknown(title, m_printerName, answer);
        return false;
    case JobOutcome::NotPrinted:
        break;
    }
    if (answer.refused) {
        tellRefusing(answer.queue);
    } else if (answer.reach == Reach::NotAnswering) {
        tellNotPrinted(notAnswering);
    } else if (answer.reach == Reach::NotRunning) {
        tellNotRunning(m_printerName);
    } else {
        tellJobFailed(m_printerName, answer.error);
    }
    return false;
}

int printableHeight(const PrinterTarget& target) {
    QPageLayout sheet = a4Sheet(target.orientation, pdfMargins);
    if (target.outputFile.isEmpty() && !target.toPdfFile) {
        // Asked without a word: the print itself tells what stands in its way.
        PrintPatience patience;
        const QueueAnswer answer = askQueue(target.printerName, patience);
        if (answer.reach != Reach::Answered || !answer.found) {
            return 0;
        }
        sheet = a4Sheet(target.orientation, answer.sheet.margins);
    }
    const double points = sheet.paintRect(QPageLayout::Point).height();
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
