// The help window: the help text in a box that follows the window's size. Esc, a click into
// the text and the close box close it.
#pragma once

#include <QWidget>

class QTextEdit;

namespace tandril::core {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    QTextEdit* txtHelp() const { return m_text; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* m_text = nullptr;
};

// The Help command: builds the text into the help window, opening it or bringing it to the
// front.
frmHelp* ShowHelp();
// The same window with a screen's own help text and title.
frmHelp* ShowHelp(const QString& text, const QString& title);

} // namespace tandril::core
