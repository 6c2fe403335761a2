#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "state/FixedTable.h"

// A rectangular table of figures derived from other records, allocated once,
// that knows which of its cells were written since they were last cleared.
// The month turn refills such tables, and only a few thousand of their
// million cells hold anything: clearing the written cells instead of the whole
// table keeps a refill proportional to what it writes.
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
        written_.assign(rows, Written{});
        for (Written& w : written_) w.first = static_cast<uint32_t>(columns);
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
        Written& w = written_[row];
        const auto at = static_cast<uint32_t>(column);
        w.columns.push_back(at);
        w.first = std::min(w.first, at);
        w.last = std::max(w.last, at + 1);
        return cells_[row][column];
    }

    // Asks for the cell ahead of a write to it (a refill walks its sources,
    // not the cells, so each write is a miss of its own).
    void PrefetchForWrite(std::size_t row, std::size_t column) const {
        __builtin_prefetch(cells_[row].data() + column, 1);
    }

    // Puts the cells of the row written since its last clear back to blank.
    // Cells cleared one by one are cache lines fetched at random; the run
    // from the first written cell to the last is filled in address order,
    // several cells to a line. A row clears whichever way touches fewer lines
    // (a line in the run counted as half a line at random): a few scattered
    // cells one by one, a row written all over as one run.
    void ClearRow(std::size_t row) {
        Written& w = written_[row];
        if (w.columns.empty()) return;
        std::span<T> cells = cells_[row];
        const std::size_t runLines = (std::size_t{w.last} - w.first) * sizeof(T) / CacheLine + 1;
        if (runLines <= 2 * w.columns.size()) {
            std::fill(cells.begin() + w.first, cells.begin() + w.last, blank_);
        } else {
            for (const uint32_t column : w.columns) cells[column] = blank_;
        }
        w.columns.clear();
        w.first = static_cast<uint32_t>(cells_.columns());
        w.last = 0;
    }
    // Every row.
    void Clear() {
        for (std::size_t row = 0; row < cells_.rows(); ++row) ClearRow(row);
    }

private:
    static constexpr std::size_t CacheLine = 64;
    // By row: the columns written since its last clear (a column written
    // again is listed again), and the run [first, last) they lie in.
    struct Written {
        std::vector<uint32_t> columns;
        uint32_t first = 0;
        uint32_t last = 0;
    };
    FixedGrid<T> cells_;
    T blank_{};
    std::vector<Written> written_;
};
