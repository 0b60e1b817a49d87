// The find list of the currency buy or sell orders (FindKind 36): the bank, the account
// holder, the holder's number and the two pages' amounts; the search choices look in the
// holder (0), the holder's number (1) and the bank (2), so that a search finds what the list
// shows.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind BuyValutaFindList();

} // namespace tandril::documents
