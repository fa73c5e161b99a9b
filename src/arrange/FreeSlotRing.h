#pragma once

#include <QtGlobal>

#include <array>

namespace kranvel {

// povtor_svobodur: the last three free-slot results, as sets of rows (bit k = row k); an
// empty set stands for the empty designation string. Equal sets are equal strings, as the
// strings list their rows in increasing order.
struct FreeSlotRing {
    std::array<quint32, 3> results{};
    int schet = 0; // the next slot

    // The last three results were identical.
    bool stuck() const { return results[0] == results[1] && results[1] == results[2]; }

    void push(quint32 rows) {
        results[schet] = rows;
        schet = (schet + 1) % 3;
    }
};

} // namespace kranvel
