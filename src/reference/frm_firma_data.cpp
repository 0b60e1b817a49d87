#include "reference/frm_firma_data.h"

#include "core/gui/dialog_style.h"
#include "platform/gui/fonts.h"
#include "platform/gui/start_in_sight.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"
#include "reference/gui/box_look.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace tandril::reference {

namespace {

constexpr std::uint32_t kBackground = 0x0030B0B0;
constexpr std::uint32_t kFocusBack = 0x0010E6E6;
constexpr std::uint32_t kBarBack = 0x00008080;
constexpr int kRowHeight = 285;
constexpr int kRowStep = 300;

int rowTop(int b) {
    // The three persons stand under the line at 3120.
    return b < kFirmaUpravitel ? 60 + b * kRowStep : 3240 + (b - kFirmaUpravitel) * kRowStep;
}

} // namespace

frmFirmaData::frmFirmaData(QWidget* parent) : DirectoryWindow(parent) {
    reference::styleFixedWindow(*this, QStringLiteral("frmFirmaData"),
                                QStringLiteral("Данни за фирмата"), kBackground,
                                ui::formFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    for (int b = 0; b < kFirmaBoxCount; ++b) {
        const FirmaBoxSpec& def = FirmaBoxOf(b);
        const bool wide = b <= kFirmaBulstat;
        makeLabel(*this, QStringLiteral("Label%1").arg(b + 1), QString::fromUtf8(def.label), 120,
                  rowTop(b) + 30, wide ? 1050 : 1410, 255);
        QLineEdit* box = makeBox(*this, QString::fromLatin1(def.name), wide ? 1200 : 1560,
                                 rowTop(b), b == kFirmaBulstat ? 1575 : (wide ? 4095 : 3735),
                                 kRowHeight, def.maxLength, QString::fromUtf8(def.label));
        box->installEventFilter(this);
        m_boxes[std::size_t(b)] = box;
    }
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(ui::twipsRect(0, 3105, 5415, 30));

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Bar"));
    bar->setGeometry(ui::twipsRect(0, 4170, 5415, 420));
    core::setBackground(*bar, kBarBack);
    m_exit = core::makeKey(*bar, QStringLiteral("cmdExit"), QStringLiteral("Изход"), 4080, 60, 1095,
                           300);
    connect(m_exit, &QPushButton::clicked, this, &frmFirmaData::cmdExit_Click);

    // Tab follows the boxes, with the street last, after the key.
    QWidget* previous = nullptr;
    for (int b = 0; b < kFirmaBoxCount; ++b) {
        if (b == kFirmaStreet) {
            continue;
        }
        if (previous != nullptr) {
            setTabOrder(previous, m_boxes[std::size_t(b)]);
        }
        previous = m_boxes[std::size_t(b)];
    }
    setTabOrder(previous, m_exit);
    setTabOrder(m_exit, m_boxes[kFirmaStreet]);

    ui::setDesignSize(*this, 5415, 4785);
    MakeScreen();
    m_boxes[kFirmaIme]->setFocus();
}

void frmFirmaData::MakeScreen() {
    for (int b = 0; b < kFirmaBoxCount; ++b) {
        if (m_refused[std::size_t(b)].keptOver(FirmaShown(b)) != nullptr) {
            continue;
        }
        m_refused[std::size_t(b)].release();
        showText(*m_boxes[std::size_t(b)], FirmaShown(b));
    }
}

bool frmFirmaData::commit(int b, bool enter, Tell tell) {
    if (m_busy) {
        return false;
    }
    const QString text = m_boxes[std::size_t(b)]->text();
    ui::HeldText<>& refused = m_refused[std::size_t(b)];
    if (!FirmaChanged(b, text)) {
        refused.release();
        return false;
    }
    if (tell == Tell::Once && refused.isHeld() && refused.wasTold(text)) {
        return false;
    }
    FirmaCommit result = FirmaCommit::NotWritten;
    {
        // The keys typed after a message go to the box it tells of.
        const ui::MessagesAbout about(m_boxes[std::size_t(b)]);
        whileBusy([&] { result = CommitFirmaBox(b, text, enter); });
    }
    refused.release();
    if (result == FirmaCommit::Refused) {
        // The test told the user as it failed.
        refused.hold(text, FirmaShown(b));
        refused.told(text);
    } else if (result == FirmaCommit::NotWritten) {
        // The store told its failure; the text stays for the next try, not replaced by the
        // stored one.
        refused.hold(text, FirmaShown(b));
    }
    // A refused text stays in its box; a stored one shows as cut to its field.
    MakeScreen();
    return refused.isHeld();
}

bool frmFirmaData::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(m_boxes.begin(), m_boxes.end(), watched);
    if (it == m_boxes.end()) {
        return DirectoryWindow::eventFilter(watched, event);
    }
    const int b = int(it - m_boxes.begin());
    QLineEdit* box = *it;
    switch (event->type()) {
    case QEvent::FocusIn:
        paintBox(*box, kFocusBack);
        break;
    case QEvent::FocusOut:
        paintBox(*box, kWhite);
        if (leavesBox(*event) && commit(b, false)) {
            // Told as the box was left: the box gets the keys back, and the key or box the
            // user went to does nothing of its own meanwhile („Изход“ does not tell again).
            returnFocusLater([box] {
                box->setFocus();
                ui::selectWholeFromStart(*box);
            });
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (handleKey(key)) {
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commit(b, true);
            box->setCursorPosition(0);
            m_boxes[std::size_t((b + 1) % kFirmaBoxCount)]->setFocus();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return DirectoryWindow::eventFilter(watched, event);
}

bool frmFirmaData::commitTyped() {
    const auto heldBack = [this](int b) {
        QLineEdit* box = m_boxes[std::size_t(b)];
        if (!FirmaChanged(b, box->text())) {
            return false;
        }
        commit(b, false, Tell::Again);
        return FirmaChanged(b, box->text());
    };
    // The box being edited first, then every box still holding a text held back.
    const int edited =
        int(std::find(m_boxes.begin(), m_boxes.end(), focusWidget()) - m_boxes.begin());
    if (edited < kFirmaBoxCount && heldBack(edited)) {
        return false;
    }
    for (int b = 0; b < kFirmaBoxCount; ++b) {
        if (b != edited && heldBack(b)) {
            return false;
        }
    }
    return true;
}

void frmFirmaData::cmdExit_Click() {
    // A text held back is told, and its box has the keys with its text selected: what was
    // typed never leaves with the window.
    exitWindow();
}

bool frmFirmaData::holdsUnstoredEdit() const {
    for (int b = 0; b < kFirmaBoxCount; ++b) {
        if (FirmaChanged(b, m_boxes[std::size_t(b)]->text())) {
            return true;
        }
    }
    return false;
}

bool frmFirmaData::handleKey(int key) {
    if (key == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return false;
}

} // namespace tandril::reference
