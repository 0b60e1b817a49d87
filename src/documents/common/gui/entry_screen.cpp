#include "documents/common/gui/entry_screen.h"

#include "core/dialogs/frm_calendar.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/frm_search.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "documents/common/replace_dialog.h"
#include "find/cls_find.h"
#include "find/find_kind.h"
#include "platform/gui/units.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace tandril::documents {

namespace {

constexpr int kKeySize = 480; // twips, a square key of the command row

} // namespace

EntryScreen::EntryScreen(EntryScreenSpec def, std::function<std::int32_t()> currentKod,
                         QWidget* parent)
    : BoxForm(def.form, 0, parent), m_spec(std::move(def)), m_currentKod(std::move(currentKod)) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The document commands commit the box being edited themselves.
    auto command = [this](void (DocumentCommandSet::*what)()) {
        return [this, what] {
            if (m_commands != nullptr) {
                (m_commands->*what)();
            }
        };
    };
    addKey(QStringLiteral("cmdRead"), QStringLiteral("Чете документ"), QStyle::SP_DialogOpenButton,
           0, command(&DocumentCommandSet::Read));
    addKey(QStringLiteral("cmdPrevious"), QStringLiteral("Чете предходен документ"),
           QStyle::SP_ArrowLeft, 1, command(&DocumentCommandSet::Previous));
    addKey(QStringLiteral("cmdNext"), QStringLiteral("Чете следващ документ"),
           QStyle::SP_ArrowRight, 2, command(&DocumentCommandSet::Next));
    addKey(QStringLiteral("cmdNew"), QStringLiteral("Изчиства документ"), QStyle::SP_FileIcon, 3,
           command(&DocumentCommandSet::New));
    addKey(QStringLiteral("cmdSave"), QStringLiteral("Записва документ"),
           QStyle::SP_DialogSaveButton, 4, command(&DocumentCommandSet::Save));
    addKey(QStringLiteral("cmdBase"), QStringLiteral("Запис в базата за справки"),
           QStyle::SP_DriveHDIcon, 5, command(&DocumentCommandSet::CopyForReports));
    addKey(QStringLiteral("cmdDel"), QStringLiteral("Изтрива документ"), QStyle::SP_TrashIcon, 6,
           command(&DocumentCommandSet::Delete));
    addKey(QStringLiteral("cmdPrint"), QStringLiteral("Печата документ"),
           QStyle::SP_FileDialogDetailedView, 7, [this] {
               commitEdits();
               if (m_print) {
                   m_print();
               }
           });
    // Leaving the window is not leaving the box: its text is kept without its leave rule.
    addKey(QStringLiteral("cmdExit"), QStringLiteral("Изход"), QStyle::SP_DialogCloseButton, 8,
           [this] {
               copyToRecord(true);
               close();
           });

    setAttribute(Qt::WA_DeleteOnClose);
    setBoxes(std::move(m_spec.boxes)); // the form keeps them from here
    if (m_spec.partTwo.create) {
        m_check1 = new QCheckBox(QStringLiteral("Печата част втора"), this);
        m_check1->setObjectName(QStringLiteral("Check1"));
        m_check1->setGeometry(ui::twipsRect(m_spec.partTwo.check1));
        m_check1->setFocusPolicy(Qt::NoFocus);
        m_command1 = new QPushButton(QStringLiteral("Част втора -->>>"), this);
        m_command1->setObjectName(QStringLiteral("Command1"));
        m_command1->setGeometry(ui::twipsRect(m_spec.partTwo.command1));
        m_command1->setFocusPolicy(Qt::NoFocus);
        connect(m_command1, &QPushButton::clicked, this, [this] {
            commitEdits();
            showPartTwo();
        });
    }
    for (const auto& d : m_spec.openingDefaults) {
        const int i = indexOf(d.box);
        if (i >= 0 && boxSpec(i).rule.toScreen().trimmed().isEmpty()) {
            boxSpec(i).rule.toRecord(d.text);
        }
    }
    showRecord();
}

QToolButton* EntryScreen::addKey(const QString& name, const QString& tooltip, int icon, int index,
                                 std::function<void()> action) {
    auto* key = new QToolButton(this);
    key->setObjectName(name);
    key->setToolTip(tooltip);
    key->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    key->setFocusPolicy(Qt::NoFocus);
    key->setGeometry(ui::twipsRect(m_spec.commandRow.x() + index * kKeySize, m_spec.commandRow.y(),
                                   kKeySize, kKeySize));
    connect(key, &QToolButton::clicked, this, action);
    return key;
}

QToolButton* EntryScreen::addSmallKey(const QString& name, const QRect& twips, const QString& glyph,
                                      std::function<void()> action) {
    auto* key = new QToolButton(this);
    key->setObjectName(name);
    key->setText(glyph);
    key->setFocusPolicy(Qt::NoFocus);
    key->setGeometry(ui::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    connect(key, &QToolButton::clicked, this, [this, action] { run(action); });
    return key;
}

QToolButton* EntryScreen::addDateKey(const QString& name, const QRect& twips, const QString& box,
                                     const QPoint& pickerOffset, DateSetter set) {
    return addSmallKey(name, twips, QStringLiteral("▦"), [this, box, pickerOffset, set] {
        QDate date;
        if (pickDate(pickerOffset, date)) {
            set(date);
            showRecord();
        }
        if (QWidget* w = this->box(box)) {
            w->setFocus(Qt::OtherFocusReason);
        }
    });
}

QToolButton* EntryScreen::addPartyKey(const QString& name, const QRect& twips,
                                      std::vector<PartyField> fields) {
    return addSmallKey(name, twips, QStringLiteral("…"), [this, fields] {
        const auto klient = PickKlient(
            [this] { return pickDocument(find::kFindKlient, QStringLiteral("Контрагенти")); });
        if (!klient) {
            return;
        }
        for (const auto& copy : fields) {
            copy(*klient);
        }
        showRecord();
    });
}

QToolButton* EntryScreen::key(const QString& name) const {
    return findChild<QToolButton*>(name);
}

void EntryScreen::run(const std::function<void()>& action) {
    // The keys take no focus, so the box being edited has not been left: its text reaches
    // the record first.
    commitEdits();
    action();
}

void EntryScreen::showNumber() {
    setWindowTitle(core::WithNumber(m_spec.title + QStringLiteral(" No:"), m_currentKod()));
}

void EntryScreen::showRecord() {
    showNumber();
    BoxForm::showRecord();
    if (m_partTwo) {
        m_partTwo->showAll();
    }
}

void EntryScreen::functionKey2(int field) {
    if (field < 0 || field >= boxCount()) {
        return;
    }
    const QString name = box(field)->objectName();
    for (const auto& account : m_spec.accountBoxes) {
        if (account.box != name) {
            continue;
        }
        OpenReplaceDialog({m_spec.replaceMode, account.fieldCode, boxText(name),
                           // The dialog is modeless and may answer after this window closed.
                           [self = QPointer<EntryScreen>(this), name](const QString& text) {
                               if (self) {
                                   self->setBoxText(name, text.trimmed());
                               }
                           }});
        return;
    }
}

PartTwoWindow* EntryScreen::showPartTwo() {
    if (!m_partTwo) {
        m_partTwo = new PartTwoWindow(m_spec.partTwo.create());
    }
    m_partTwo->show();
    m_partTwo->raise();
    return m_partTwo;
}

void EntryScreen::closeEvent(QCloseEvent* event) {
    if (m_partTwo) {
        m_partTwo->close();
    }
    BoxForm::closeEvent(event);
}

void EntryScreen::commitEdits() {
    leaveCurrentBox();
}

std::int16_t EntryScreen::askSaveChoice(std::int32_t current, std::int32_t freeNumber) {
    core::frmSave dialog(this);
    dialog.prepareSave(current, freeNumber);
    dialog.placeBeside(*this, m_spec.saveChoiceOffset.x(), m_spec.saveChoiceOffset.y());
    return runChoice ? runChoice(dialog) : dialog.run();
}

std::int16_t EntryScreen::askReportsCopy(std::int32_t current, std::int32_t freeNumber) {
    core::frmSave dialog(this);
    dialog.prepareReportsCopy(current, freeNumber);
    dialog.placeBeside(*this, m_spec.reportsCopyOffset.x(), m_spec.reportsCopyOffset.y());
    return runChoice ? runChoice(dialog) : dialog.run();
}

std::optional<print::Copies> EntryScreen::askPrintCopies() {
    core::frmSave dialog(this);
    dialog.preparePrintCopies();
    dialog.placeBeside(*this, m_spec.saveChoiceOffset.x(), m_spec.saveChoiceOffset.y());
    switch (runChoice ? runChoice(dialog) : dialog.run()) {
    case 1:
        return print::Copies::Two;
    case 2:
        return print::Copies::One;
    default:
        return std::nullopt;
    }
}

bool EntryScreen::askSearch() {
    return runSearch ? runSearch() : core::AskDocumentSearch(this);
}

QString EntryScreen::pickDocument(std::int16_t findKind, const QString& caption) {
    if (runPick) {
        return runPick(findKind, caption);
    }
    find::FindKind = findKind;
    find::SetFindCaption(caption);
    return find::ChooseFromFindList();
}

bool EntryScreen::pickDate(const QPoint& offsetTwips, QDate& date) {
    date = core::CalendarDate;
    if (runDate) {
        return runDate(date);
    }
    core::frmCalendar picker(this);
    const QRect outer = ui::outerRect(*this);
    picker.move(outer.topLeft() + ui::twips(offsetTwips.x(), offsetTwips.y()));
    return picker.GetDate(date);
}

void EntryScreen::focusAfterRead() {
    if (QWidget* w = box(m_spec.focusAfterRead)) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tandril::documents
