#include "places/ZoneHistory.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <vector>

namespace tarabead::places {

namespace {

// Far enough either side of a local time to hold every offset that could apply to it: no zone is
// more than 26 hours from Universal Time.
constexpr qint64 kWindowSeconds = 36 * 3600;

QDateTime Instant(qint64 secondsSinceEpoch) {
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
}

}  // namespace

std::optional<ZoneOffset> OffsetInForce(std::string_view ianaZone, const LocalClock& clock) {
    const QByteArray id(ianaZone.data(), static_cast<qsizetype>(ianaZone.size()));
    if (id.isEmpty()) return std::nullopt;
    const QTimeZone zone(id);
    const QDate date(clock.Year, clock.Month, clock.Day);
    const QTime time(clock.Hour, clock.Minute);
    if (!zone.isValid() || !date.isValid() || !time.isValid()) return std::nullopt;

    // The clock reading counted as if it were Universal Time; an offset o fits it when the zone's
    // offset at the instant (wall - o) is o itself.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();

    std::vector<int> candidates{zone.offsetData(Instant(wall - kWindowSeconds)).offsetFromUtc};
    for (const auto& t :
         zone.transitions(Instant(wall - kWindowSeconds), Instant(wall + kWindowSeconds))) {
        candidates.push_back(t.offsetFromUtc);
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    int fits = 0;
    ZoneOffset first;
    // The larger the offset, the earlier the instant: walking the offsets downwards meets the
    // first occurrence of a repeated clock time first.
    for (auto o = candidates.rbegin(); o != candidates.rend(); ++o) {
        const auto data = zone.offsetData(Instant(wall - *o));
        if (data.offsetFromUtc != *o) continue;
        if (fits++ == 0) first = {data.standardTimeOffset, data.offsetFromUtc, ClockReading::Once};
    }
    if (fits == 0) {
        // Skipped by a jump forward: the offsets in force just before it, found at the instant the
        // largest offset gives, which lies before the jump.
        const auto before = zone.offsetData(Instant(wall - candidates.back()));
        return ZoneOffset{before.standardTimeOffset, before.offsetFromUtc, ClockReading::Skipped};
    }
    if (fits > 1) first.Reading = ClockReading::Twice;
    return first;
}

}  // namespace tarabead::places
