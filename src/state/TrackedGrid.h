#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "state/FixedTable.h"

// A rectangular table of figures derived from other records, allocated once,
// that knows which of its cells were written since they were last cleared.
// The month turn refills such tables twice a month, and only a few thousand of
// their million cells hold anything: clearing the written cells instead of the
// whole table keeps a refill proportional to what it writes.
//
// Every write goes through Write(), so the record is exact: a cell outside it
// holds the blank value. Readers see the cells read-only, grid[r][c] as before.
template <class T>
class TrackedGrid {
public:
    TrackedGrid() = default;
    TrackedGrid(const TrackedGrid&) = delete;
    TrackedGrid& operator=(const TrackedGrid&) = delete;

    // Creates the cells, all blank; a table that already has its cells keeps them.
    void Allocate(std::size_t rows, std::size_t columns, const T& blank = T{}) {
        if (cells_.allocated()) return;
        cells_.Allocate(rows, columns);
        blank_ = blank;
        for (T& cell : cells_) cell = blank_;
        recorded_.assign(rows * columns, false);
        written_.assign(rows, {});
    }
    bool allocated() const { return cells_.allocated(); }

    std::size_t rows() const { return cells_.rows(); }
    std::size_t columns() const { return cells_.columns(); }
    bool Contains(long long row, long long column) const { return cells_.Contains(row, column); }

    std::span<const T> operator[](std::size_t row) const { return cells_[row]; }
    const T* begin() const { return cells_.begin(); }
    const T* end() const { return cells_.end(); }

    // The cell to change; the next clear of its row puts it back to blank.
    T& Write(std::size_t row, std::size_t column) {
        const std::size_t at = row * cells_.columns() + column;
        if (!recorded_[at]) {
            recorded_[at] = true;
            written_[row].push_back(static_cast<uint32_t>(column));
        }
        return cells_[row][column];
    }

    // Puts the cells of the row written since its last clear back to blank.
    void ClearRow(std::size_t row) {
        std::span<T> cells = cells_[row];
        const std::size_t first = row * cells_.columns();
        for (const uint32_t column : written_[row]) {
            cells[column] = blank_;
            recorded_[first + column] = false;
        }
        written_[row].clear();
    }
    // Every row.
    void Clear() {
        for (std::size_t row = 0; row < cells_.rows(); ++row) ClearRow(row);
    }

private:
    FixedGrid<T> cells_;
    T blank_{};
    std::vector<bool> recorded_;                 // by cell: listed in written_
    std::vector<std::vector<uint32_t>> written_;  // by row: the columns written since its last clear
};
