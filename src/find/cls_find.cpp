/*
 * Runs one showing of the find list through the installed pick. The caller sets FindKind before
 * each call, because ChooseFromFindList clears it on the way out.
 */
#include "find/cls_find.h"

#include "find/find_kind.h"

#include <utility>

namespace tandril::find {

namespace {

QString& pendingCaption() {
    static QString caption;
    return caption;
}

// Not owned: whoever installs the pick keeps it alive until another replaces it.
FindListPick* g_pick = nullptr;

} // namespace

void SetFindCaption(const QString& title) {
    pendingCaption() = title;
}

QString TakeFindCaption() {
    return std::exchange(pendingCaption(), QString());
}

void SetFindListPick(FindListPick* pick) {
    g_pick = pick;
}

QString ChooseFromFindList() {
    QString picked;
    try {
        if (g_pick != nullptr) {
            picked = g_pick->pick();
        } else {
            // Drops the unused title, which would otherwise appear on a later showing.
            TakeFindCaption();
        }
    } catch (...) {
        picked.clear();
    }
    FindKind = kFindNone;
    return picked;
}

} // namespace tandril::find
