#include "platform/gui/qt_door.h"

#include "platform/gui/focus_loss.h"
#include "platform/gui/long_run.h"
#include "platform/gui/message_room.h"
#include "platform/gui/start_in_sight.h"
#include "platform/gui/text_as_told.h"
#include "platform/gui/unbroken_names.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <iterator>
#include <vector>

namespace tandril::ui {

namespace {

QMessageBox::StandardButton standard(Answer a) {
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// A file's size as Bulgarian file lists give it: bytes up to a kilobyte, then КБ, МБ, ГБ, ТБ of
// 1024 each (Qt's locales write "KiB" even in Bulgarian).
QString sizeText(qint64 bytes) {
    const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
    if (bytes < 1024) {
        return bulgarian.toString(bytes) +
               (bytes == 1 ? QStringLiteral(" байт") : QStringLiteral(" байта"));
    }
    static const QString units[] = {QStringLiteral("КБ"), QStringLiteral("МБ"),
                                    QStringLiteral("ГБ"), QStringLiteral("ТБ")};
    double size = double(bytes) / 1024;
    std::size_t unit = 0;
    while (size >= 1024 && unit + 1 < std::size(units)) {
        size /= 1024;
        ++unit;
    }
    return bulgarian.toString(size, 'f', 2) + QChar(u' ') + units[unit];
}

// The file list's dates and sizes in the program's Bulgarian forms: Qt writes them in the
// machine's own locale, which may be English.
class BulgarianFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case 1:
            return files->isDir(source) ? QString() : sizeText(files->size(source));
        case 2:
            // A file's kind by its ending; a folder's comes from the translations.
            return files->isDir(source)
                       ? QIdentityProxyModel::data(index, role)
                       : files->fileInfo(source).suffix().toUpper() + QStringLiteral(" файл");
        case 3:
            return files->lastModified(source).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// Fits the detail list of a file dialog to the room it has: the size, kind and date columns as
// wide as their captions and texts, the name column what they leave, a long name elided in its
// middle. Qt opens the columns at widths measured on English texts, or as an earlier dialog
// left them (it saves the header and restores it in every later dialog, after a restart too),
// so the list is fitted again whenever its room or its texts change: it fills in the
// background, a folder at a time, and its sizes and dates come after its names. A column the
// user sets by hand keeps the width given it while the dialog is open.
class ColumnFitter final : public QObject {
public:
    explicit ColumnFitter(QTreeView& files)
        : QObject(&files), m_files(files), m_headerPlace(files.header()->viewport()) {
        setObjectName(QStringLiteral("tandrilColumnFitter"));
        files.setTextElideMode(Qt::ElideMiddle);
        QHeaderView* header = files.header();
        m_headerPlace->installEventFilter(this);
        files.viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this](int column) {
            // A drag resizes while the button is down; a fit done meanwhile is not the user's.
            if (m_dragging && !m_fitting) {
                m_userSet.insert(column);
            }
        });
        connect(header, &QHeaderView::sectionHandleDoubleClicked, this,
                [this](int column) { m_userSet.insert(column); });
        QAbstractItemModel* model = files.model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::fitSoon);
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::fitSoon);
        fit();
        fitSoon();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The tree is not asked for its header here: the filter still hears its viewports
        // while the tree is being taken down, when it is a tree no longer.
        if (watched == m_headerPlace) {
            // Only a drag on the header is the user's: Qt's own resizes come without one.
            if (event->type() == QEvent::MouseButtonPress) {
                m_dragging = true;
            } else if (event->type() == QEvent::MouseButtonRelease) {
                m_dragging = false;
            }
        } else if (event->type() == QEvent::Resize) {
            fitSoon();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Once for a burst of changes, after the view has taken them.
    void fitSoon() {
        if (!m_pending) {
            m_pending = true;
            putOff(*this, [this] {
                m_pending = false;
                fit();
            });
        }
    }

    void fit() {
        m_fitting = true;
        resizeColumns();
        m_fitting = false;
    }

    void resizeColumns() {
        QHeaderView* header = m_files.header();
        // A restored header may stretch its last column; the name column takes the room here.
        header->setStretchLastSection(false);
        // The tree's own measure of a column: what its rows in sight show, margins included.
        const QAbstractItemView& view = m_files;
        const auto wanted = [&](int column) {
            return std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
        };
        int others = 0;
        for (int column = 1; column < header->count(); ++column) {
            if (m_files.isColumnHidden(column)) {
                continue;
            }
            if (!m_userSet.contains(column)) {
                header->resizeSection(column, wanted(column));
            }
            others += header->sectionSize(column);
        }
        if (m_userSet.contains(0) || m_files.isColumnHidden(0)) {
            return;
        }
        // Names narrower than this are hard to tell apart: the dialog widens first, as far as
        // the screen lets it.
        const int least = std::min(wanted(0), m_files.fontMetrics().averageCharWidth() * 24);
        const int room = m_files.viewport()->width() - others;
        if (room < least) {
            widenDialog(least - room);
        }
        header->resizeSection(0, std::max(room, m_files.fontMetrics().averageCharWidth() * 4));
    }

    void widenDialog(int by) {
        QWidget* dialog = m_files.window();
        const QScreen* screen = dialog->screen();
        if (screen == nullptr) {
            return;
        }
        const int frame = dialog->frameGeometry().width() - dialog->width();
        const int widest = screen->availableGeometry().width() - frame;
        const int width = std::min(dialog->width() + by, widest);
        if (width > dialog->width()) {
            QRect place = dialog->geometry();
            place.setWidth(width);
            // Kept inside the screen: a dialog grown to the right moves left as far as needed.
            const int right = screen->availableGeometry().right() - frame / 2;
            if (place.right() > right) {
                place.moveRight(right);
            }
            dialog->setGeometry(place);
        }
    }

    QTreeView& m_files;
    QObject* m_headerPlace;
    QSet<int> m_userSet;
    bool m_dragging = false;
    bool m_fitting = false;
    bool m_pending = false;
};

void fitColumns(QFileDialog& dialog) {
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files == nullptr || files->model() == nullptr ||
        files->findChild<ColumnFitter*>(QStringLiteral("tandrilColumnFitter"),
                                        Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    new ColumnFitter(*files);
}

// Gives every file dialog of the program the Bulgarian file list before it is first shown, its
// columns fitted to their texts and room: the program's own choices and those Qt opens by
// itself, such as the printer dialog's choice of its output file.
class BulgarianFileLists final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched);
                dialog != nullptr && dialog->proxyModel() == nullptr) {
                dialog->setProxyModel(new BulgarianFileList(dialog));
            }
        } else if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
                fitColumns(*dialog);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The program's windows, the one most lately made active first. Right after a dialog closes
// no window is active for a while: the window manager hands the activation back to the window
// the dialog was opened from only after the dialog has gone.
class RecentWindows final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow()) {
                m_windows.removeAll(nullptr);
                m_windows.removeAll(window);
                m_windows.prepend(window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

    // The window most lately active that is still shown.
    QWidget* lastShown() const {
        for (const QPointer<QWidget>& window : m_windows) {
            if (window != nullptr && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }

private:
    QList<QPointer<QWidget>> m_windows;
};

QPointer<RecentWindows>& recentWindows() {
    static QPointer<RecentWindows> windows;
    return windows;
}

// The window a box stands over: the one holding what the box is about, when the caller names
// it and it is shown, else the active one. Under X the window that was brought forward for the
// box may not be active yet; standing over it, the box hands the focus back to it when it goes.
// With none active (a dialog has just closed, its window not yet given back), the window the
// user worked in last: the one the dialog came from, which the message is about. A box without
// a window to stand over is put by the window manager over the main window.
QWidget* ownerWindow() {
    if (auto* subject = qobject_cast<QWidget*>(messageSubject())) {
        if (QWidget* window = subject->window(); window->isVisible()) {
            return window;
        }
    }
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible()) {
        return active;
    }
    return recentWindows() != nullptr ? recentWindows()->lastShown() : nullptr;
}

// The whole text of a box selected, so that what is typed next replaces it; a line box shows
// the start of a text longer than itself.
void selectWholeText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        selectWholeFromStart(*line);
    } else if (auto* text = qobject_cast<QTextEdit*>(box)) {
        text->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        if (combo->lineEdit() != nullptr) {
            selectWholeFromStart(*combo->lineEdit());
        }
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) {
        spin->selectAll();
    }
}

// The keys to a box: the focus in it, its whole text selected. The box that had the focus
// meanwhile (where the interrupted move, or the window's return, put it) was not left by the
// user: nothing is judged or told again, so a text is told once for each leave the user makes.
void giveKeys(QWidget* box) {
    {
        const GivingKeysBack givingBack;
        box->setFocus(Qt::OtherFocusReason);
    }
    selectWholeText(box);
}

// Gives the keys to a box once more when its window, not yet active, becomes active: the
// window manager hands the window back after the message box has gone, and a window that takes
// the focus back repaints its boxes. Gives up after a while: a later return to the window is
// the user's own, and it moves nothing.
class KeysOnReturn final : public QObject {
public:
    explicit KeysOnReturn(QWidget* box) : QObject(box->window()), m_box(box) {
        box->window()->installEventFilter(this);
        QTimer::singleShot(3000, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::WindowActivate) {
            // After the window's own handling of its return.
            if (m_box != nullptr) {
                putOff(*m_box, [box = m_box] {
                    if (box != nullptr && box->isActiveWindow()) {
                        giveKeys(box);
                    }
                });
            }
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_box;
};

// After a box about a box of a window: that window active, the keyboard focus in that box
// with its whole text selected. A message told while the focus was leaving the box (Tab,
// Enter, an arrow, a click into another box) came up in the middle of that move, which goes on
// once the message is answered: the keys go back to the box after the move is done.
void backToSubject() {
    auto* subject = qobject_cast<QWidget*>(messageSubject());
    if (subject == nullptr || !subject->window()->isVisible()) {
        return;
    }
    QWidget* window = subject->window();
    window->raise();
    window->activateWindow();
    if (subject == window) {
        return;
    }
    putOff(*subject, [box = QPointer<QWidget>(subject)] {
        if (box == nullptr || !box->window()->isVisible()) {
            return;
        }
        giveKeys(box);
        if (!box->isActiveWindow()) {
            new KeysOnReturn(box);
        }
    });
}

// The program's message box: its text keeps each name of a path whole on a line, breaks inside
// a piece no line of the screen can hold, and what the user selects and copies out of it is the
// text as it was given, without what keeps its names whole or breaks them. It takes the room
// of its screen for a long piece, and stands over the window it is about.
class ProgramBox : public QMessageBox {
public:
    explicit ProgramBox(QWidget* parent) : QMessageBox(parent) {
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            handOutTextAsTold(*label);
        }
    }

    void setMessage(const QString& text) {
        m_told = text;
        setText(withNamesUnbroken(text));
    }

    // Sized and placed before the window system has the box, so that it is mapped where it
    // stands and at the size it keeps: a box resized or moved while it is being mapped is now
    // and then put where the window system last said it stood, the screen's corner.
    void setVisible(bool visible) override {
        if (visible && !testAttribute(Qt::WA_WState_Created)) {
            ensurePolished();
            // With the room its title will be given as it is shown.
            fitWindow(*this);
            fit();
            placeMessageOver(*this, parentWidget());
            m_placedAt = size();
        }
        QMessageBox::setVisible(visible);
    }

protected:
    bool event(QEvent* event) override {
        // Qt would size the box its own way at each layout; a box shown, sized once the other
        // way and back, is moved where the window system last said it stood, not always where it
        // stands.
        const bool done = event->type() == QEvent::LayoutRequest ? QDialog::event(event)
                                                                 : QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            if (isVisible()) {
                fit();
            }
            break;
        default:
            break;
        }
        // The title's room, given as the box is shown, may have made it wider than it was
        // placed for.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (size() != m_placedAt) {
                placeMessageOver(*this, parentWidget());
                m_placedAt = size();
            }
        }
        return done;
    }

private:
    void fit() {
        if (!m_fitting) {
            m_fitting = true;
            fitMessageToScreen(*this, m_told);
            m_fitting = false;
        }
    }

    QString m_told;
    QSize m_placedAt;
    bool m_fitting = false;
};

// A message box whose Esc and close key, on a Yes/No question, answer neither: Qt would take
// them for No, and a question that stores its answer would store one the user never gave.
class QuestionBox final : public ProgramBox {
public:
    QuestionBox(QWidget* parent, bool neitherOnEscape)
        : ProgramBox(parent), m_neitherOnEscape(neitherOnEscape) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (m_neitherOnEscape && event->matches(QKeySequence::Cancel)) {
            done(QMessageBox::Cancel);
            return;
        }
        ProgramBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!m_neitherOnEscape) {
            QMessageBox::closeEvent(event);
            return;
        }
        event->accept();
        if (isVisible()) {
            done(QMessageBox::Cancel);
        }
    }

private:
    bool m_neitherOnEscape;
};

// Runs a file or folder choice; the chosen path, or nothing when the user cancelled.
std::optional<QString> chooseFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

class QtDoor final : public Door {
public:
    Answer ask(const Message& m) override {
        QuestionBox box(ownerWindow(), m.buttons == Buttons::YesNo);
        box.setMessage(m.text);
        box.setWindowTitle(m.title.isEmpty() ? QApplication::applicationDisplayName() : m.title);
        switch (m.icon) {
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        }
        Answer first = Answer::Ok;
        switch (m.buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отказ"));
            break;
        case Buttons::YesNo:
            first = Answer::Yes;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
            box.button(QMessageBox::No)->setText(QStringLiteral("Не"));
            break;
        }
        box.setDefaultButton(standard(m.defaultButton.value_or(first)));
        if (m.buttons == Buttons::OkCancel) {
            box.setEscapeButton(QMessageBox::Cancel);
        }
        const int r = box.exec();
        backToSubject();
        switch (r) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return m.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
        }
    }

    int choose(const Choice& c) override {
        ProgramBox box(ownerWindow());
        box.setMessage(c.text);
        box.setWindowTitle(c.title.isEmpty() ? QApplication::applicationDisplayName() : c.title);
        box.setIcon(QMessageBox::NoIcon);
        std::vector<QPushButton*> keys;
        for (const QString& caption : c.keys) {
            keys.push_back(box.addButton(caption, QMessageBox::ActionRole));
        }
        const auto keyAt = [&](int at) {
            return at >= 0 && at < int(keys.size()) ? keys[std::size_t(at)] : nullptr;
        };
        box.setDefaultButton(keyAt(c.defaultKey));
        box.setEscapeButton(keyAt(c.escapeKey));
        box.exec();
        backToSubject();
        const auto pressed = std::find(keys.begin(), keys.end(), box.clickedButton());
        return pressed == keys.end() ? c.escapeKey : int(pressed - keys.begin());
    }

    std::optional<QString> input(const InputRequest& r) override {
        bool ok = false;
        const QString text = QInputDialog::getText(ownerWindow(), r.title, r.prompt,
                                                   QLineEdit::Normal, r.defaultText, &ok);
        backToSubject();
        if (!ok) {
            return std::nullopt;
        }
        return text;
    }

    std::optional<QString> chooseFolder(const QString& title, const QString& start) override {
        QFileDialog dialog(ownerWindow(), title, start);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        return chooseFile(dialog);
    }

    std::optional<QString> saveFileName(const FileRequest& r) override {
        QFileDialog dialog(ownerWindow(), r.title, r.suggestedPath, r.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        return chooseFile(dialog);
    }
};

} // namespace

void installQtDoor() {
    static QtDoor qtDoor;
    setProgramDoor(&qtDoor);
    static QPointer<BulgarianFileLists> fileLists;
    if (fileLists == nullptr && QCoreApplication::instance() != nullptr) {
        fileLists = new BulgarianFileLists(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(fileLists);
    }
    if (recentWindows() == nullptr && QCoreApplication::instance() != nullptr) {
        recentWindows() = new RecentWindows(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(recentWindows());
    }
}

} // namespace tandril::ui
