#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

// A table of records allocated once at its full size and never resized: the
// world's records are cleared and refilled in place. Empty until Allocate.
// Never copied; two tables may trade their records (a moved-from table is
// empty), which is how a saved game read into a world of its own takes the
// place of the one in play (see SavedWorld::Adopt).
template <class T>
class FixedTable {
public:
    FixedTable() = default;
    FixedTable(const FixedTable&) = delete;
    FixedTable& operator=(const FixedTable&) = delete;
    FixedTable(FixedTable&& other) noexcept { *this = std::move(other); }
    FixedTable& operator=(FixedTable&& other) noexcept {
        data_ = std::move(other.data_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    // Creates the records; a table that already has its records keeps them.
    void Allocate(std::size_t size) {
        if (data_) return;
        data_ = std::make_unique<T[]>(size);
        size_ = size;
    }
    bool allocated() const { return data_ != nullptr; }

    std::size_t size() const { return size_; }
    bool Contains(long long index) const { return index >= 0 && static_cast<std::size_t>(index) < size_; }

    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_.get(); }
    T* end() { return data_.get() + size_; }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + size_; }
    std::span<T> span() { return {data_.get(), size_}; }

private:
    std::unique_ptr<T[]> data_;
    std::size_t size_ = 0;
};

// A rectangular table [rows][columns] allocated once, stored row after row.
// grid[r][c] reads like the rectangular arrays it stands for. Moved as a
// FixedTable is.
template <class T>
class FixedGrid {
public:
    FixedGrid() = default;
    FixedGrid(const FixedGrid&) = delete;
    FixedGrid& operator=(const FixedGrid&) = delete;
    FixedGrid(FixedGrid&& other) noexcept { *this = std::move(other); }
    FixedGrid& operator=(FixedGrid&& other) noexcept {
        data_ = std::move(other.data_);
        rows_ = std::exchange(other.rows_, 0);
        columns_ = std::exchange(other.columns_, 0);
        return *this;
    }

    void Allocate(std::size_t rows, std::size_t columns) {
        if (data_) return;
        data_ = std::make_unique<T[]>(rows * columns);
        rows_ = rows;
        columns_ = columns;
    }
    bool allocated() const { return data_ != nullptr; }

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }
    bool Contains(long long row, long long column) const {
        return row >= 0 && column >= 0 && static_cast<std::size_t>(row) < rows_ &&
               static_cast<std::size_t>(column) < columns_;
    }

    std::span<T> operator[](std::size_t row) { return {data_.get() + row * columns_, columns_}; }
    std::span<const T> operator[](std::size_t row) const { return {data_.get() + row * columns_, columns_}; }
    T* begin() { return data_.get(); }
    T* end() { return data_.get() + rows_ * columns_; }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + rows_ * columns_; }

private:
    std::unique_ptr<T[]> data_;
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
};
