#include "documents/common/gui/entry_screen.h"

#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "documents/common/command_keys.h"
#include "documents/common/gui/screen_dialogs.h"
#include "documents/common/replace_dialog.h"
#include "platform/gui/units.h"
#include "platform/gui/when_placed.h"
#include "platform/print/printer_choice.h"
#include "platform/ui/message_door.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace tandril::documents {

namespace {

// A box its table gives no caption is named by the caption of its field, the one an import's
// messages name it by: a message about the box (a paste cut to the field) says which it was.
std::vector<BoxSpec> namedByFields(std::vector<BoxSpec> boxes, const DocumentKind& kind) {
    for (BoxSpec& box : boxes) {
        if (box.label.isEmpty() && box.rule.caption.isEmpty()) {
            box.label = kind.fieldCaption(box.name);
        }
    }
    return boxes;
}

} // namespace

EntryScreen::EntryScreen(EntryScreenSpec def, DocumentKind& kind, QWidget* parent)
    : BoxForm(def.form, 0, parent), m_spec(std::move(def)), m_kind(kind) {
    setCopyOnlyOnSave(m_spec.copyOnlyOnSave);
    setRecordKeeper([this] { return m_kind.holdRecord(); });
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
           command(&DocumentCommandSet::Read));
    // A working copy is shown from the record again by a step that found nothing, too.
    auto step = [this, command](void (DocumentCommandSet::*what)()) {
        return [this, run = command(what)] {
            run();
            if (m_spec.copyOnlyOnSave) {
                showRecord();
            }
        };
    };
    addKey(QStringLiteral("cmdPrevious"), QStringLiteral("Чете предходен документ"),
           QStyle::SP_ArrowLeft, step(&DocumentCommandSet::Previous));
    addKey(QStringLiteral("cmdNext"), QStringLiteral("Чете следващ документ"),
           QStyle::SP_ArrowRight, step(&DocumentCommandSet::Next));
    addKey(QStringLiteral("cmdNew"), QStringLiteral("Изчиства документ"), QStyle::SP_FileIcon,
           command(&DocumentCommandSet::New));
    addKey(QStringLiteral("cmdSave"), kSaveKeyName, QStyle::SP_DialogSaveButton,
           command(&DocumentCommandSet::Save));
    if (m_spec.reportsKey) {
        addKey(QStringLiteral("cmdBase"), kReportsCopyKeyName, QStyle::SP_DriveHDIcon,
               command(&DocumentCommandSet::CopyForReports));
    }
    addKey(QStringLiteral("cmdDel"), QStringLiteral("Изтрива документ"), QStyle::SP_TrashIcon,
           command(&DocumentCommandSet::Delete));
    // What the screen shows is what is printed: a box holding a text its field refuses stops
    // the print before the print starts.
    addKey(QStringLiteral("cmdPrint"), m_spec.printTooltip, QStyle::SP_FileDialogDetailedView,
           [this] {
               if (!boxesPassGate()) {
                   return;
               }
               commitEdits();
               printDocument();
           });
    for (const auto& more : m_spec.morePrints) {
        addKey(more.name, more.tooltip, QStyle::SP_FileDialogContentsView,
               [this, print = more.print] {
                   if (!boxesPassGate()) {
                       return;
                   }
                   commitEdits();
                   if (print != nullptr) {
                       printDocument(*print);
                   }
               });
    }
    // Leaving the window is not leaving the box: its text is kept without its leave rule.
    addKey(QStringLiteral("cmdExit"), QStringLiteral("Изход"), QStyle::SP_DialogCloseButton,
           [this] {
               if (!m_spec.copyOnlyOnSave) {
                   copyToRecord(true);
               }
               close();
           });

    setAttribute(Qt::WA_DeleteOnClose);
    // The form keeps them from here.
    setBoxes(namedByFields(std::move(m_spec.boxes), m_kind));
    if (m_spec.printVariant) {
        m_variant = new QCheckBox(m_spec.printVariant->caption, this);
        m_variant->setObjectName(m_spec.printVariant->name);
        m_variant->setGeometry(ui::twipsRect(m_spec.printVariant->twips));
        m_variant->setFocusPolicy(Qt::NoFocus);
    }
    for (std::size_t i = 0; i < m_spec.companions.size(); ++i) {
        const auto& companion = m_spec.companions[i];
        auto* key = new QPushButton(companion.keyCaption, this);
        key->setObjectName(companion.keyName);
        key->setGeometry(ui::twipsRect(companion.keyTwips));
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, i] {
            commitEdits();
            showCompanion(int(i));
        });
        m_companionKeys.push_back(key);
        m_companions.emplace_back();
        m_closedRefused.emplace_back();
    }
    if (m_spec.keys) {
        m_spec.keys(*this);
    }
    // The defaults are the screen's, not the user's: they are no typing the record holds.
    m_kind.settleRecord([this] {
        for (const auto& d : m_spec.openingDefaults) {
            const int i = indexOf(d.box);
            if (i >= 0 && boxSpec(i).rule.toScreen().trimmed().isEmpty()) {
                boxSpec(i).rule.toRecord(d.text);
            }
        }
    });
    showRecord();
}

QToolButton* EntryScreen::addKey(const QString& name, const QString& tooltip, int icon,
                                 std::function<void()> action) {
    const int index = m_keysPlaced++;
    const int side = m_spec.commandKeyTwips;
    auto* key = new QToolButton(this);
    key->setObjectName(name);
    key->setToolTip(tooltip);
    key->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    key->setFocusPolicy(Qt::NoFocus);
    key->setGeometry(
        ui::twipsRect(m_spec.commandRow.x() + index * side, m_spec.commandRow.y(), side, side));
    connect(key, &QToolButton::clicked, this, action);
    return key;
}

EntryScreen::~EntryScreen() = default;

void EntryScreen::showNumber() {
    if (!m_spec.numberInCaption) {
        return;
    }
    const QString before = m_spec.numberCaption.isEmpty()
                               ? m_kind.info().title + QStringLiteral(" No:")
                               : m_spec.numberCaption;
    setWindowTitle(core::WithNumber(before, m_kind.recordKod()));
}

void EntryScreen::showRecord() {
    showNumber();
    BoxForm::showRecord();
    if (!keepingRefused()) {
        for (auto& refused : m_closedRefused) {
            refused.clear();
        }
    }
    for (const auto& companion : m_companions) {
        if (companion && keepingRefused()) {
            companion->showChanges();
        } else if (companion) {
            companion->showRecord();
        }
    }
}

void EntryScreen::functionKey2(int field) {
    if (field < 0 || field >= boxCount()) {
        return;
    }
    const QString name = box(field)->objectName();
    for (const auto& account : m_spec.replaceBoxes) {
        if (account.box != name) {
            continue;
        }
        // The text copied into every document is the one Save would store: a box with a rule
        // for what it takes is judged and committed first.
        if (!boxPassesGate(field)) {
            return;
        }
        if (boxSpec(field).rule.stop) {
            leaveCurrentBox();
        }
        // The dialog is modeless and may answer after this window closed.
        const QPointer<EntryScreen> self(this);
        // A copy goes to the screen of the kind open when it is made, which may be this one
        // closed and opened again; a closed one keeps what its box held, refused.
        const auto openNow = [key = closedKey()]() -> EntryScreen* {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* screen = qobject_cast<EntryScreen*>(window);
                if (screen != nullptr && screen->isVisible() && screen->closedKey() == key) {
                    return screen;
                }
            }
            return nullptr;
        };
        OpenReplaceDialog({m_kind.info().replaceMode, account.fieldCode, boxText(name),
                           [self, name](const QString& text) {
                               if (self) {
                                   self->setBoxText(name, text.trimmed());
                               }
                           },
                           [self, name]() -> std::optional<QString> {
                               if (!self) {
                                   return std::nullopt;
                               }
                               return self->boxText(name);
                           },
                           [openNow, name, key = closedKey(), kind = &m_kind] {
                               if (EntryScreen* screen = openNow()) {
                                   return !screen->showsField(name);
                               }
                               const ClosedTyping* closed = kind->closedTyping(key);
                               return closed != nullptr &&
                                      std::any_of(
                                          closed->own.begin(), closed->own.end(),
                                          [&name](const auto& kept) { return kept.box == name; });
                           },
                           [openNow, name] {
                               if (EntryScreen* screen = openNow()) {
                                   screen->showField(name);
                               }
                           }});
        return;
    }
}

QPushButton* EntryScreen::companionKey(int index) const {
    return index >= 0 && index < int(m_companionKeys.size()) ? m_companionKeys[std::size_t(index)]
                                                             : nullptr;
}

CompanionWindow* EntryScreen::companion(int index) const {
    return index >= 0 && index < int(m_companions.size()) ? m_companions[std::size_t(index)].data()
                                                          : nullptr;
}

CompanionWindow* EntryScreen::showCompanion(int index) {
    if (index < 0 || index >= int(m_companions.size())) {
        return nullptr;
    }
    auto& window = m_companions[std::size_t(index)];
    if (!window) {
        CompanionSpec made = m_spec.companions[std::size_t(index)].create();
        made.boxes = namedByFields(std::move(made.boxes), m_kind);
        window = new CompanionWindow(made);
        window->restoreTyped(m_closedRefused[std::size_t(index)]);
        m_closedRefused[std::size_t(index)].clear();
        // A closed window is no longer the screen's, though it is deleted only later.
        connect(window, &CompanionWindow::closed, this, [this, index, closed = made.closed] {
            if (CompanionWindow* going = m_companions[std::size_t(index)]) {
                m_closedRefused[std::size_t(index)] = going->refusedTexts();
            }
            m_companions[std::size_t(index)].clear();
            if (closed) {
                closed();
            }
        });
    }
    window->show();
    window->raise();
    return window;
}

QString EntryScreen::closedKey() const {
    return m_kind.info().tag + QLatin1Char('|') + objectName();
}

void EntryScreen::closeEvent(QCloseEvent* event) {
    for (const auto& companion : m_companions) {
        if (companion) {
            companion->close();
        }
    }
    BoxForm::closeEvent(event);
    if (!event->isAccepted()) {
        return;
    }
    // The screen keeps for its next opening on the same document what its boxes held that the
    // record does not, and the number that document had.
    m_kind.keepClosedTyping(closedKey(), typingNow());
}

ClosedTyping EntryScreen::typingNow() const {
    // A working copy, whose record takes nothing before Save, holds everything typed; the other
    // screens only what their fields refuse. A companion window holds what its fields refuse,
    // open or closed.
    ClosedTyping now{m_kind.recordKod(), m_spec.copyOnlyOnSave ? typedTexts() : refusedTexts(),
                     m_closedRefused};
    for (std::size_t i = 0; i < m_companions.size(); ++i) {
        if (m_companions[i]) {
            now.companions[i] = m_companions[i]->refusedTexts();
        }
    }
    return now;
}

bool EntryScreen::holdsTyping() const {
    return typingNow().holdsTyping();
}

void EntryScreen::showEvent(QShowEvent* event) {
    BoxForm::showEvent(event);
    if (m_shown) {
        return;
    }
    m_shown = true;
    // Nothing when the record was given another document meanwhile: whoever gave it told the
    // user that the typing over the one before would go.
    const std::optional<ClosedTyping> closed = m_kind.takeClosedTyping(closedKey());
    // The document lost its number while no window was open: the window says so as an open
    // one did, once it stands on the screen, whether or not it kept any typing.
    const bool numberGone =
        m_kind.numberLostWhileClosed() || (closed && closed->kod != 0 && m_kind.recordKod() == 0);
    if (numberGone) {
        // It speaks of this window: it stands over it, once the window manager has put the
        // window in its place, not over whichever window is active while this one is still
        // coming up.
        ui::whenPlaced(*this, [this] {
            const ui::MessagesAbout about(this);
            m_kind.tellNumberLostWhileClosed();
        });
    }
    if (closed && closed->companions.size() == m_closedRefused.size()) {
        restoreTyped(closed->own);
        m_closedRefused = closed->companions;
        // A working copy shows what it kept as it was; a repaint would put the record back.
        if (!m_spec.copyOnlyOnSave) {
            showChanges();
        }
    }
    // Over what the window kept: a number typed in it stays.
    if (numberGone) {
        numberLost();
    }
}

bool EntryScreen::holdsRefused(const QString& name) const {
    if (BoxForm::holdsRefused(name)) {
        return true;
    }
    for (std::size_t i = 0; i < m_companions.size(); ++i) {
        if (m_companions[i]) {
            if (m_companions[i]->holdsRefused(name)) {
                return true;
            }
            continue;
        }
        for (const auto& kept : m_closedRefused[i]) {
            if (kept.box == name) {
                return true;
            }
        }
    }
    return false;
}

bool EntryScreen::boxesPassGate() {
    if (!BoxForm::boxesPassGate()) {
        return false;
    }
    for (std::size_t i = 0; i < m_companions.size(); ++i) {
        // A closed window holding a refused text opens with it for the gate to show.
        if (!m_companions[i] && !m_closedRefused[i].empty()) {
            showCompanion(int(i));
        }
        if (m_companions[i] && !m_companions[i]->boxesPassGate()) {
            return false;
        }
    }
    return true;
}

// A command of the screen may be started while the user types in a companion window: that
// text reaches the record too.
void EntryScreen::commitEdits() {
    for (const auto& companion : m_companions) {
        if (companion) {
            companion->leaveCurrentBox();
        }
    }
    leaveCurrentBox();
}

void EntryScreen::printDocument() {
    if (m_spec.print != nullptr) {
        printDocument(*m_spec.print);
    }
}

QString EntryScreen::shownNumber() const {
    if (!m_spec.numberBox.isEmpty()) {
        return boxText(m_spec.numberBox).trimmed();
    }
    // A document not stored yet has no number of its own.
    const std::int32_t kod = m_kind.recordKod();
    return kod != 0 ? QString::number(kod) : QString();
}

void EntryScreen::printDocument(const DocumentPrint& print) {
    // Named after the document, its kind and the number the window shows.
    const print::PrinterTarget target = print::printerChoiceFor(m_kind.info().title, shownNumber());
    PrintDocument(
        print, boxTexts(), m_variant && m_variant->isChecked() ? 1 : 0, core::ColorPrint, target,
        [this] { return askPrintCopies(); },
        [this](const QString& box, const QString& text) { setBoxText(box, text); });
}

std::int16_t EntryScreen::askSaveChoice(std::int32_t current, std::int32_t freeNumber) {
    core::frmSave dialog(this);
    dialog.prepareSave(current, freeNumber);
    dialog.placeBeside(*this, m_spec.saveChoiceOffset.x(), m_spec.saveChoiceOffset.y());
    return screenDialogs().choose(dialog);
}

std::int16_t EntryScreen::askReportsCopy(std::int32_t current, std::int32_t freeNumber) {
    core::frmSave dialog(this);
    dialog.prepareReportsCopy(current, freeNumber);
    dialog.placeBeside(*this, m_spec.reportsCopyOffset.x(), m_spec.reportsCopyOffset.y());
    return screenDialogs().choose(dialog);
}

std::optional<print::Copies> EntryScreen::askPrintCopies() {
    core::frmSave dialog(this);
    if (m_spec.printOneCopy) {
        dialog.prepareCashPrint();
        dialog.placeBeside(*this, m_spec.saveChoiceOffset.x(), m_spec.saveChoiceOffset.y());
        return screenDialogs().choose(dialog) == 2 ? std::optional(print::Copies::One)
                                                   : std::nullopt;
    }
    dialog.preparePrintCopies();
    dialog.placeBeside(*this, m_spec.saveChoiceOffset.x(), m_spec.saveChoiceOffset.y());
    switch (screenDialogs().choose(dialog)) {
    case 1:
        return print::Copies::Two;
    case 2:
        return print::Copies::One;
    default:
        return std::nullopt;
    }
}

bool EntryScreen::askSearch() {
    return screenDialogs().search(this);
}

QString EntryScreen::pickDocument(std::int16_t findKind, const QString& caption) {
    return pickFromList(findKind, caption);
}

void EntryScreen::takeBoxesForSave() {
    if (m_spec.copyOnlyOnSave) {
        copyToRecord(true);
    }
}

void EntryScreen::focusAfterRead() {
    if (QWidget* w = box(m_spec.focusAfterRead)) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tandril::documents
