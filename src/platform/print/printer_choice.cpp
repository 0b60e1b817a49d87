/*
 * Holds one choice of printer, PDF file and orientation for the run, and keeps the printer part of
 * it in an ini file. At start-up the stored part is read into the choice. Printer setup asks for
 * the list of queues, shows a dialog preset from the choice, and on acceptance replaces the choice
 * first and then writes the file. Forgetting a printer clears its name in both places. The
 * orientation is not stored, so it lasts only as long as the program runs.
 */
#include "platform/print/printer_choice.h"

#include "platform/print/print_system.h"
#include "platform/ui/message_door.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

namespace tandril::print {

namespace {

// The program's own settings file (~/.config/Tandril/Tandril.ini), apart from Qt's.
QSettings ownSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tandril"),
                     QStringLiteral("Tandril"));
}

// Loading, keeping and forgetting share these keys; after a rename, a choice stored under the old
// key is no longer found at start-up.
const QString printerKey = QStringLiteral("printer/name");
const QString pdfKey = QStringLiteral("printer/pdfFile");

// A choice the settings file did not take holds for this run only, and the user is told so.
void tellIfNotKept(QSettings& settings) {
    // setValue and remove only change the settings in memory. Syncing here forces the write, so
    // that the status read next tells whether the file took it.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        ui::message(QStringLiteral("Изборът на принтер не можа да бъде записан във файла „%1“: "
                                   "важи само докато програмата работи.")
                        .arg(settings.fileName()),
                    ui::Buttons::Ok, ui::Icon::Warning);
    }
}

void keepChoice(const PrinterTarget& chosen) {
    QSettings settings = ownSettings();
    // For a PDF choice the name arrives empty, so it overwrites the printer stored before.
    settings.setValue(printerKey, chosen.printerName);
    settings.setValue(pdfKey, chosen.toPdfFile);
    tellIfNotKept(settings);
}

const QString pdfEntry = QStringLiteral("Печат във файл (PDF)");
const QString notChecked = QStringLiteral("не е проверен");

// Builds the text shown for a queue; the name alone goes into the entry's data. A stopped default
// queue "lp1" described as "Office" becomes "lp1 – Office (по подразбиране, спрян)". A description
// that is blank or merely repeats the name is left out.
QString entryText(const Queue& queue, bool isDefault) {
    QStringList notes;
    if (isDefault) {
        notes << QStringLiteral("по подразбиране");
    }
    if (queue.state == QueueState::Stopped) {
        notes << QStringLiteral("спрян");
    } else if (queue.state == QueueState::Refusing) {
        notes << QStringLiteral("не приема документи");
    }
    QString text = queue.name;
    if (!queue.description.trimmed().isEmpty() && queue.description.trimmed() != queue.name) {
        text += QStringLiteral(" – ") + queue.description.trimmed();
    }
    if (!notes.isEmpty()) {
        text += QStringLiteral(" (") + notes.join(QStringLiteral(", ")) + QChar(u')');
    }
    return text;
}

// What the dialog says under the list when the print system gave no list of printers, or when
// the printer chosen before is no longer among them.
QString reachNote(const QueueList& list, const QString& chosen) {
    switch (list.reach) {
    case Reach::NotRunning:
        return QStringLiteral("Печатната система не работи: принтерите не могат да бъдат "
                              "показани.");
    case Reach::NotAnswering:
        return QStringLiteral("Печатната система не отговаря: принтерите не могат да бъдат "
                              "показани.");
    case Reach::Failed:
        return QStringLiteral("Печатната система върна грешка (%1).").arg(list.error);
    case Reach::Answered:
        break;
    }
    // Only an answered request gets this far, so an empty list really means that there are no
    // printers, not that the question failed.
    if (list.queues.empty()) {
        return QStringLiteral("Няма инсталиран принтер.");
    }
    const bool listed = std::any_of(list.queues.begin(), list.queues.end(),
                                    [&chosen](const Queue& queue) { return queue.name == chosen; });
    // An empty name stands for the default printer or the PDF file, so there is nothing to report
    // as gone.
    return chosen.isEmpty() || listed
               ? QString()
               : QStringLiteral("Избраният принтер „%1“ вече не е инсталиран.").arg(chosen);
}

// The entries run in a fixed order: the listed queues, then the unchecked printer if there is one,
// then the PDF file. Both the preset and the reading of the result depend on the PDF entry being
// last, so a new entry has to go before it.
class PrinterSetup : public QDialog {
public:
    PrinterSetup(const QueueList& list, const PrinterTarget& current, QWidget* parent)
        : QDialog(parent) {
        setObjectName(QStringLiteral("printerSetup"));
        setWindowTitle(QStringLiteral("Принтер"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("Принтер:"), this);
        m_printers = new QComboBox(this);
        m_printers->setObjectName(QStringLiteral("printers"));
        // Room for a printer's name with its description and state.
        m_printers->setMinimumContentsLength(36);
        // Under this policy the width follows the minimum contents length instead of the entries,
        // which is why the loop below raises that length to the longest text: with 36 set and an
        // entry of 50 characters, it ends at 50.
        m_printers->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        label->setBuddy(m_printers);
        layout->addWidget(label);
        layout->addWidget(m_printers);
        for (const Queue& queue : list.queues) {
            m_printers->addItem(entryText(queue, queue.name == list.defaultName), queue.name);
        }
        // The printer chosen before stays offered while the print system cannot list the
        // printers, and Enter keeps it: marked as not checked, since no one knows whether it
        // is still there.
        if (list.reach != Reach::Answered && !current.toPdfFile) {
            m_printers->addItem(
                current.printerName.isEmpty()
                    ? QStringLiteral("Принтерът по подразбиране (%1)").arg(notChecked)
                    : QStringLiteral("%1 (%2)").arg(current.printerName, notChecked),
                current.printerName);
        }
        m_printers->addItem(pdfEntry, QVariant());
        // An entry longer than that (a printer not checked) is shown whole too.
        for (int i = 0; i < m_printers->count(); ++i) {
            m_printers->setMinimumContentsLength(
                std::max(m_printers->minimumContentsLength(), int(m_printers->itemText(i).size())));
        }
        const QString note = reachNote(list, current.printerName);
        if (!note.isEmpty()) {
            auto* said = new QLabel(note, this);
            said->setObjectName(QStringLiteral("printSystemNote"));
            said->setWordWrap(true);
            layout->addWidget(said);
        }
        auto* orientation = new QGroupBox(QStringLiteral("Ориентация"), this);
        auto* sides = new QHBoxLayout(orientation);
        // Radio buttons with the same parent exclude each other, so checking one of the two
        // further down is enough.
        m_portrait = new QRadioButton(QStringLiteral("Портрет"), orientation);
        m_portrait->setObjectName(QStringLiteral("portrait"));
        m_landscape = new QRadioButton(QStringLiteral("Пейзаж"), orientation);
        m_landscape->setObjectName(QStringLiteral("landscape"));
        sides->addWidget(m_portrait);
        sides->addWidget(m_landscape);
        layout->addWidget(orientation);
        auto* keys = new QDialogButtonBox(this);
        // Its accept key stores the choice for the prints to come and prints nothing.
        keys->addButton(QStringLiteral("Избор"), QDialogButtonBox::AcceptRole)->setDefault(true);
        keys->addButton(QStringLiteral("Отказ"), QDialogButtonBox::RejectRole);
        connect(keys, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(keys, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(keys);

        (current.orientation == QPageLayout::Landscape ? m_landscape : m_portrait)
            ->setChecked(true);
        // Starts at the PDF entry, which stays selected when the current choice is the PDF file.
        // With three queues the entries are 0 to 3 and PDF is 3; if the wanted printer is the
        // second queue, the preset becomes 1. With an answered but empty list, index 0 is the PDF
        // entry itself.
        int preset = m_printers->count() - 1;
        if (!current.toPdfFile && list.reach != Reach::Answered) {
            preset = 0;
        } else if (!current.toPdfFile) {
            const QString wanted =
                current.printerName.isEmpty() ? list.defaultName : current.printerName;
            const int found = wanted.isEmpty() ? -1 : m_printers->findData(wanted);
            // Nothing chosen and no default: the first printer, as a print takes it.
            preset = found >= 0 ? found : 0;
        }
        m_printers->setCurrentIndex(preset);
        m_printers->setFocus();
    }

    PrinterTarget chosen() const {
        PrinterTarget target;
        // The PDF file is told by its position, not by its empty name, because the unchecked
        // default printer has an empty name too.
        target.toPdfFile = m_printers->currentIndex() == m_printers->count() - 1;
        target.printerName = target.toPdfFile ? QString() : m_printers->currentData().toString();
        target.orientation =
            m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        return target;
    }

private:
    QComboBox* m_printers = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
};

} // namespace

// Returns a reference to the one shared object, so an assignment through it changes the choice for
// every later caller.
PrinterTarget& printerChoice() {
    static PrinterTarget choice;
    return choice;
}

PrinterTarget printerChoiceFor(const QString& caption, const QString& number) {
    // Works on a copy, so the document's name never enters the shared choice. The outer trim
    // removes the joining space when a part is missing: "Справка" with "12" gives "Справка 12",
    // and without a number just "Справка".
    PrinterTarget target = printerChoice();
    target.documentName = (caption.trimmed() + QChar(u' ') + number.trimmed()).trimmed();
    return target;
}

void loadPrinterChoice() {
    const QSettings settings = ownSettings();
    PrinterTarget& choice = printerChoice();
    // A missing file or key gives an empty name and false, which means the default printer.
    choice.printerName = settings.value(printerKey).toString();
    choice.toPdfFile = settings.value(pdfKey, false).toBool();
    // The PDF flag wins over a name found beside it, keeping the rule that a PDF choice carries no
    // printer name.
    if (choice.toPdfFile) {
        choice.printerName.clear();
    }
}

void forgetPrinter(const QString& name) {
    PrinterTarget& choice = printerChoice();
    // The choice and the file are compared separately, since they can differ; a different printer
    // chosen in the meantime is left alone in either place.
    if (choice.printerName == name) {
        choice.printerName.clear();
    }
    QSettings settings = ownSettings();
    if (settings.value(printerKey).toString() == name) {
        settings.remove(printerKey);
        tellIfNotKept(settings);
    }
}

bool RunPrinterSetup(QWidget* parent) {
    try {
        const QueueList list = listQueues();
        PrinterSetup dialog(list, printerChoice(), parent);
        // Cancelling returns before the choice or the file is touched.
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        const PrinterTarget chosen = dialog.chosen();
        // The choice in memory is set before the file is written, so it holds for this run even
        // when the file cannot be saved.
        printerChoice() = chosen;
        keepChoice(chosen);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace tandril::print
