// Where a page goes: the printer (the one chosen in printer setup, else the system's default),
// a PDF file, or an image. All of them draw through drawPage.
#pragma once

#include "platform/print/print_page.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <memory>
#include <vector>

class QPdfWriter;
class QTemporaryFile;

namespace tandril::print {

struct QueueAnswer;
class PrintPatience;

// The printer a print goes to, as printer setup left it.
struct PrinterTarget {
    QString printerName; // empty: the system's default printer
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Set: the job is written to this PDF file instead of a printer, without asking.
    QString outputFile;
    // Printing to a PDF file was chosen in printer setup: each job asks for the file's name.
    bool toPdfFile = false;
    // What is printed ("Платежно нареждане 12", "Справка"): the job carries it as its name, and
    // a PDF file is offered under it.
    QString documentName = {};
};

// The file name a PDF of the document is offered under: its name with "/" and ":" made "-"
// (a name of no letters is "Документ"), and ".pdf".
QString PdfFileNameOf(const QString& documentName);

// One print job of one page. Opening it asks the print system, once, for the printer, whether
// it takes jobs and what it prints on: a printer that refuses them, a print system that does not
// run or does not answer, is told and the job is not ready; a stopped printer is asked about. A
// job to a PDF file, and a job on a machine with no printer at all, asks for the file's name;
// when the user gives none, the job is not ready, silently, as after any Cancel. A job that is
// not ready prints nothing. The colour rule needs the printer's resolution before the page is
// filled, hence the two steps. Nothing of it waits on the print system on the window's thread.
class PrintJob {
public:
    explicit PrintJob(const PrinterTarget& target);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool ready() const { return m_writer != nullptr; }
    // Horizontal twips per printer dot (0 when not ready).
    double twipsPerPixel() const;
    // Prints the page from the top-left corner of the printable area and ends the job; a job
    // that fails, or that the print system does not take, is reported to the user, and one
    // handed over is followed until the print system has done it. Returns whether the page went
    // out.
    bool print(const PrintPage& page);
    // As print(), for pages of one job, each on a sheet of its own.
    bool print(const std::vector<PrintPage>& pages);

private:
    void openQueue(const QueueAnswer& queue, const PrinterTarget& target);
    bool openSpool(const QString& name);
    void openWriter(const QPageLayout& sheet, const QString& documentName);
    bool sendToQueue();
    bool putInFile();

    std::unique_ptr<QPdfWriter> m_writer;
    // The printer's own resolution, for the colour rule; the page is drawn finer where it is.
    int m_printerResolution = 0;
    QString m_printerName;
    QString m_outputFile;
    QString m_documentName;
    // A job to a printer: the destination asked about, and what is left of the print's
    // patience with the print system.
    std::unique_ptr<QueueAnswer> m_queue;
    std::unique_ptr<PrintPatience> m_patience;
    bool m_queueStopped = false;
    // Every job is drawn into a file of its own first, checked whole, and only then handed to
    // the queue or put in the user's file in one replace: a write that fails halfway (a full
    // disk) is told, never sent or left as a cut PDF under the user's name.
    std::unique_ptr<QTemporaryFile> m_spool;
};

// The printable height of a sheet of the target, in twips, in the target's orientation (an A4
// sheet for a PDF file); 0 when there is no printer to ask. Asked of the print system as a print
// asks it, off the window's thread, without a word to the user.
int printableHeight(const PrinterTarget& target);

// The page as a PDF of one A4 sheet (the page at the sheet's top-left corner); false when the
// file cannot be written.
bool renderPdf(const PrintPage& page, const QString& path, int dpi = 1200);

// The page as an image at the given resolution, white where nothing is drawn.
QImage renderImage(const PrintPage& page, int dpi);

} // namespace tandril::print
