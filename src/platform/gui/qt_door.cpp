#include "platform/gui/qt_door.h"

#include "platform/ui/message_door.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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

// Widens each column of a file list to its caption and to the texts it shows, never narrowing
// one the user widened: Qt opens them at widths of its own, measured on English texts.
void widenToTexts(QTreeView& files) {
    QHeaderView* header = files.header();
    // The tree's own measure of a column: what its rows in sight show, margins included.
    const QAbstractItemView& view = files;
    for (int column = 0; column < header->count(); ++column) {
        if (files.isColumnHidden(column)) {
            continue;
        }
        const int wanted =
            std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
        if (wanted > header->sectionSize(column)) {
            header->resizeSection(column, wanted);
        }
    }
}

// Keeps the detail list of a file dialog as wide as its texts: the list fills in the
// background, a folder at a time, and its sizes and dates come after its names.
void keepColumnsWide(QFileDialog& dialog) {
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files == nullptr || files->model() == nullptr ||
        files->property("tandrilWidened").toBool()) {
        return;
    }
    files->setProperty("tandrilWidened", true);
    QPointer<QTreeView> list(files);
    const auto widenSoon = [list] {
        // Once for a burst of changes, after the view has taken them.
        if (list != nullptr && !list->property("tandrilWidening").toBool()) {
            list->setProperty("tandrilWidening", true);
            QTimer::singleShot(0, list, [list] {
                list->setProperty("tandrilWidening", false);
                widenToTexts(*list);
            });
        }
    };
    QAbstractItemModel* model = files->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, files, widenSoon);
    QObject::connect(model, &QAbstractItemModel::dataChanged, files, widenSoon);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, files, widenSoon);
    QObject::connect(model, &QAbstractItemModel::modelReset, files, widenSoon);
    widenToTexts(*files);
}

// Gives every file dialog of the program the Bulgarian file list before it is first shown, its
// columns as wide as their texts: the program's own choices and those Qt opens by itself, such
// as the printer dialog's choice of its output file.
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
                keepColumnsWide(*dialog);
            }
        }
        return QObject::eventFilter(watched, event);
    }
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
        QFileDialog dialog(QApplication::activeWindow(), title, start);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        return chooseFile(dialog);
    }

    std::optional<QString> saveFileName(const FileRequest& r) override {
        QFileDialog dialog(QApplication::activeWindow(), r.title, r.suggestedPath, r.filter);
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
}

} // namespace tandril::ui
