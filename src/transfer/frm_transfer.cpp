#include "transfer/frm_transfer.h"

#include "core/gui/dialog_style.h"
#include "core/launcher_registry.h"
#include "platform/files.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/long_run.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"
#include "transfer/transfer_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tandril::transfer {

namespace {

constexpr std::uint32_t kSilver = 0x00C0C0C0;
constexpr std::uint32_t kFrameBlue = 0x00C00000;
const QString kImportTitle = QStringLiteral("Импорт на документи");
// The list's last entry: choosing it asks for any folder.
constexpr int kOtherFolder = -1;

// The place the user chose last while the program runs: where the next screen starts when no
// removable volume is mounted.
QString& lastChosenPlace() {
    static QString folder;
    return folder;
}

QFont boldFont(double points) {
    return ui::formFont(QStringLiteral("MS Sans Serif"), points, true);
}

} // namespace

frmTransfer::frmTransfer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Трансфер на документи"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    core::setBackground(*this, kSilver);
    setFont(boldFont(8.25));

    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    m_drive->setFont(boldFont(9.75));
    m_drive->setGeometry(ui::twipsRect(180, 90, 1005, 360));
    // The box shows only the start of a folder's name: its tooltip gives the whole path of the
    // place shown. The list opens as wide as its longest name, within the screen.
    const auto showPath = [this] {
        m_drive->setToolTip(m_drive->currentData(Qt::ToolTipRole).toString());
    };
    connect(m_drive, &QComboBox::currentIndexChanged, this, showPath);
    connect(m_drive->model(), &QAbstractItemModel::dataChanged, this, showPath);
    fillPlaces();
    connect(m_drive, &QComboBox::activated, this, [this](int index) { placeChosen(index); });

    m_total = core::makeKey(*this, QStringLiteral("cmdTotal"), QStringLiteral("Всички"), 1230, 90,
                            900, 360);
    m_clear = core::makeKey(*this, QStringLiteral("cmdClear"), QStringLiteral("Отменя"), 2130, 90,
                            900, 360);
    m_export = core::makeKey(*this, QStringLiteral("cmdExport"), QStringLiteral("Експорт"), 3030,
                             90, 900, 360);
    m_import = core::makeKey(*this, QStringLiteral("cmdImport"), QStringLiteral("Импорт"), 3930, 90,
                             900, 360);
    m_exit = core::makeKey(*this, QStringLiteral("cmdExit"), QString(), 4830, 90, 630, 360);
    m_exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_exit->setToolTip(QStringLiteral("Изход"));
    connect(m_total, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(m_clear, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(m_export, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(m_import, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);

    m_docks = new QGroupBox(QStringLiteral(" Документи "), this);
    m_docks->setObjectName(QStringLiteral("Docks"));
    m_docks->setGeometry(ui::twipsRect(180, 570, 5265, 4425));
    m_docks->setFont(boldFont(9.75));
    QPalette frame = m_docks->palette();
    frame.setColor(QPalette::WindowText, ui::bgrColor(kFrameBlue));
    m_docks->setPalette(frame);

    // The captions run in dots up to their counts; set a shade closer, the longest keep their
    // last letters clear of the count beside them.
    QFont tickFont = boldFont(9.75);
    tickFont.setLetterSpacing(QFont::PercentageSpacing, 97);
    int top = 360;
    for (const TransferKind& kind : TransferKinds()) {
        auto* tick = new QCheckBox(kind.caption, m_docks);
        tick->setObjectName(QStringLiteral("c") + kind.name);
        tick->setFont(tickFont);
        tick->setGeometry(ui::twipsRect(240, top, 4185, 285));
        QPalette back = tick->palette();
        back.setColor(QPalette::WindowText, Qt::black);
        tick->setPalette(back);
        // In the window's own background and text colours, the number in the middle.
        auto* count = new QLabel(m_docks);
        count->setObjectName(QStringLiteral("lbl") + kind.name);
        count->setFont(font());
        count->setGeometry(ui::twipsRect(4440, top - 90, 585, 285));
        count->setAlignment(Qt::AlignCenter);
        QPalette window = count->palette();
        window.setColor(QPalette::Window, ui::bgrColor(kSilver));
        window.setColor(QPalette::WindowText, Qt::black);
        count->setPalette(window);
        count->setAutoFillBackground(true);
        m_rows.push_back({&kind, tick, count});
        top += 300;
    }
    ui::setDesignSize(*this, 5670, 5190);
}

void frmTransfer::fillPlaces() {
    m_drive->clear();
    const std::vector<files::Volume> volumes = files::mountedVolumes();
    for (const files::Volume& v : volumes) {
        m_drive->addItem(v.name, v.root);
        m_drive->setItemData(m_drive->count() - 1, QDir::toNativeSeparators(v.root),
                             Qt::ToolTipRole);
    }
    m_drive->addItem(QStringLiteral("Друга папка..."), kOtherFolder);
    setPlace(files::startPlace(volumes, lastChosenPlace()));
}

QString frmTransfer::place() const {
    const QVariant data = m_drive->currentData();
    return data.typeId() == QMetaType::QString ? data.toString() : QString();
}

void frmTransfer::setPlace(const QString& folder) {
    int at = m_drive->findData(folder);
    if (at < 0) {
        at = m_drive->count() - 1;
        const QString name = QFileInfo(folder).fileName();
        m_drive->insertItem(at, name.isEmpty() ? folder : name, folder);
        m_drive->setItemData(at, QDir::toNativeSeparators(folder), Qt::ToolTipRole);
    }
    m_drive->setCurrentIndex(at);
    m_lastPlace = at;
}

void frmTransfer::placeChosen(int index) {
    if (m_drive->itemData(index) != QVariant(kOtherFolder)) {
        m_lastPlace = index;
        lastChosenPlace() = place();
        return;
    }
    const QString start = m_lastPlace < m_drive->count() - 1
                              ? m_drive->itemData(m_lastPlace).toString()
                              : QDir::homePath();
    const auto folder = ui::chooseFolder(QStringLiteral("Папка на файловете"), start);
    if (folder) {
        setPlace(*folder);
        lastChosenPlace() = *folder;
    } else {
        m_drive->setCurrentIndex(m_lastPlace);
    }
}

QCheckBox* frmTransfer::tick(std::int16_t code) const {
    const Row* row = rowOf(code);
    return row ? row->tick : nullptr;
}

QLabel* frmTransfer::countLabel(std::int16_t code) const {
    const Row* row = rowOf(code);
    return row ? row->count : nullptr;
}

const frmTransfer::Row* frmTransfer::rowOf(std::int16_t code) const {
    for (const Row& row : m_rows) {
        if (row.kind->code == code) {
            return &row;
        }
    }
    return nullptr;
}

void frmTransfer::tickAll(bool on) {
    for (const Row& row : m_rows) {
        row.tick->setChecked(on);
    }
}

bool frmTransfer::placeReady() const {
    const QString folder = place();
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    // A volume taken out since the list was made, say: nothing is written or read.
    ui::showError(
        76, QStringLiteral("Папката %1 не е намерена.").arg(QDir::toNativeSeparators(folder)));
    return false;
}

void frmTransfer::clearCounts() {
    for (const Row& row : m_rows) {
        row.count->setText(QStringLiteral(" "));
    }
    ui::paintNow(*this);
}

void frmTransfer::showCount(const Row& row, std::int32_t n) {
    row.count->setText(QStringLiteral(" ") + QString::number(n));
    ui::paintNow(*row.count);
}

void frmTransfer::showImported(const Row& row, const ImportResult& result) {
    // The label counts documents as they are stored: it keeps the number the last stored line
    // took. A run that stored none (an empty file, a file refused, an emptying undone by a
    // line it could not read) leaves it blank: the number of documents the table holds, or of
    // lines undone, would read as a count of lines imported.
    if (result.lastNumber > 0) {
        showCount(row, result.lastNumber);
    } else {
        row.count->setText(QStringLiteral(" "));
    }
}

void frmTransfer::cmdExport_Click() {
    // What the program put off before the click waits for the run's end.
    const ui::LongRun run;
    const bool any = std::any_of(m_rows.begin(), m_rows.end(),
                                 [](const Row& row) { return row.tick->isChecked(); });
    if (!any) {
        ui::message(QStringLiteral("Няма посочени данни за експорт."));
        return;
    }
    if (!placeReady()) {
        return;
    }
    const QString folder = place();
    clearCounts();
    for (std::int16_t code : ExportOrder()) {
        const Row* row = rowOf(code);
        if (row != nullptr && row->tick->isChecked()) {
            // A file that could not be written was left as it was: no count of lines stands.
            if (!ExportKind(*row->kind, folder,
                            [this, row](std::int32_t n) { showCount(*row, n); })) {
                row->count->setText(QStringLiteral(" "));
            }
        }
    }
    m_exit->setFocus();
}

void frmTransfer::cmdImport_Click() {
    // What the program put off before the click waits for the run's end, its questions too.
    const ui::LongRun run;
    std::vector<const Row*> ticked;
    for (const Row& row : m_rows) {
        if (row.tick->isChecked()) {
            ticked.push_back(&row);
        }
    }
    if (ticked.empty()) {
        ui::message(QStringLiteral("Няма посочени данни за импорт."));
        return;
    }
    if (!placeReady()) {
        return;
    }
    const QString folder = place();
    // A folder that cannot be listed is no empty one: the run stops on it.
    QString why;
    if (const int error = files::folderReadError(folder, &why); error != 0) {
        ui::showError(error, QStringLiteral("Папката %1 не може да бъде прочетена: %2. Нищо не е "
                                            "внесено.")
                                 .arg(QDir::toNativeSeparators(folder), why));
        return;
    }
    std::size_t missing = 0;
    for (const Row* row : ticked) {
        if (TransferFileIn(*row->kind, folder).isEmpty()) {
            row->tick->setChecked(false);
            ++missing;
        }
    }
    if (missing == ticked.size()) {
        ui::message(QStringLiteral("На устройство ") + QDir::toNativeSeparators(folder) +
                    QStringLiteral(" няма данни."));
        return;
    }
    // Keys named for what they do; the default, and Esc, writes nothing.
    enum { kEmptyFirst, kAppend, kStop };
    const int answer =
        ui::choose(QStringLiteral("Преди запис изчиства таблиците?"), kImportTitle,
                   {QStringLiteral("Изчиства"), QStringLiteral("Добавя"), QStringLiteral("Отказ")},
                   kStop, kStop);
    if (answer != kEmptyFirst && answer != kAppend) {
        return;
    }
    const ImportMode mode = answer == kEmptyFirst ? ImportMode::FromOne : ImportMode::Append;
    // The closed question leaves its place to be painted again; the run keeps the program's one
    // thread busy until it ends, so the window is painted now, whatever is ticked, and again
    // with every count, once the window manager has taken the question's frame away too.
    ui::paintNow(*this);
    for (const Row* row : ticked) {
        if (!row->tick->isChecked()) {
            continue;
        }
        // The budget transfer orders come first and clear every count before theirs.
        if (row->kind->code == 1) {
            clearCounts();
        }
        const ImportResult result = ImportKind(*row->kind, folder, mode,
                                               [this, row](std::int32_t n) { showCount(*row, n); });
        showImported(*row, result);
    }
    m_exit->setFocus();
}

void RegisterTransferWindow() {
    core::RegisterWindow(
        QStringLiteral("mnuTransfer"),
        {.create = [] { return new frmTransfer(); }, .modal = true, .offsetTwips = {}});
}

} // namespace tandril::transfer
