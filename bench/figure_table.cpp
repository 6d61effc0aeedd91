/*
 * Gathers values by row name and sorts a copy of them for the median and extremes.
 */
#include "figure_table.h"

#include <algorithm>

namespace bench {

Spread spreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    double median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

void FigureTable::add(const std::string& row, double value) {
    // Only a new name joins order_, keeping rows unique.
    auto [entry, added] = values_.try_emplace(row);
    if (added) order_.push_back(row);
    entry->second.push_back(value);
}

}  // namespace bench
