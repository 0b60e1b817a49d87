// frmBuyValuta, the currency buy or sell entry screen: the account holder above, then the buy
// page or the sell page of BuyValutaRecord, one at a time, with the key that switches them.
// The boxes, the print and the commands are data of the document screen; the pages are what
// this window adds.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/foreign_currency/buy_record.h"

#include <array>

class QLabel;
class QPushButton;

namespace tandril::documents {

// The page on screen, kBuyPage or kSellPage; kept while the program runs, so that the screen
// opens again on the page shown last.
extern std::int16_t BuyPageFlag;

class frmBuyValuta final : public DocumentScreen<BuyValutaDocument> {
public:
    explicit frmBuyValuta(QWidget* parent = nullptr);

    // Shows the page of BuyPageFlag with the record.
    void showRecord() override;
    // The caption carries no number.
    void showNumber() override;
    void focusAfterRead() override;

    // The key cmdBUY: the other page.
    void switchPage();
    // The frame of a page (hidden while the other page is shown).
    QWidget* page(int index) const { return m_pages[std::size_t(index)]; }
    QLabel* pageLabel() const { return m_pageLabel; }
    QPushButton* pageKey() const { return m_pageKey; }

protected:
    // A box named to the user is on the page shown.
    void bringIntoView(int index) override;

private:
    void applyPage();

    std::array<QWidget*, 2> m_pages{};
    QLabel* m_pageLabel = nullptr;
    QPushButton* m_pageKey = nullptr;
};

// The menu item mnuCurrency opens frmBuyValuta.
void RegisterBuyValutaWindow();

} // namespace tandril::documents
