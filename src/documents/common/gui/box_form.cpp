#include "documents/common/gui/box_form.h"

#include "core/startup.h"
#include "documents/common/gui/screen_dialogs.h"
#include "find/find_kind.h"
#include "platform/gui/box_width.h"
#include "platform/gui/focus_loss.h"
#include "platform/gui/start_in_sight.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"
#include "reference/paragraf_table.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace tandril::documents {

namespace {

const QColor kFocusYellow(255, 255, 0);
const QColor kRestWhite(255, 255, 255);

} // namespace

BoxForm::BoxForm(const FormSpec& form, int firstNumber, QWidget* parent)
    : QWidget(parent), CurrentField(std::int16_t(firstNumber - 1)), m_form(form),
      m_firstNumber(firstNumber) {
    setObjectName(form.objectName);
    setWindowTitle(form.caption);
    ui::setDesignSize(*this, form.widthTwips, form.heightTwips);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, form.background);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPointSizeF(form.pointSize);
    font.setBold(true);
    setFont(font);
    for (const auto& caption : form.captions) {
        makeCaption(caption);
    }
}

BoxForm::~BoxForm() {
    // The boxes outlive this part of the window while it is taken down: their last focus
    // events must not reach the table.
    for (const auto& b : m_boxes) {
        b.widget->removeEventFilter(this);
        for (auto* button : b.buttons) {
            button->removeEventFilter(this);
        }
    }
}

namespace {

// A box holds no more than its field stores: what is typed is then stored whole, never cut on
// leaving. A box of its own narrower limit stops typing there, but takes its field's whole text.
ui::BoxWidth widthOf(const BoxSpec& def) {
    return {.field = def.rule.width > 0 ? def.rule.width : def.maxLength,
            .typing = def.maxLength,
            .caption = def.label,
            .entriesAreCommands = bool(def.onPick)};
}

// A box the user is not typing in shows the start of its text, a long name its first words.
void showStartAtRest(QWidget& widget) {
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        ui::keepStartInSight(*combo);
    } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        ui::keepStartInSight(*line);
    }
}

} // namespace

QWidget* BoxForm::makeCaption(const CaptionSpec& caption) {
    auto* label = new QLabel(caption.text, this);
    QFont font(caption.family);
    font.setPointSizeF(caption.pointSize);
    font.setBold(caption.bold);
    label->setFont(font);
    label->setAlignment(caption.align);
    label->setWordWrap(caption.wrap);
    label->setGeometry(ui::twipsRect(caption.twips));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (caption.back.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, caption.back);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    return label;
}

QWidget* BoxForm::makeWidget(Box& box, int index) {
    const BoxSpec& def = box.def;
    switch (def.type) {
    case BoxType::Combo: {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(def.items);
        ui::keepToWidth(*combo, widthOf(def));
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, index] { edited(index); });
        connect(combo, &QComboBox::activated, this, [this, index, combo](int item) {
            const BoxSpec& def = m_boxes[std::size_t(index)].def;
            if (!def.onPick) {
                picked(index);
                return;
            }
            // Qt has put the entry into the box by now: the box itself is not copied, so the
            // record's document number comes back into it when the record is shown. What the
            // user had typed in every other box reaches the record first.
            copyBoxes(index);
            def.onPick(combo->itemText(item));
            showChanges();
        });
        return combo;
    }
    case BoxType::Check: {
        auto* check = new QCheckBox(def.caption, this);
        connect(check, &QCheckBox::clicked, this, [this, index] { picked(index); });
        return check;
    }
    case BoxType::Options: {
        auto* group = new QButtonGroup(this);
        for (const auto& option : def.options) {
            auto* button = new QRadioButton(option.caption, this);
            button->setObjectName(option.name);
            button->setGeometry(ui::twipsRect(option.twips));
            group->addButton(button);
            connect(button, &QRadioButton::clicked, this, [this, index] { picked(index); });
            box.buttons.push_back(button);
        }
        return box.buttons.empty() ? new QWidget(this) : box.buttons.front();
    }
    case BoxType::Computed: {
        const Qt::FocusPolicy focus = def.takesFocus ? Qt::ClickFocus : Qt::NoFocus;
        if (def.multiLine) {
            auto* text = new QPlainTextEdit(this);
            text->setReadOnly(true);
            text->setFocusPolicy(focus);
            return text;
        }
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        edit->setFocusPolicy(focus);
        edit->setAlignment(def.align);
        return edit;
    }
    case BoxType::Text:
        break;
    }
    if (def.multiLine) {
        auto* edit = new QPlainTextEdit(this);
        edit->setTabChangesFocus(true);
        ui::keepToWidth(*edit, widthOf(def));
        connect(edit, &QPlainTextEdit::textChanged, this, [this, index] { edited(index); });
        return edit;
    }
    auto* edit = new QLineEdit(this);
    edit->setAlignment(def.align);
    edit->setFrame(def.framed);
    ui::keepToWidth(*edit, widthOf(def));
    connect(edit, &QLineEdit::textEdited, this, [this, index] { edited(index); });
    return edit;
}

void BoxForm::setBoxes(std::vector<BoxSpec> boxes) {
    for (auto& def : boxes) {
        if (def.label.isEmpty()) {
            def.label = def.rule.caption;
        }
        Box box{std::move(def), nullptr, {}};
        const int index = int(m_boxes.size());
        box.widget = makeWidget(box, index);
        showStartAtRest(*box.widget);
        if (box.def.type != BoxType::Options) {
            box.widget->setObjectName(box.def.name);
            const QRect place = ui::twipsRect(box.def.twips);
            if (box.def.multiLine || box.def.outlined) {
                // The text area inside a several-line box lies one pixel in from its frame, and
                // the outline the form draws around a frameless box one pixel out from it;
                // where the scale puts the box's edges between two screen pixels, what the box
                // paints covers those lines, wherever the box is moved to.
                ui::keepLinesShowing(*box.widget, place,
                                     box.def.outlined ? ui::BoxLines::Outline
                                                      : ui::BoxLines::Frame);
            } else {
                box.widget->setGeometry(place);
            }
        }
        if (box.def.pointSize > 0) {
            QFont font = this->font();
            font.setPointSizeF(box.def.pointSize);
            box.widget->setFont(font);
        }
        if (box.buttons.empty()) {
            box.widget->installEventFilter(this);
        }
        for (auto* button : box.buttons) {
            button->installEventFilter(this);
        }
        m_boxes.push_back(std::move(box));
        setColour(m_boxes.back(), restColour(m_boxes.back().def, false));
    }
}

QWidget* BoxForm::box(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : box(i);
}

int BoxForm::indexOf(const QString& name) const {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].def.name == name) {
            return int(i);
        }
    }
    return -1;
}

QString BoxForm::boxText(int index) const {
    const Box& b = m_boxes.at(std::size_t(index));
    switch (b.def.type) {
    case BoxType::Combo:
        return static_cast<QComboBox*>(b.widget)->currentText();
    case BoxType::Check:
        return static_cast<QCheckBox*>(b.widget)->isChecked() ? QStringLiteral("1") : QString();
    case BoxType::Options:
        for (std::size_t i = 0; i < b.buttons.size(); ++i) {
            if (b.buttons[i]->isChecked()) {
                return QString::number(i);
            }
        }
        return {};
    case BoxType::Computed:
    case BoxType::Text:
        break;
    }
    if (auto* line = qobject_cast<QLineEdit*>(b.widget)) {
        return line->text();
    }
    return static_cast<QPlainTextEdit*>(b.widget)->toPlainText();
}

QString BoxForm::boxText(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? QString() : boxText(i);
}

QHash<QString, QString> BoxForm::boxTexts() const {
    QHash<QString, QString> texts;
    for (int i = 0; i < boxCount(); ++i) {
        texts.insert(boxSpec(i).name, boxText(i));
    }
    return texts;
}

QRadioButton* BoxForm::option(const QString& name) const {
    for (const auto& b : m_boxes) {
        for (auto* button : b.buttons) {
            if (button->objectName() == name) {
                return button;
            }
        }
    }
    return nullptr;
}

void BoxForm::setBoxText(const QString& name, const QString& text) {
    const int i = indexOf(name);
    if (i < 0) {
        return;
    }
    const Box& b = m_boxes[std::size_t(i)];
    const bool was = m_painting;
    m_painting = true;
    switch (b.def.type) {
    case BoxType::Combo:
        static_cast<QComboBox*>(b.widget)->setEditText(text);
        break;
    case BoxType::Check:
        static_cast<QCheckBox*>(b.widget)->setChecked(!text.isEmpty());
        break;
    case BoxType::Options: {
        bool ok = false;
        const int chosen = text.toInt(&ok);
        if (ok && chosen >= 0 && chosen < int(b.buttons.size())) {
            b.buttons[std::size_t(chosen)]->setChecked(true);
        } else if (!b.buttons.empty()) {
            // None chosen: an exclusive group cannot clear its last button by itself.
            QButtonGroup* group = b.buttons.front()->group();
            if (group != nullptr) {
                group->setExclusive(false);
            }
            for (auto* button : b.buttons) {
                button->setChecked(false);
            }
            if (group != nullptr) {
                group->setExclusive(true);
            }
        }
        break;
    }
    case BoxType::Computed:
    case BoxType::Text:
        if (auto* line = qobject_cast<QLineEdit*>(b.widget)) {
            line->setText(text);
        } else {
            static_cast<QPlainTextEdit*>(b.widget)->setPlainText(text);
        }
        break;
    }
    m_painting = was;
}

QColor BoxForm::restColour(const BoxSpec& def, bool left) const {
    if (left && def.afterLeave.isValid()) {
        return def.afterLeave;
    }
    if (def.rest.isValid()) {
        return def.rest;
    }
    return def.shaded ? m_form.shade : kRestWhite;
}

void BoxForm::setColour(const Box& box, const QColor& colour, const QObject* only) {
    const auto paint = [&colour](QWidget* widget) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, colour);
        widget->setPalette(palette);
    };
    if (box.buttons.empty()) {
        paint(box.widget);
        return;
    }
    // A group of options shows its colour on each of its buttons, the focus on the one that has
    // it.
    for (QRadioButton* button : box.buttons) {
        if (only == nullptr || only == button) {
            paint(button);
        }
    }
}

void BoxForm::copyToRecord(bool leaving) {
    const int current = CurrentField - m_firstNumber;
    // While a box that copies only when left is being typed in, no box is copied.
    if (!leaving && current >= 0 && current < boxCount() &&
        m_boxes[std::size_t(current)].def.copyOnlyOnLeave) {
        return;
    }
    copyBoxes(-1);
}

void BoxForm::copyBoxes(int except) {
    for (int i = 0; i < boxCount(); ++i) {
        Box& b = m_boxes[std::size_t(i)];
        if (i == except || b.def.type == BoxType::Computed) {
            continue;
        }
        const QString text = boxText(i);
        if (refuses(b, text)) {
            // A text read at an earlier key is no longer what the box holds.
            if (b.putBack) {
                b.putBack();
            }
            b.held.hold(text, b.def.rule.toScreen());
        } else if (b.held.isHeld()) {
            b.held.release();
        }
        b.def.rule.toRecord(text);
    }
}

void BoxForm::forgetTypingStarts() {
    for (Box& b : m_boxes) {
        b.putBack = nullptr;
    }
}

void BoxForm::showRecord() {
    // The fields may have been given something else: typing from here on starts over them.
    forgetTypingStarts();
    for (int i = 0; i < boxCount(); ++i) {
        Box& b = m_boxes[std::size_t(i)];
        if (b.held.isHeld()) {
            if (m_keepRefused && b.held.keptOver(b.def.rule.toScreen()) != nullptr) {
                continue;
            }
            b.held.release();
        }
        setBoxText(b.def.name, b.def.rule.toScreen());
        // The buttons shown are what the field holds from now on.
        if (b.def.type == BoxType::Options) {
            b.def.rule.toRecord(boxText(i));
        }
    }
    // The words, once every box they word shows what it holds.
    repaintComputed();
}

void BoxForm::showChanges() {
    const bool was = m_keepRefused;
    m_keepRefused = true;
    showRecord();
    m_keepRefused = was;
}

void BoxForm::repaintComputed() {
    for (const auto& b : m_boxes) {
        if (b.def.type != BoxType::Computed) {
            continue;
        }
        // Words are of what the amount box holds: none while it holds no amount.
        const bool noWords = !b.def.wordsOf.isEmpty() && holdsRefused(b.def.wordsOf);
        setBoxText(b.def.name, noWords ? QString() : b.def.rule.toScreen());
    }
}

bool BoxForm::holdsRefused(const QString& name) const {
    const int i = indexOf(name);
    return i >= 0 && !stopOf(m_boxes[std::size_t(i)], boxText(i)).isEmpty();
}

bool BoxForm::showsField(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 || boxText(i).trimmed() == boxSpec(i).rule.toScreen().trimmed();
}

void BoxForm::showField(const QString& name) {
    const int i = indexOf(name);
    if (i < 0) {
        return;
    }
    Box& b = m_boxes[std::size_t(i)];
    b.held.release();
    b.putBack = nullptr;
    setBoxText(name, b.def.rule.toScreen());
    repaintComputed();
}

void BoxForm::edited(int index) {
    if (m_painting) {
        return;
    }
    Box& typed = m_boxes[std::size_t(index)];
    typed.held.typed();
    // What the field holds before this typing is what a text the box refuses gives it back.
    if (!typed.putBack && typed.def.rule.keep && !m_copyOnlyOnSave) {
        typed.putBack = typed.def.rule.keep();
    }
    if (m_copyOnlyOnSave) {
        if (const auto& change = m_boxes[std::size_t(index)].def.onChange) {
            change();
        }
        return;
    }
    copyToRecord(false);
    if (const auto& change = m_boxes[std::size_t(index)].def.onChange) {
        change();
    }
    repaintComputed();
}

// A click or a pick from a list is a whole change at once: the value reaches the record
// whatever box is being typed in.
void BoxForm::picked(int index) {
    if (m_painting || m_copyOnlyOnSave) {
        return;
    }
    const Box& b = m_boxes[std::size_t(index)];
    b.def.rule.toRecord(boxText(index));
    if (b.def.onChange) {
        b.def.onChange();
    }
    repaintComputed();
}

void BoxForm::focusIn(int index, const QObject* widget) {
    CurrentField = std::int16_t(index + m_firstNumber);
    setColour(m_boxes[std::size_t(index)], kFocusYellow, widget);
}

void BoxForm::focusOut(int index) {
    showAtRest(index);
    leave(index);
}

void BoxForm::showAtRest(int index) {
    const Box& b = m_boxes[std::size_t(index)];
    setColour(b, restColour(b.def, true));
}

void BoxForm::leave(int index) {
    if (m_copyOnlyOnSave) {
        tellRefusedCopy(index);
        return;
    }
    const Box& b = m_boxes[std::size_t(index)];
    if (b.def.onLeave) {
        QString text = boxText(index);
        b.def.onLeave(text);
        setBoxText(b.def.name, text);
    }
    copyToRecord(true);
    // Only this window's boxes: a companion window keeps what is being typed in it.
    m_keepRefused = true;
    BoxForm::showRecord();
    m_keepRefused = false;
    // Told last, when the record and the boxes are settled: once answered, the box takes the
    // keys back from wherever the user sent the focus.
    tellRefused(index);
}

void BoxForm::tellRefused(int index) {
    Box& b = m_boxes[std::size_t(index)];
    if (b.held.isHeld()) {
        tell(b, boxText(index));
    }
}

void BoxForm::tellRefusedCopy(int index) {
    Box& b = m_boxes[std::size_t(index)];
    const QString text = boxText(index);
    if (refuses(b, text)) {
        tell(b, text);
    }
}

bool BoxForm::refuses(const Box& b, const QString& text) const {
    return !stopOf(b, text).isEmpty();
}

QString BoxForm::stopOf(const Box& b, const QString& text) const {
    return StopOf(b.def.rule, b.def.label, text);
}

// One wording for a refused text, on leaving and at the gate, naming the box by its caption;
// the keys typed after it go to the box, over the text told of.
void BoxForm::tell(Box& b, const QString& text) {
    const ui::MessagesAbout about(b.widget);
    b.held.tellOnce(text, stopOf(b, text));
}

bool BoxForm::boxesPassGate() {
    for (int i = 0; i < boxCount(); ++i) {
        if (!boxPassesGate(i)) {
            return false;
        }
    }
    return true;
}

bool BoxForm::boxPassesGate(int index) {
    Box& b = m_boxes[std::size_t(index)];
    const QString text = boxText(index);
    const QString stop = stopOf(b, text);
    if (stop.isEmpty()) {
        return true;
    }
    // The user sees the box before reading of it, and the keys typed next go where they see:
    // the message stands over the box's window, which is active again once it is answered.
    bringIntoView(index);
    {
        const ui::MessagesAbout about(b.widget);
        PassesGate(stop);
    }
    // Told here: leaving the box for the next command does not tell it again.
    b.held.told(text);
    b.widget->setFocus(Qt::OtherFocusReason);
    return false;
}

std::vector<TypedText> BoxForm::refusedTexts() const {
    std::vector<TypedText> texts;
    for (int i = 0; i < boxCount(); ++i) {
        const Box& b = m_boxes[std::size_t(i)];
        const QString text = boxText(i);
        if (refuses(b, text)) {
            texts.push_back({b.def.name, text, b.def.rule.toScreen(), b.held.wasTold(text)});
        }
    }
    return texts;
}

std::vector<TypedText> BoxForm::typedTexts() const {
    std::vector<TypedText> texts;
    for (int i = 0; i < boxCount(); ++i) {
        const Box& b = m_boxes[std::size_t(i)];
        if (b.def.type == BoxType::Computed) {
            continue;
        }
        const QString text = boxText(i);
        const QString over = b.def.rule.toScreen();
        if (refuses(b, text) || (text != over && !readsAsField(b, text, over))) {
            texts.push_back({b.def.name, text, over, b.held.wasTold(text)});
        }
    }
    return texts;
}

bool BoxForm::readsAsField(const Box& b, const QString& text, const QString& over) const {
    // Only a box that reads its text as a value (an amount, a number, a date: a rule that
    // refuses what reads as none) writes one value in several forms; a text is its own value,
    // and a box that takes nothing (the amount in words) shows only the field.
    if (!m_keepRecord || !b.def.rule.stop) {
        return false;
    }
    // The field takes the text as Save would, shows it, and gets what it held back.
    const std::function<void()> putBack = m_keepRecord();
    b.def.rule.toRecord(text);
    const bool same = b.def.rule.toScreen() == over;
    putBack();
    return same;
}

void BoxForm::restoreTyped(const std::vector<TypedText>& texts) {
    for (const TypedText& kept : texts) {
        const int i = indexOf(kept.box);
        if (i < 0 || m_boxes[std::size_t(i)].def.rule.toScreen() != kept.over) {
            continue;
        }
        Box& b = m_boxes[std::size_t(i)];
        setBoxText(kept.box, kept.text);
        if (!refuses(b, kept.text)) {
            continue;
        }
        b.held.hold(kept.text, kept.over);
        if (kept.told) {
            b.held.told(kept.text);
        }
    }
    repaintComputed();
}

void BoxForm::bringIntoView(int) {
    if (isMinimized()) {
        showNormal();
    } else if (isHidden()) {
        show();
    }
    raise();
    activateWindow();
}

void BoxForm::leaveCurrentBox() {
    if (m_copyOnlyOnSave) {
        return;
    }
    const int current = CurrentField - m_firstNumber;
    if (current >= 0 && current < boxCount()) {
        leave(current);
    } else {
        copyToRecord(true);
    }
}

void BoxForm::enter() {
    const int current = CurrentField - m_firstNumber;
    if (current < 0 || current >= boxCount()) {
        return;
    }
    // A computed box takes no focus, and a box on a hidden part of the window (the other page
    // of a two-page order) cannot: Enter passes them by.
    for (int step = 1; step <= boxCount(); ++step) {
        const Box& next = m_boxes[std::size_t((current + step) % boxCount())];
        if ((next.def.type == BoxType::Computed && !next.def.takesFocus) || !next.def.enterStop ||
            !next.widget->isVisibleTo(this)) {
            continue;
        }
        QWidget* target = next.widget;
        for (auto* button : next.buttons) {
            if (button->isChecked()) {
                target = button;
            }
        }
        target->setFocus(Qt::TabFocusReason);
        return;
    }
}

int BoxForm::boxOf(const QObject* widget) const {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].widget == widget) {
            return int(i);
        }
        for (const auto* button : m_boxes[i].buttons) {
            if (button == widget) {
                return int(i);
            }
        }
    }
    return -1;
}

void BoxForm::functionKey2(int) {}

QToolButton* BoxForm::addSmallKey(const QString& name, const QRect& twips, const QString& glyph,
                                  std::function<void()> action) {
    auto* key = new QToolButton(this);
    key->setObjectName(name);
    key->setText(glyph);
    key->setFocusPolicy(Qt::NoFocus);
    key->setGeometry(ui::twipsRect(twips));
    // The keys take no focus, so the box being edited has not been left: its text reaches
    // the record first.
    connect(key, &QToolButton::clicked, this, [this, action] {
        commitBeforeCommand();
        action();
    });
    return key;
}

QToolButton* BoxForm::addDateKey(const QString& name, const QRect& twips, const QString& box,
                                 const QPoint& pickerOffset, DateSetter set) {
    QToolButton* key =
        addSmallKey(name, twips, QStringLiteral("▦"), [this, box, pickerOffset, set] {
            QDate date;
            if (pickDate(pickerOffset, date)) {
                // The picked date stands in the box, whatever it held.
                if (const int i = indexOf(box); i >= 0) {
                    m_boxes[std::size_t(i)].held.release();
                }
                set(date);
                showChanges();
            }
            if (QWidget* w = this->box(box)) {
                w->setFocus(Qt::OtherFocusReason);
            }
        });
    key->setToolTip(QStringLiteral("Избор на дата от календар"));
    return key;
}

QToolButton* BoxForm::addPartyKey(const QString& name, const QRect& twips,
                                  std::vector<PartyField> fields) {
    QToolButton* key = addSmallKey(name, twips, QStringLiteral("…"), [this, fields] {
        const auto klient = PickKlient(
            [this] { return pickFromList(find::kFindKlient, QStringLiteral("Контрагенти")); });
        if (!klient) {
            return;
        }
        std::vector<PickedField> picked;
        for (const auto& copy : fields) {
            picked.push_back(copy(*klient));
        }
        showChanges();
        tellPicked(picked);
    });
    key->setToolTip(QStringLiteral("Избор от списъка на контрагентите"));
    return key;
}

QToolButton* BoxForm::addParagraphKey(const QString& name, const QRect& twips,
                                      std::function<PickedField(const QString& code)> into) {
    QToolButton* key = addSmallKey(name, twips, QStringLiteral("…"), [this, into] {
        const QString code = reference::ParagrafCodeOfLine(pickFromList(find::kFindParagraf, {}));
        std::vector<PickedField> picked;
        if (!code.isEmpty()) {
            picked.push_back(into(code));
        }
        showChanges();
        tellPicked(picked);
    });
    key->setToolTip(QStringLiteral("Избор от списъка на параграфите"));
    return key;
}

void BoxForm::tellPicked(const std::vector<PickedField>& picked) {
    std::vector<ui::PickedText> boxes;
    for (const PickedField& pick : picked) {
        for (const Box& b : m_boxes) {
            if (pick.field != nullptr && b.def.rule.field == pick.field) {
                boxes.push_back({b.widget, pick.text});
            }
        }
    }
    ui::tellPicked(*this, boxes);
}

QToolButton* BoxForm::key(const QString& name) const {
    return findChild<QToolButton*>(name);
}

bool BoxForm::pickDate(const QPoint& offsetTwips, QDate& date) {
    date = core::CalendarDate;
    return screenDialogs().date(this, offsetTwips, date);
}

QString BoxForm::pickFromList(std::int16_t findKind, const QString& caption) {
    return screenDialogs().pick(findKind, caption);
}

bool BoxForm::eventFilter(QObject* watched, QEvent* event) {
    const int index = boxOf(watched);
    if (index < 0) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn(index, watched);
        break;
    case QEvent::FocusOut: {
        // A list, menu or dialog taking the focus for a while is not the user leaving the box:
        // the box is not left. A list or menu (Qt moves the focus into it while it is open)
        // gives the focus back to the box; after a dialog it may go to another box (a date
        // key sends it to its date), so the box loses the focus colour now and the box that
        // takes the focus shows it: never two yellow boxes at once. Nor is the keys going back
        // to the box a message told of: the box that had them did not take the user's typing.
        if (m_closing) {
            break;
        }
        switch (ui::focusLossOf(*static_cast<QFocusEvent*>(event))) {
        case ui::FocusLoss::Left:
            focusOut(index);
            break;
        case ui::FocusLoss::OtherWindow:
        case ui::FocusLoss::KeysGivenBack:
            showAtRest(index);
            break;
        case ui::FocusLoss::Popup:
            break;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_F2:
            // The key goes to the box it was pressed in.
            functionKey2(index + m_firstNumber);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enter();
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BoxForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoxForm::closeEvent(QCloseEvent* event) {
    m_closing = true;
    QWidget::closeEvent(event);
}

void BoxForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    // The paper's shapes stand with the boxes, which move when a window too tall for its
    // screen scrolls; the boxes' outlines follow the boxes themselves.
    p.save();
    p.translate(0, -ui::scrolledBy(*this));
    for (const auto& shape : m_form.shapes) {
        const QRect r = ui::twipsRect(shape.twips);
        if (shape.fill.isValid()) {
            p.fillRect(r, shape.fill);
        }
        if (shape.frame) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    p.restore();
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    for (const auto& b : m_boxes) {
        if (b.def.outlined && b.widget->isVisibleTo(this)) {
            p.drawRect(b.widget->geometry().adjusted(-1, -1, 0, 0));
        }
    }
}

} // namespace tandril::documents
