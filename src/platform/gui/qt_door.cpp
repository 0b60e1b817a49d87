#include "platform/gui/qt_door.h"

#include "platform/ui/message_door.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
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

class QtDoor final : public Door {
public:
    Answer ask(const Message& m) override {
        QMessageBox box(QApplication::activeWindow());
        box.setText(m.text);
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
        Answer second = Answer::Cancel;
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
            second = Answer::No;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
            box.button(QMessageBox::No)->setText(QStringLiteral("Не"));
            break;
        }
        box.setDefaultButton(standard(m.defaultButton.value_or(first)));
        if (m.buttons != Buttons::Ok) {
            box.setEscapeButton(standard(second));
        }
        const int r = box.exec();
        switch (r) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return m.buttons == Buttons::YesNo ? Answer::No
                   : m.buttons == Buttons::Ok  ? Answer::Ok
                                               : Answer::Cancel;
        }
    }

    int choose(const Choice& c) override {
        QMessageBox box(QApplication::activeWindow());
        box.setText(c.text);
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
        const auto pressed = std::find(keys.begin(), keys.end(), box.clickedButton());
        return pressed == keys.end() ? c.escapeKey : int(pressed - keys.begin());
    }

    std::optional<QString> input(const InputRequest& r) override {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), r.title, r.prompt,
                                                   QLineEdit::Normal, r.defaultText, &ok);
        if (!ok) {
            return std::nullopt;
        }
        return text;
    }

    std::optional<QString> chooseFolder(const QString& title, const QString& start) override {
        const QString folder =
            QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
        if (folder.isEmpty()) {
            return std::nullopt;
        }
        return folder;
    }

    std::optional<QString> saveFileName(const FileRequest& r) override {
        const QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), r.title,
                                                          r.suggestedPath, r.filter);
        if (name.isEmpty()) {
            return std::nullopt;
        }
        return name;
    }
};

} // namespace

void installQtDoor() {
    static QtDoor qtDoor;
    setProgramDoor(&qtDoor);
}

} // namespace tandril::ui
