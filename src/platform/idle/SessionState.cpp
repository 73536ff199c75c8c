/*
 * Asks up to three desktop services, one after another, whether the screen saver should wait, and
 * returns the first reason found. Each question is a blocking session-bus call capped at one
 * second, so a slow desktop can hold the caller for about three seconds. Evaluation stops early:
 * an inhibited session skips both screen-saver questions.
 */
#include "platform/idle/SessionState.h"

#include "platform/idle/SessionBus.h"

namespace tidepane::idle {
namespace {

// GNOME session manager's inhibit flag "do not mark the session as idle".
constexpr uint kInhibitIdle = 8;

// A missing service, an error or an answer that converts to false all count as no, so services
// that are not there never hold anything back.
bool Answers(const BusMethod& method, const QVariantList& arguments = {}) {
    const auto answer = CallSessionBus(method, arguments);
    return answer && answer->toBool();
}

}  // namespace

QString ReasonToHoldBack() {
    static const BusMethod kGnomeInhibited{QStringLiteral("org.gnome.SessionManager"),
                                           QStringLiteral("/org/gnome/SessionManager"),
                                           QStringLiteral("org.gnome.SessionManager"), QStringLiteral("IsInhibited")};
    static const BusMethod kFreedesktopActive{
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetActive")};
    static const BusMethod kGnomeActive{QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver"),
                                        QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("GetActive")};
    // The flag is passed as the only argument; a true answer means some application inhibits idle.
    if (Answers(kGnomeInhibited, {kInhibitIdle})) return QStringLiteral("an application inhibits idle");
    if (Answers(kFreedesktopActive) || Answers(kGnomeActive)) {
        return QStringLiteral("the screen is locked or the desktop's own screen saver runs");
    }
    return {};
}

}  // namespace tidepane::idle
