// The report viewer: a finished report one page at a time in an editable box, paged, shown in
// the font the user sets, and printed (the page on screen, every page or the marked text) in
// the orientation chosen here. Edits stay with their page while the viewer is open; closing it
// discards the report.
#pragma once

#include "reports/gui/report_print.h"
#include "reports/report.h"

#include <QPageLayout>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tandril::reports {

class frmShowSpravki final : public QWidget {
public:
    explicit frmShowSpravki(QWidget* parent = nullptr);

    // The hand-over of a report: its pages, font size and caption; page 1 is shown, whatever
    // page an earlier report was at. Place, size, orientation and font face stay.
    void setReport(const Report& report);

    // The pages as they stand, edits included.
    const QStringList& pages() const { return m_pages; }
    int currentPage() const { return m_page; }
    QPageLayout::Orientation printOrientation() const { return m_orientation; }
    // The font a print takes: the box's face, bold and italic, and the size as typed in the
    // size box (8 when it holds no positive number).
    ReportFont printerFont() const;

    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdPrint_Click();
    void Image1_Click();
    void cmdBold_Click();
    void cmdItalic_Click();

    QPlainTextEdit* Text() const { return m_text; }
    QComboBox* cmdFont() const { return m_fontSize; }
    QLabel* lblFont() const { return m_fontName; }
    QLabel* lblPage() const { return m_pageLabel; }
    QLabel* lblMaxPage() const { return m_maxPageLabel; }
    QPushButton* cmdBold() const { return m_bold; }
    QPushButton* cmdItalic() const { return m_italic; }
    QToolButton* Image1() const { return m_orientationPicture; }
    QPushButton* cmdPrint() const { return m_print; }
    QPushButton* cmdPrevious() const { return m_previous; }
    QPushButton* cmdNext() const { return m_next; }
    QPushButton* cmdExit() const { return m_exit; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int page);
    void storeEdit();
    void applySizeTyped();
    void chooseFont();
    void setTextFont(const QFont& font);
    int pageCount() const;

    QStringList m_pages;
    int m_page = 1;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    // The face the user knows the text's font by ("Courier New"), as the font label shows it.
    QString m_family;
    bool m_showing = false;

    QWidget* m_strip = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_fontSize = nullptr;
    QLabel* m_fontName = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLabel* m_maxPageLabel = nullptr;
    QPushButton* m_bold = nullptr;
    QPushButton* m_italic = nullptr;
    QToolButton* m_orientationPicture = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_exit = nullptr;
    QPixmap m_portrait;
    QPixmap m_landscape;
};

} // namespace tandril::reports
