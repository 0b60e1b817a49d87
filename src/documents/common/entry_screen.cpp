/*
 * Runs the window around a document's boxes: it lays out the command keys, passes their clicks to
 * the command set, and answers the dialogs those commands ask for. The keys take no focus, so a
 * click leaves the edited box current until its text is committed, by the command itself or by the
 * key's own handler. Each dialog can be replaced by a function member, which is then asked instead
 * of the real window.
 */
#include "documents/common/entry_screen.h"

#include "core/dialogs/frm_calendar.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "find/cls_find.h"
#include "find/find_kind.h"
#include "platform/ui/units.h"

#include <QStyle>
#include <QToolButton>

namespace tandril::documents {

namespace {

constexpr int kKeySize = 480; // twips, a square key of the command row

} // namespace

// The base reads spec.form before the spec is moved into m_spec, because bases are initialised
// ahead of members.
EntryScreen::EntryScreen(EntryScreenSpec spec, std::function<std::int32_t()> currentKod,
                         QWidget* parent)
    : BoxForm(spec.form, 0, parent), m_spec(std::move(spec)), m_currentKod(std::move(currentKod)) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The document commands commit the box being edited themselves.
    auto command = [this](void (DocumentCommandSet::*what)()) {
        // The command set is looked up at the click, not when the key is made, so setCommands may
        // come after construction; until then these keys do nothing.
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
               // Print is not in the command set, so nothing else would commit the box first. The
               // commit happens even when no print function is set.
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
}

// Connects the action as given, without the commit that addSmallKey puts in front; the caller's
// action has to see to it.
QToolButton* EntryScreen::addKey(const QString& name, const QString& tooltip, int icon, int index,
                                 std::function<void()> action) {
    auto* key = new QToolButton(this);
    key->setObjectName(name);
    key->setToolTip(tooltip);
    key->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    key->setFocusPolicy(Qt::NoFocus);
    // Keys sit edge to edge in twips: index 3 starts 3 * 480 = 1440 twips right of the row's left
    // end.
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
    // Goes through run, so a picker that writes to the record does so after the typed text has
    // arrived and is not overwritten by it.
    connect(key, &QToolButton::clicked, this, [this, action] { run(action); });
    return key;
}

// Finds command keys and small keys alike by object name; null when no key has that name.
QToolButton* EntryScreen::key(const QString& name) const {
    return findChild<QToolButton*>(name);
}

void EntryScreen::run(const std::function<void()>& action) {
    // The keys take no focus, so the box being edited has not been left: its text reaches
    // the record first.
    commitEdits();
    action();
}

// Asks for the number at each call, so a renumbering shows up here without the boxes being
// repainted.
void EntryScreen::showNumber() {
    setWindowTitle(core::WithNumber(m_spec.title + QStringLiteral(" No:"), m_currentKod()));
}

void EntryScreen::showRecord() {
    showNumber();
    // The qualified call is needed: a plain one would come back to this override and recurse.
    BoxForm::showRecord();
    if (m_companions) {
        m_companions();
    }
}

void EntryScreen::functionKey2(int field) {
    if (m_f2) {
        m_f2(field);
    }
}

// Leaves the box through leaveCurrentBox, unlike the Exit key, which only copies the text.
void EntryScreen::commitEdits() {
    leaveCurrentBox();
}

std::int16_t EntryScreen::askSaveChoice(std::int32_t current, std::int32_t freeNumber) {
    core::frmSave dialog(this);
    // The dialog is prepared and placed before it runs, so a runChoice function receives it with
    // its numbers already set.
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

// The answer is the position of the choice, not the number of copies: 1 means two copies and 2
// means one. Any other answer, cancel included, gives nothing.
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
    // ChooseFromFindList takes no arguments, so the kind and the caption must be set before it. A
    // runPick function returns earlier and leaves both untouched.
    find::FindKind = findKind;
    find::SetFindCaption(caption);
    return find::ChooseFromFindList();
}

bool EntryScreen::pickDate(const QPoint& offsetTwips, QDate& date) {
    // Overwrites whatever the caller passed in, on both paths, so `date` holds the starting date
    // even if the user takes none; go by the result, not by a changed value.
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
    // When the form has no box of that name the focus stays where it was.
    if (QWidget* w = box(m_spec.focusAfterRead)) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tandril::documents
