/*
 * Builds the find window's widgets and keeps them in step with m_list, which holds the real state.
 * load() fills m_list and then pushes header, lines and selection to the widgets. The moving keys
 * change m_list first and show the result, while a selection made in the box stays there until
 * takeSelection() copies it back, which choosing and the detail key do first. OK, Enter in the
 * list and a double click all end in choose(); the ways of cancelling set m_cancelled, which makes
 * Name() empty, and reset FindKind.
 */
#include "find/frm_find.h"

#include "core/gui/dialog_style.h"
#include "find/find_kind.h"
#include "find/gui/find_list_box.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tandril::find {

const QString frmFind::kDesignCaption = QStringLiteral("Tandril");

namespace {

// A line is drawn as one text, so its columns line up only if every character has the same width.
// The style hint asks for another monospaced font where Courier New is not installed.
QFont listFont() {
    QFont f = ui::formFont(QStringLiteral("Courier New"), 8.25, true);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

} // namespace

frmFind::frmFind(QWidget* parent) : QDialog(parent) {
    core::styleFixedDialog(*this, QStringLiteral("frmFind"), kDesignCaption, 0x00C0C0C0,
                           ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    setFixedSize(ui::twipsSize(10605, 5685));

    // The array index is the label's number: 1 is the count label, 2 to 7 are the header labels,
    // and 0 stays null.
    m_labels[1] = new QLabel(this);
    m_labels[1]->setObjectName(QStringLiteral("Label1"));
    m_labels[1]->setGeometry(ui::twipsRect(60, 150, 2655, 255));
    core::setBackground(*m_labels[1], 0x0080FFFF);
    m_labels[1]->setFont(ui::formFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    for (int n = kFirstHeaderLabel; n <= kLastHeaderLabel; ++n) {
        m_labels[n] = new QLabel(this);
        m_labels[n]->setObjectName(QStringLiteral("Label%1").arg(n));
        core::setBackground(*m_labels[n], 0x00FFFFC0);
    }

    auto picture = [this](const char* name, QStyle::StandardPixmap icon, int left, int width,
                          const QString& tip) {
        auto* b = core::makeKey(*this, QString::fromLatin1(name), QString(), left, 90, width, 375);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        return b;
    };
    auto command = [this](const char* name, const QString& caption, int left, int width,
                          const QString& tip) {
        auto* b = core::makeKey(*this, QString::fromLatin1(name), caption, left, 75, width, 375);
        b->setToolTip(tip);
        return b;
    };
    m_first = picture("cmdFirst", QStyle::SP_MediaSkipBackward, 3180, 435,
                      QStringLiteral("На първи запис"));
    m_previous = picture("cmdPrevious", QStyle::SP_MediaSeekBackward, 3660, 375,
                         QStringLiteral("Страница назад"));
    m_next = picture("cmdNext", QStyle::SP_MediaSeekForward, 4080, 375,
                     QStringLiteral("Следваща страница"));
    m_last = picture("cmdLast", QStyle::SP_MediaSkipForward, 4500, 375,
                     QStringLiteral("На последен запис"));
    m_ok = command("cmdOK", QStringLiteral("Избор"), 5280, 975, QStringLiteral("Избор"));
    m_exit = command("cmdExit", QStringLiteral("Отказ"), 6270, 945, QStringLiteral("Изход"));
    m_expand =
        picture("cmdExpand", QStyle::SP_FileDialogContentsView, 8790, 375, QStringLiteral("Избор"));

    // The list box asks the list for the lines it paints and keeps nothing per line.
    m_spisak = new FindListBox(this);
    m_spisak->setObjectName(QStringLiteral("Spisak"));
    m_spisak->setGeometry(ui::twipsRect(60, 720, 10455, 4890));
    m_spisak->setFont(listFont());
    // Lets eventFilter() see Enter before the box handles the key.
    m_spisak->installEventFilter(this);

    setTabOrder(m_spisak, m_ok);
    setTabOrder(m_ok, m_exit);
    setTabOrder(m_exit, m_first);
    setTabOrder(m_first, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_last);
    setTabOrder(m_last, m_expand);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    for (QPushButton* b : {m_first, m_previous, m_next, m_last, m_ok, m_exit, m_expand}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    connect(m_ok, &QPushButton::clicked, this, &frmFind::choose);
    connect(m_exit, &QPushButton::clicked, this, &frmFind::cancel);
    connect(m_spisak, &FindListBox::linePicked, this, &frmFind::choose);
    // Wraps a FindList key so that the box shows the new selection after it has run. The box's own
    // selection is not copied to m_list first.
    auto move = [this](void (FindList::*key)()) {
        return [this, key] {
            (m_list.*key)();
            showSelection();
        };
    };
    connect(m_first, &QPushButton::clicked, this, move(&FindList::cmdFirst));
    connect(m_previous, &QPushButton::clicked, this, move(&FindList::cmdPrevious));
    connect(m_next, &QPushButton::clicked, this, move(&FindList::cmdNext));
    connect(m_last, &QPushButton::clicked, this, move(&FindList::cmdLast));
    connect(m_expand, &QPushButton::clicked, this, [this] {
        // The detail is that of m_list's selected line, so the user's selection must be copied
        // there first.
        takeSelection();
        if (m_list.cmdExpand()) {
            // The list was built again, so the box needs the new count; setLines() also drops the
            // old selection.
            showList();
            showHeader();
            m_spisak->scrollToTop();
        }
    });
    showHeader();
}

// Gives null for numbers outside 1 to 7, so 0 and 8 never index the array.
QLabel* frmFind::Label(int n) const {
    return n >= 1 && n <= kLastHeaderLabel ? m_labels[n] : nullptr;
}

// The order matters: m_list must be filled before anything is shown, and showList() must precede
// showSelection(), because setLines() clears the selection and selectLine() rejects lines beyond
// the current count.
void frmFind::load() {
    m_cancelled = false;
    m_list.load();
    showHeader();
    showList();
    showSelection();
    m_spisak->setFocus();
}

// m_list may still have a selected line after a cancel, so the flag decides, not the selection.
QString frmFind::Name() const {
    return m_cancelled ? QString() : m_list.Name();
}

void frmFind::showHeader() {
    m_labels[1]->setText(m_list.countLabel());
    for (int n = kFirstHeaderLabel; n <= kLastHeaderLabel; ++n) {
        const HeaderLabel& l = m_list.label(n);
        m_labels[n]->setText(l.caption);
        // The labels' places are kept in twips and converted only here.
        m_labels[n]->setGeometry(ui::twipsRect(l.left, l.top, l.width, l.height));
        m_labels[n]->setVisible(l.visible);
    }
    m_expand->setVisible(m_list.expandVisible());
}

void frmFind::showList() {
    // The box gets only a count and a way to ask for a text, which reads m_list at painting time.
    // Run this again whenever m_list is rebuilt.
    m_spisak->setLines(m_list.lineCount(), [this](int line) { return m_list.line(line); });
}

void frmFind::showSelection() {
    m_spisak->selectLine(m_list.selectedLine());
}

void frmFind::takeSelection() {
    m_list.select(m_spisak->selectedLine());
}

// The selection is copied before accept() ends the modal loop, since Name() reads it from m_list.
// With nothing selected the window still closes as accepted.
void frmFind::choose() {
    takeSelection();
    accept();
}

void frmFind::cancel() {
    m_cancelled = true;
    FindKind = kFindNone;
    reject();
}

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_spisak && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the keypad's key. Returning true ends the handling here, so the box never
        // gets the key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFind::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape with a plain reject(), leaving m_cancelled and FindKind
    // untouched. Escape pressed in the box arrives here too, since the box leaves it unaccepted.
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmFind::closeEvent(QCloseEvent* event) {
    // Closing by the close box is a cancel; a choice only hides the window.
    m_cancelled = true;
    FindKind = kFindNone;
    QDialog::closeEvent(event);
}

} // namespace tandril::find
