// What a user reads on a dialog Qt draws for the program, and the English words in it: every
// caption, tooltip, tab, list entry and unit a user can see on it as it stands.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace tandril::test {

struct ShownTextOptions {
    // The entries of lists and drop-downs (off for lists of the user's own names, such as fonts).
    bool itemTexts = true;
    // Widgets that show the system's texts, not Qt's (a printer driver's paper names and
    // options), by object name: they and everything in them are left out.
    QStringList foreign = {};
};

inline bool isForeign(const QWidget& w, const QWidget& dialog, const QStringList& foreign) {
    for (const QWidget* p = &w; p != nullptr && p != &dialog; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && foreign.contains(p->objectName())) {
            return true;
        }
    }
    return false;
}

// The texts a user reads on the dialog; paths ("/home/...") are the user's own.
inline QStringList shownTexts(const QWidget& dialog, const ShownTextOptions& options = {}) {
    QStringList texts{dialog.windowTitle()};
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || isForeign(*w, dialog, options.foreign)) {
            continue;
        }
        const bool items = options.itemTexts;
        texts << w->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            texts << group->title();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
            texts << line->placeholderText();
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << tabs->tabText(i);
            }
        } else if (const auto* spin = qobject_cast<const QSpinBox*>(w)) {
            texts << spin->prefix() << spin->suffix() << spin->specialValueText();
        } else if (const auto* dspin = qobject_cast<const QDoubleSpinBox*>(w)) {
            texts << dspin->prefix() << dspin->suffix() << dspin->specialValueText();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w); combo && items) {
            for (int i = 0; i < combo->count(); ++i) {
                if (!combo->itemText(i).startsWith(u'/')) {
                    texts << combo->itemText(i);
                }
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
            const QAbstractItemModel* model = view->model();
            const QModelIndex root = view->rootIndex();
            for (int c = 0; model != nullptr && c < model->columnCount(root); ++c) {
                texts << model->headerData(c, Qt::Horizontal).toString();
                // Past the name column: the kind, size and date of each entry.
                for (int r = 0; items && c > 0 && r < model->rowCount(root); ++r) {
                    texts << model->index(r, c, root).data().toString();
                }
            }
        }
    }
    return texts;
}

// The captions of a menu's items.
inline QStringList shownTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* a : menu.actions()) {
        if (a->isVisible() && !a->isSeparator()) {
            texts << a->text() << a->toolTip();
        }
    }
    return texts;
}

// The English words among the texts, each with the text it stands in. A word of capitals only
// is a name or a mark ("OK", "PDF", "ANSI", "JIS"), not English; file patterns such as
// "(*.pdf)" and the endings of file names are left out, and so are the texts in `own` (the
// names of printers).
inline QStringList englishWords(const QStringList& texts, const QStringList& own = {}) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // "(*.pdf)", and the ending of a file's name ("Платежно.pdf").
    static const QRegularExpression pattern(
        QStringLiteral("\\(\\*\\.[a-z]+\\)|(?<=\\S)\\.[a-z]{2,4}\\b"));
    QStringList out;
    for (QString text : texts) {
        if (own.contains(text)) {
            continue;
        }
        text.remove(pattern);
        for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
            const QString w = m.captured();
            if (w != w.toUpper()) {
                out << w + QStringLiteral(" in «") + text + QStringLiteral("»");
            }
        }
    }
    return out;
}

} // namespace tandril::test
